/*
 * Calls payroll's posting functions directly against the fixture database. It covers postStipend,
 * repostStipend and deleteStipend with their number counter, and the refusals prepareStipend gives
 * before any write. It also covers a counter lagging behind stored numbers, and atomicity under
 * injected failures. Further tests show the balances moving by the net and the cash book and
 * tithes windows refusing numbered rows. Each test prepares a form through the fixture, posts it,
 * and compares tables as text.
 */
#include "PayrollFixture.h"

#include "common/AppError.h"
#include "cashbook/CashBookEntries.h"
#include "cashbook/CashBookLists.h"
#include "db/FaultInjection.h"
#include "tithes/TitheEntry.h"

#include <functional>

using namespace payroll;

namespace {
// Both names match the pastors the fixture's SetUp registers.
const QString Joao = QStringLiteral("JOÃO D'ÁVILA");
const QString Maria = QStringLiteral("MARIA LIMA");
} // namespace

TEST_F(PayrollTest, APaymentPostsItsRowsUnderItsNumber)
{
    // Setting the counter makes the number known: the posting takes 41 and leaves the counter at
    // 42.
    exec("UPDATE TBSustentoRegisto SET registro = 41");
    const StipendPayment paid =
        payment(form({{Box::Congruas, "2.000"}, {Box::Antecipacao, "500,00"}, {Box::Combustivel, "0,01"},
                      {Box::Dizimos, "250,00"}, {Box::Inss, "110,00"}, {Box::Saude, "0,01"}, {Box::Outros, "15,5"},
                      {Box::Fap, "160,00"}},
                     Joao, StipendOrigin::Banco));
    EXPECT_EQ(postStipend(db(), paid), 41);
    // Every row ends with its origin, month name, year, date and the payment's number as the link.
    const QString tail = "|BANCO|MARÇO|2024|2024-03-05|41";
    EXPECT_EQ(postedRows(), (QStringList{
        "TBCaixa|CÔNGRUAS PASTORAIS JOÃO D'ÁVILA|CÔNGRUAS PASTORAIS JOÃO D'ÁVILA|D|2.000,00|SUSTENTO PASTORAL SEDE|"
        "SUSTENTO PASTORAL" + tail,
        "TBCaixa|CÔNGRUAS PASTORAIS JOÃO D'ÁVILA|ANTECIPAÇÃO CÔNGRUAS JOÃO D'ÁVILA|D|500,00|OUTRAS DESPESAS SEDE|"
        "OUTRAS DESPESAS" + tail,
        "TBCaixa|RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE JOÃO D'ÁVILA|RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE JOÃO "
        "D'ÁVILA|C|110,01|OUTRAS RECEITAS|OUTRAS RECEITAS" + tail,
        "TBCaixa|RECUPERAÇÃO DE DESPESAS JOÃO D'ÁVILA|RECUPERAÇÃO DE DESPESAS JOÃO D'ÁVILA|C|15,50|OUTRAS RECEITAS|"
        "RECUPERAÇÃO DE DESPESAS" + tail,
        "TBDizimos|JOÃO D'ÁVILA|SEDE|DIZIMOS SEDE|250,00|RECEITAS DIZIMÁVEIS SEDE|DIZIMOS|D|1|BANCO|MARÇO|2024|"
        "2024-03-05|41",
    }));
    const Row stipend = rows("SELECT * FROM TBSustento").value(0);
    const std::pair<const char *, const char *> columns[] = {
        {"Data", "2024-03-05"}, {"Pastor", "JOÃO D'ÁVILA"}, {"congruas", "2.000,00"}, {"adiantamento", "500,00"},
        {"Combustivel", "0,01"}, {"AbonoPastor", "0,00"}, {"bruto", "2.500,01"}, {"total", "2.500,01"},
        {"FAP", "160,00"}, {"INSS", "110,00"}, {"PlanoSaude", "0,01"}, {"dizimos", "250,00"}, {"Outros", "15,50"},
        {"Descontos", "375,51"}, {"Liquido", "2.124,50"}, {"ano", "2024"}, {"mes", "3"}, {"origem", "BANCO"},
        {"registro", "41"},
    };
    for (const auto &[column, expected] : columns)
        EXPECT_EQ(stipend[column], QString::fromUtf8(expected)) << column;
    EXPECT_EQ(counter(), 42);
}

TEST_F(PayrollTest, PaymentsFollowTheRegisterAndTheirNumbersOnlyMoveForward)
{
    // Only a tithe is set, so the net is negative.
    const qint64 first = postStipend(db(), payment(form({{Box::Dizimos, "50,00"}}, Maria)));
    // Only deductions: a negative net is a payment all the same.
    EXPECT_EQ(rows("SELECT Liquido FROM TBSustento").value(0)["Liquido"], "-50,00");
    // Deductions equal to the earnings: a net of 0,00 is posted, never dropped.
    const qint64 second =
        postStipend(db(), payment(form({{Box::Congruas, "100,00"}, {Box::Inss, "100,00"}}, "maria lima")));
    EXPECT_EQ(second, first + 1);
    // The latest number is deleted, and the next posting still does not reuse it.
    EXPECT_TRUE(deleteStipend(db(), second));
    const qint64 third = postStipend(db(), payment(form({{Box::Congruas, "1,00"}}, Maria)));
    EXPECT_EQ(third, second + 1) << "a deleted number is never given again";
    EXPECT_EQ(counter(), third + 1);
    const Rows stipends = rows("SELECT Pastor, Liquido, registro FROM TBSustento ORDER BY Codigo");
    ASSERT_EQ(stipends.size(), 2);
    EXPECT_EQ(stipends[0]["registro"], QString::number(first));
    EXPECT_EQ(stipends[1]["Pastor"], Maria) << "the register's spelling of the name";
    // The tithe's congregation comes from the pastor's Campo in the register, VILA NOVA.
    EXPECT_EQ(rows("SELECT congregacao FROM TBDizimos").value(0)["congregacao"], "VILA NOVA");

    // The congregation is the register's at the moment of posting.
    exec("UPDATE TBPastores SET Campo = 'SEDE' WHERE Pastor = ?", {Maria});
    postStipend(db(), payment(form({{Box::Congruas, "10,00"}}, Maria)));
    // A posting made after the register changed takes the new Campo.
    EXPECT_EQ(scalar("SELECT subconta FROM TBCaixa ORDER BY Codigo DESC").toString(), "SUSTENTO PASTORAL SEDE");
}

TEST_F(PayrollTest, TheChecksRefuseBeforeAnythingIsWritten)
{
    struct Case {
        StipendForm form;
        QString message;
        StipendFocus focus;
        Box box;
    };
    // The order of checks shows in the cases. A bad box is refused even with no pastor, so amounts
    // come before the pastor. The fund box is still read as an amount, so "8,001" is refused. A
    // missing origin gives no focus.
    const Case cases[] = {
        {form({{Box::Congruas, "12A"}}), NotAnAmount.arg("Côngruas"), StipendFocus::Box, Box::Congruas},
        {form({{Box::Congruas, "100"}, {Box::Moradia, "1.2.3"}}), NotAnAmount.arg("Auxílio moradia"),
         StipendFocus::Box, Box::Moradia},
        {form({{Box::Imposto, "-5,00"}}, ""), NotAnAmount.arg("Imposto de Renda na Fonte"), StipendFocus::Box,
         Box::Imposto},
        {form({{Box::Fap, "8,001"}}), NotAnAmount.arg("FAP"), StipendFocus::Box, Box::Fap},
        {form({{Box::Fap, "80,00"}}), StipendMessages::NothingToPay, StipendFocus::Box, Box::Congruas},
        {form({{Box::Congruas, "100"}}, "", ""), StipendMessages::NoPastor, StipendFocus::Pastor, Box::Congruas},
        {form({{Box::Congruas, "100"}}, Joao, ""), StipendMessages::NoOrigin, StipendFocus::None, Box::Congruas},
        {form({{Box::Congruas, "100"}}, "JOÃO"), StipendMessages::unknownPastor("JOÃO"), StipendFocus::Pastor,
         Box::Congruas},
        // Before the opening date the payment would sit outside every balance.
        {form({{Box::Congruas, "100"}}, Joao, StipendOrigin::Dinheiro, QDate(2023, 12, 31)),
         cashbook::EntryMessages::BeforeOpening.arg("01/01/2024"), StipendFocus::Date, Box::Congruas},
    };
    for (const Case &c : cases) {
        const auto result = prepareStipend(db(), c.form);
        ASSERT_TRUE(std::holds_alternative<StipendRefusal>(result)) << c.message.toStdString();
        const auto &refused = std::get<StipendRefusal>(result);
        EXPECT_EQ(refused.message, c.message);
        EXPECT_EQ(refused.focus, c.focus) << c.message.toStdString();
        // The box is only compared when the refusal points at a box; otherwise the case's Box
        // value is not checked.
        if (c.focus == StipendFocus::Box) {
            EXPECT_EQ(refused.box, c.box) << c.message.toStdString();
        }
    }
}

TEST_F(PayrollTest, AMissingCounterOrPaymentIsRefusedAndNothingIsWritten)
{
    // The payment is prepared while the counter row still exists, so only the posting meets the
    // missing counter.
    const StipendPayment paid = payment(form({{Box::Congruas, "100,00"}}));
    exec("DELETE FROM TBSustentoRegisto");
    const QStringList before = snapshot();
    EXPECT_FALSE(nextStipendNumber(db()));
    EXPECT_THROW(postStipend(db(), paid), AppError);
    // This second call reads the message; EXPECT_THROW above already fails if nothing is thrown.
    try {
        postStipend(db(), paid);
    } catch (const AppError &e) {
        // The treasurer is told what is missing, not the name of a table.
        EXPECT_EQ(e.description(),
                  QStringLiteral("O contador dos pagamentos de Côngruas está vazio.\r\nO pagamento não foi lançado."));
    }
    EXPECT_EQ(snapshot(), before);
    // No payment carries number 7.
    EXPECT_FALSE(repostStipend(db(), 7, paid)) << "a payment another session deleted is not posted again";
    EXPECT_FALSE(deleteStipend(db(), 7));
    EXPECT_EQ(snapshot(), before);
}

// A counter that lags behind the stored payments (a copy of the books restored over a newer counter)
// would hand out a number already in use, and a later change or deletion of either payment would take
// the other's rows along.
TEST_F(PayrollTest, ANumberFromTheCounterIsNeverOneAPaymentAlreadyCarries)
{
    const qint64 first = postStipend(db(), payment(form({{Box::Congruas, "100,00"}})));
    struct Case {
        const char *lag; // how the counter fell behind
        std::function<void()> setUp;
        qint64 expected;
    } cases[] = {
        {"counter set back to the payment's number", [&] { exec("UPDATE TBSustentoRegisto SET registro = ?", {first}); },
         first + 1},
        {"a cash-book row of a payment whose stipend row is gone",
         [&] {
             // The link is bound as text, as cash-book links are stored.
             exec("INSERT INTO TBCaixa (Data, conta, valor, tipo, origem, registro) "
                  "VALUES ('2024-03-05', 'X', '1,00', 'D', 'DINHEIRO', ?)", {QString::number(first + 10)});
         },
         first + 11},
        {"a tithe row of such a payment",
         [&] {
             exec("INSERT INTO TBDizimos (Data, Dizimista, conta, valor, origem, Registro) "
                  "VALUES ('2024-03-05', 'X', 'DIZIMOS SEDE', '1,00', 'DINHEIRO', ?)", {QString::number(first + 20)});
         },
         first + 21},
    };
    for (const Case &c : cases) {
        c.setUp();
        ASSERT_EQ(nextStipendNumber(db()), c.expected) << c.lag;
        EXPECT_EQ(postStipend(db(), payment(form({{Box::Congruas, "10,00"}}, Maria))), c.expected) << c.lag;
        EXPECT_EQ(counter(), c.expected + 1) << c.lag;
        // Exactly one payment row may carry the number handed out.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBSustento WHERE registro = ?", {c.expected}).toInt(), 1) << c.lag;
    }
    // A counter above every stored number is used as it is.
    exec("UPDATE TBSustentoRegisto SET registro = 500");
    EXPECT_EQ(nextStipendNumber(db()), 500) << "a counter ahead of every payment stands";
}

TEST_F(PayrollTest, ThePastorListOffersTheNamesOfPaymentsWhosePastorIsGone)
{
    addPastor("PAULO", "SEDE");
    addPastor("SÍLVIO", "SEDE");
    for (const char *pastor : {"PAULO", "PAULO", "SÍLVIO", "MARIA LIMA"})
        postStipend(db(), payment(form({{Box::Congruas, "100,00"}}, QString::fromUtf8(pastor))));
    exec("DELETE FROM TBPastores WHERE Pastor IN ('PAULO', 'SÍLVIO')");
    // A NULL registered name and an empty stored name are both added, yet the expected list holds
    // a single empty entry at its head. 'maria lima' appears once, in capitals. JOÃO has no
    // payment but is listed from the register.
    exec("INSERT INTO TBPastores (Pastor, Campo) VALUES (NULL, 'SEDE')");
    exec("UPDATE TBSustento SET Pastor = 'maria lima'"
         " WHERE Codigo = (SELECT MAX(Codigo) FROM TBSustento)"); // the register's name in other letters
    exec("INSERT INTO TBSustento (Pastor, registro) VALUES ('', 900)");
    EXPECT_EQ(stipendPastorNames(db()), (QStringList{"", "JOÃO D'ÁVILA", "MARIA LIMA", "PAULO", "SÍLVIO"}));
    EXPECT_EQ(stipendsOf(db(), "PAULO").size(), 2);
}

TEST_F(PayrollTest, RepostingReplacesExactlyThePaymentsRows)
{
    // Someone else's rows, the cash book's own and the tithes window's, must stay as they are.
    exec("INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, origem, registro) "
         "VALUES ('2024-03-05', '2024', 'MARÇO', 'LUZ', 'LUZ', '30,00', 'D', 'DINHEIRO', '')");
    exec("INSERT INTO TBDizimos (Data, Dizimista, conta, valor, origem, Registro) "
         "VALUES ('2024-03-05', 'ANA', 'DIZIMOS SEDE', '20,00', 'DINHEIRO', NULL)");
    // The other payment of the same day; its rows must survive the change.
    const qint64 other = postStipend(db(), payment(form({{Box::Congruas, "700,00"}, {Box::Dizimos, "70,00"}}, Maria)));
    const qint64 number = postStipend(
        db(), payment(form({{Box::Congruas, "1.000,00"}, {Box::Dizimos, "50,00"}, {Box::Inss, "100,00"}})));
    const qint64 next = counter();

    // Tithe 50 → 60, INSS dropped, fuel added, moved to April and to the bank.
    const StipendForm changed = form({{Box::Congruas, "1.000,00"}, {Box::Dizimos, "60,00"}, {Box::Combustivel, "80"}},
                                     Joao, StipendOrigin::Banco, QDate(2024, 4, 30));
    ASSERT_TRUE(repostStipend(db(), number, payment(changed)));
    EXPECT_EQ(counter(), next) << "a change takes no number";
    const QString n = QString::number(number);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBSustento WHERE registro = ?", {number}).toInt(), 1);
    const Rows stipend = rows("SELECT mes, ano, Liquido, origem FROM TBSustento WHERE registro = ?", {number});
    // The payment row keeps the month as a number, while the linked rows carry ABRIL.
    EXPECT_EQ(stipend.value(0)["mes"], "4");
    EXPECT_EQ(stipend.value(0)["Liquido"], "1.020,00");
    QStringList linked;
    for (const Row &r : rows("SELECT conta, valor, mes, origem, Data FROM TBCaixa WHERE registro = ? ORDER BY Codigo", {n}))
        linked << r["conta"] + "|" + r["valor"] + "|" + r["mes"] + "|" + r["origem"] + "|" + r["Data"];
    for (const Row &r : rows("SELECT conta, valor, mes, origem, Data FROM TBDizimos WHERE Registro = ?", {n}))
        linked << r["conta"] + "|" + r["valor"] + "|" + r["mes"] + "|" + r["origem"] + "|" + r["Data"];
    // The INSS receipt is gone, and the fuel row has replaced it after the earnings.
    EXPECT_EQ(linked, (QStringList{"CÔNGRUAS PASTORAIS JOÃO D'ÁVILA|1.000,00|ABRIL|BANCO|2024-04-30",
                                   "AUXÍLIO COMBUSTÍVEL JOÃO D'ÁVILA|80,00|ABRIL|BANCO|2024-04-30",
                                   "DIZIMOS SEDE|60,00|ABRIL|BANCO|2024-04-30"}));
    // Untouched: the other payment and the rows of no payment.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBCaixa WHERE registro = ?", {QString::number(other)}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBDizimos WHERE Registro = ?", {QString::number(other)}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBCaixa WHERE conta = 'LUZ'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBDizimos WHERE Dizimista = 'ANA'").toInt(), 1);

    // Posting the same figures again replaces every row by an equal one.
    const QStringList once = postedRows();
    // postedRows is ordered by Codigo, so equality also shows the replaced rows keep their
    // relative order.
    ASSERT_TRUE(repostStipend(db(), number, payment(changed)));
    EXPECT_EQ(postedRows(), once);

    ASSERT_TRUE(deleteStipend(db(), number));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBSustento WHERE registro = ?", {number}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBCaixa WHERE registro = ?", {n}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBDizimos WHERE Registro = ?", {n}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBSustento").toInt(), 1);
    // A deletion does not move the counter back either.
    EXPECT_EQ(counter(), next);
}

TEST_F(PayrollTest, AFailureAtAnyStatementLeavesNothingOfThePostingTheChangeOrTheDeletion)
{
    const StipendPayment full = payment(form({{Box::Congruas, "1.000,00"}, {Box::Antecipacao, "100,00"},
                                              {Box::Dizimos, "50,00"}, {Box::Inss, "10,00"}, {Box::Outros, "5,00"}}));
    const qint64 number = postStipend(db(), payment(form({{Box::Congruas, "300,00"}, {Box::Dizimos, "30,00"}})));
    // The steps share the database in order: the change and the deletion act on the payment posted
    // before the loop.
    const std::function<void()> steps[] = {
        [&] { postStipend(db(), full); },
        [&] { repostStipend(db(), number, full); },
        [&] { deleteStipend(db(), number); },
    };
    for (const auto &step : steps) {
        const QStringList before = snapshot();
        int failingAt = 1;
        // Each pass makes statement failingAt fail and runs the step again. The loop ends at the
        // first run that meets no failure. Every failed run must leave the snapshot unchanged and
        // no transaction open.
        for (;; ++failingAt) {
            FaultInjection::failStatement(failingAt);
            bool failed = false;
            try {
                step();
            } catch (const std::exception &) {
                failed = true;
            }
            FaultInjection::reset();
            if (!failed)
                break;
            EXPECT_EQ(snapshot(), before) << "failing at statement " << failingAt;
            EXPECT_FALSE(db().inTransaction());
        }
        // At least three statement positions were failed before a run got through.
        EXPECT_GT(failingAt, 3) << "the step ran on more statements than the ones tried";
        // The run that got through changed the books, so the next step's snapshot is taken afresh.
        EXPECT_NE(snapshot(), before);
    }
    // Failing the writes of one table at a time also leaves nothing.
    for (const char *table : {"TBSustento", "TBCaixa", "TBDizimos", "TBSustentoRegisto"}) {
        const QStringList before = snapshot();
        FaultInjection::failWritesTo(QString::fromLatin1(table));
        EXPECT_ANY_THROW(postStipend(db(), full)) << table;
        FaultInjection::reset();
        EXPECT_EQ(snapshot(), before) << table;
    }
}

TEST_F(PayrollTest, TheBalancesMoveByTheNetAfterAPostingAChangeAndADeletion)
{
    // Each check compares the cash book's total with the independent sum and with a fixed figure.
    const auto expectBalances = [&](qint64 expectedTotal, const char *when) {
        EXPECT_EQ(bookTotal(), independentTotal()) << when;
        EXPECT_EQ(bookTotal(), expectedTotal) << when;
    };
    const qint64 start = bookTotal();
    const qint64 cash = bookCash();
    // 100000 centavos is the opening 1.000,00.
    expectBalances(100000, "before");
    const qint64 number = postStipend(
        db(), payment(form({{Box::Congruas, "2.000,00"}, {Box::Antecipacao, "300,00"}, {Box::Combustivel, "0,01"},
                            {Box::Dizimos, "200,00"}, {Box::Inss, "180,00"}, {Box::Saude, "0,01"},
                            {Box::Adiantamentos, "300,00"}})));
    // The net 1.620,00 less the 0,01 of fuel, which is too small to be posted.
    expectBalances(start - 161999, "after the posting");
    EXPECT_EQ(bookCash(), cash - 161999);
    // The net becomes 1.500 - 150 = 1.350,00, and the whole payment moves to the bank.
    repostStipend(db(), number, payment(form({{Box::Congruas, "1.500,00"}, {Box::Dizimos, "150,00"}}, Joao,
                                             StipendOrigin::Banco)));
    expectBalances(start - 135000, "after the change");
    EXPECT_EQ(bookCash(), cash) << "the change moved the payment to the bank";
    deleteStipend(db(), number);
    expectBalances(start, "after the deletion");
}

TEST_F(PayrollTest, TheCashBookAndTheTithesWindowLeaveEveryNumberedRowToTheStipendWindow)
{
    // The payment posts four numbered cash rows (stipend, advance, INSS receipt, other deductions
    // receipt) and one tithe row.
    postStipend(db(), payment(form({{Box::Congruas, "900,00"}, {Box::Antecipacao, "100,00"}, {Box::Dizimos, "90,00"},
                                    {Box::Inss, "10,00"}, {Box::Outros, "5,00"}})));
    // An entry of the cash book's own, of the same day.
    exec("INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, subconta, Classificacao, origem) "
         "VALUES ('2024-03-05', '2024', 'MARÇO', 'LUZ', 'LUZ', '30,00', 'D', 'DESPESAS', 'CAUSAS LOCAIS', 'DINHEIRO')");
    // The edit's values do not matter; only whether each row refuses it.
    cashbook::EntryForm edit{QDate(2024, 3, 5), "LUZ", "", "1,00", cashbook::Origin::Cash};
    int numbered = 0;
    for (const QStringList &texts : dayEntryRows(db(), QDate(2024, 3, 5))) {
        const cashbook::PickedEntry picked = cashbook::pickedEntry(texts);
        // The cash book's own LUZ row is the only one without a number.
        const bool stipends = texts[CaixaColumn::Conta] != "LUZ";
        numbered += stipends;
        const auto deletion = cashbook::deleteRefusal(db(), picked);
        const auto change = cashbook::prepareEdit(db(), picked, edit);
        const std::string row = texts[CaixaColumn::Historico].toStdString();
        if (!stipends) {
            // The own row may be deleted, so no refusal is returned.
            EXPECT_FALSE(deletion) << row;
            continue;
        }
        ASSERT_TRUE(deletion) << row;
        EXPECT_EQ(deletion->message, cashbook::EntryMessages::DeleteStipend) << row;
        ASSERT_TRUE(std::holds_alternative<cashbook::EntryRefusal>(change)) << row;
        EXPECT_EQ(std::get<cashbook::EntryRefusal>(change).message, cashbook::EntryMessages::EditStipend) << row;
    }
    EXPECT_EQ(numbered, 4) << "the stipend, its advance and its two receipts";

    // The payment's tithe is the only row in TBDizimos.
    const qint64 tithe = scalar("SELECT Codigo FROM TBDizimos").toLongLong();
    EXPECT_EQ(tithes::titheDeleteRefusal(db(), tithe)->message, tithes::TitheMessages::DeleteStipend);
    const auto change = tithes::prepareTitheEdit(db(), tithe, {QDate(2024, 3, 5), "ANA", "DIZIMOS SEDE", "1,00", "DINHEIRO"});
    EXPECT_EQ(std::get<tithes::TitheRefusal>(change).message, tithes::TitheMessages::EditStipend);
}
