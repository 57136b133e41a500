/*
 * Exercises the pastoral fund ledger window, USRFAP, over TBFAP. It covers the opening list and
 * balance, the ordered checks that Lança and Altera share, replacing a picked row under a new key,
 * deleting after confirmation, and how failures are reported. SetUp seeds two active pastors with
 * an inactive one between them, so the name list shows which pastors are offered. Rows are seeded
 * straight into TBFAP and read back with stored, while the window is read through its controls.
 */
#include "LedgerFixture.h"

#include "payroll/PayrollLedgerRules.h"

namespace {

// The refusal texts are named once, so the Lança and Altera tests compare against the same
// messages.
const QString NoName = QStringLiteral("Você precisa definir o Nome.");
const QString NoAmount = QStringLiteral("Você precisa definir o valor.");
const QString NoKind = QStringLiteral("Você precisa definir se o lançamento será depósito ou saque do FAP.");

class FapWindowTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        addPastor("PASTOR A");
        // The inactive pastor sits between the two active ones, so the offered list shows both the
        // filtering and the stored order.
        addPastor("PASTOR INATIVO", "NÃO");
        addPastor("PASTOR B");
    }
};

TEST_F(FapWindowTest, OpensOnEveryRowWithTheBalanceOfWhatIsListed)
{
    // Rows are inserted out of date order; the list must show them sorted by date.
    addRow("TBFAP", "2024-03-01", "PASTOR A", "50,00", "C", "DEPÓSITO FAP PASTOR A");
    addRow("TBFAP", "2024-01-15", "PASTOR A", "100,00", "C", "DEPÓSITO FAP PASTOR A");
    addRow("TBFAP", "2024-02-10", "PASTOR B", "30", "D", "SAQUE FAP PASTOR B");
    openFap();
    EXPECT_EQ(window->windowTitle(), "Controle de FAP");
    EXPECT_EQ(list()->objectName(), "LstFAP");
    EXPECT_EQ(get<QDateEdit>("DTPData")->date(), QDate(2026, 12, 15));
    // Dates show as dd/MM/yyyy, and the stored 30 shows as 30,00.
    EXPECT_EQ(listed(), (QStringList{"15/01/2024|PASTOR A|DEPÓSITO FAP PASTOR A|100,00|C",
                                     "10/02/2024|PASTOR B|SAQUE FAP PASTOR B|30,00|D",
                                     "01/03/2024|PASTOR A|DEPÓSITO FAP PASTOR A|50,00|C"}));
    // Balance: credits 100,00 + 50,00, less the debit of 30,00, gives 120,00.
    EXPECT_EQ(text("txtsaldo"), "120,00");
    EXPECT_TRUE(get<QLineEdit>("txtsaldo")->isReadOnly());
    // The box is read-only but stays enabled, because disabling it would grey out the balance.
    EXPECT_TRUE(get<QLineEdit>("txtsaldo")->isEnabled()) << "the balance shows in normal contrast";
    EXPECT_EQ(buttons(), "L--");
    EXPECT_TRUE(text("txtValor").isEmpty());
    EXPECT_FALSE(checked("Option1") || checked("Option2"));
    QStringList offered;
    for (int i = 0; i < get<QComboBox>("CBNome")->count(); ++i)
        offered << get<QComboBox>("CBNome")->itemText(i);
    EXPECT_EQ(offered, (QStringList{"PASTOR A", "PASTOR B"}));

    // Choosing a name filters the list to that pastor: PASTOR A's two credits give 150,00, and
    // PASTOR B's single debit gives -30,00.
    choose("PASTOR A");
    EXPECT_EQ(list()->rowCount(), 2);
    EXPECT_EQ(text("txtsaldo"), "150,00");
    choose("PASTOR B");
    EXPECT_EQ(text("txtsaldo"), "-30,00");
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

TEST_F(FapWindowTest, LancarChecksInOrderThenRecordsTheDepositOrWithdrawal)
{
    openFap();
    EXPECT_EQ(text("txtsaldo"), "0,00");
    struct Step {
        const char *nome, *valor, *option;
        QString refusal;
    };
    // Each step fails exactly one check, in the order the window runs them: the name, then the
    // amount (missing or unreadable), then the kind; the second step lacks both amount and kind,
    // yet only the amount is reported.
    const Step refusals[] = {{"", "5,00", "Option1", NoName},
                             {"pastor a", "", nullptr, NoAmount},
                             {"PASTOR A", "12A", "Option1", NoAmount},
                             {"PASTOR A", "5,00", nullptr, NoKind}};
    for (const Step &s : refusals) {
        typeName(s.nome);
        setText("txtValor", s.valor);
        if (s.option)
            check(s.option);
        click("Lança");
        EXPECT_EQ(newBoxes(), QStringList{s.refusal}) << s.nome << " " << s.valor;
        EXPECT_EQ(lastIcon(), MsgIcon::Critical);
        // Limpa after each refusal clears the boxes, so the next step starts from empty boxes.
        click("Limpa");
    }
    EXPECT_TRUE(stored("TBFAP").isEmpty());

    // A name that is not among the pastors is accepted, and the box turns typed text to upper
    // case.
    typeName("pastor sem registro");
    EXPECT_EQ(name(), "PASTOR SEM REGISTRO");
    setText("txtValor", "12");
    check("Option1");
    click("Lança");
    EXPECT_EQ(newBoxes(), QStringList{"Valor lançado com sucesso."});
    EXPECT_EQ(lastIcon(), MsgIcon::Information);
    EXPECT_TRUE(name().isEmpty() && text("txtValor").isEmpty());
    EXPECT_FALSE(checked("Option1"));

    get<QDateEdit>("DTPData")->setDate(QDate(2026, 12, 20));
    choose("PASTOR A");
    // An amount of 0,00 passes the checks.
    setText("txtValor", "0,00");
    check("Option2");
    click("Lança");
    const QStringList rows = stored("TBFAP");
    ASSERT_EQ(rows.size(), 2);
    // The history is built from the kind and the name (DEPÓSITO FAP for C, SAQUE FAP for D); the
    // first entry kept the window's opening day.
    EXPECT_EQ(rows[0].section(u'|', 1), "2026-12-15|PASTOR SEM REGISTRO|DEPÓSITO FAP PASTOR SEM REGISTRO|12,00|C");
    EXPECT_EQ(rows[1].section(u'|', 1), "2026-12-20|PASTOR A|SAQUE FAP PASTOR A|0,00|D");
    EXPECT_EQ(get<QDateEdit>("DTPData")->date(), QDate(2026, 12, 20)) << "the day stays";
    EXPECT_EQ(list()->rowCount(), 2) << "every row listed again";
    // A 12,00 credit minus a 0,00 debit.
    EXPECT_EQ(text("txtsaldo"), "12,00");
}

TEST_F(FapWindowTest, APickedRowIsReplacedUnderANewKeyAfterTheSameChecks)
{
    const qint64 other = addRow("TBFAP", "2024-01-15", "PASTOR B", "7,00", "C", "DEPÓSITO FAP PASTOR B");
    // Stored without a thousands separator, the amount is shown as 1.234,56 once the row is
    // picked.
    const qint64 deposit = addRow("TBFAP", "2024-02-10", "PASTOR A", "1234,56", "C", "DEPÓSITO FAP PASTOR A");
    openFap();
    pickRow(deposit);
    // Picking disables Lança and enables Altera and Exclui, and the list then shows only PASTOR
    // A's row.
    EXPECT_EQ(buttons(), "-AE");
    EXPECT_EQ(get<QDateEdit>("DTPData")->date(), QDate(2024, 2, 10));
    EXPECT_EQ(name(), "PASTOR A");
    EXPECT_EQ(text("txtValor"), "1.234,56");
    EXPECT_TRUE(checked("Option1"));
    EXPECT_EQ(listed(), QStringList{"10/02/2024|PASTOR A|DEPÓSITO FAP PASTOR A|1.234,56|C"});
    EXPECT_EQ(text("txtsaldo"), "1.234,56");

    // "Alterar" refuses what "Lançar" refuses, with the same texts.
    setText("txtValor", "");
    // An empty amount is refused by Altera with the same NoAmount text that Lança uses.
    click("Altera");
    EXPECT_EQ(newBoxes(), QStringList{NoAmount});
    setText("txtValor", "1.234,56");
    check("Option2");
    click("Altera");
    EXPECT_EQ(newBoxes(), QStringList{"Lançamento alterado com sucesso."});
    const QStringList rows = stored("TBFAP");
    ASSERT_EQ(rows.size(), 2);
    // The untouched row keeps its key; the changed row is written again under a key above the old
    // one.
    EXPECT_TRUE(rows[0].startsWith(QString::number(other) + "|"));
    EXPECT_GT(rows[1].section(u'|', 0, 0).toLongLong(), deposit);
    EXPECT_EQ(rows[1].section(u'|', 1), "2024-02-10|PASTOR A|SAQUE FAP PASTOR A|1.234,56|D");
    EXPECT_EQ(buttons(), "L--");
    EXPECT_EQ(list()->rowCount(), 2);
    // Both rows are listed again: the 7,00 credit minus the 1.234,56 debit gives -1.227,56.
    EXPECT_EQ(text("txtsaldo"), "-1.227,56");
}

TEST_F(FapWindowTest, AFailedReplacementKeepsTheRowAndShowsNoSuccess)
{
    const qint64 deposit = addRow("TBFAP", "2024-02-10", "PASTOR A", "10,00", "C", "DEPÓSITO FAP PASTOR A");
    openFap();
    const QStringList before = stored("TBFAP");
    pickRow(deposit);
    // 48 letters: with "DEPÓSITO FAP " the history no longer fits its column.
    typeName(QString(48, u'N'));
    click("Altera");
    // This failure comes from the write, not from the checks, so it is reported under Altera_Click
    // and the stored row stays as it was.
    EXPECT_EQ(reportedProcedure(), "Altera_Click");
    EXPECT_EQ(stored("TBFAP"), before);
    EXPECT_EQ(buttons(), "-AE") << "the row stays picked";

    typeName("PASTOR A");
    // Second failure: this time the write to TBFAP itself is made to fail.
    FaultInjection::failWritesTo("TBFAP");
    click("Altera");
    FaultInjection::reset();
    EXPECT_EQ(reportedProcedure(), "Altera_Click");
    EXPECT_EQ(stored("TBFAP"), before);
    EXPECT_FALSE(scripted.boxTexts().contains(QString("Lançamento alterado com sucesso.")));
}

TEST_F(FapWindowTest, ARowRemovedMeanwhileIsNeitherChangedNorDeleted)
{
    for (const char *button : {"Altera", "Exclui"}) {
        SCOPED_TRACE(button);
        exec("DELETE FROM TBFAP");
        const qint64 keep = addRow("TBFAP", "2024-01-15", "PASTOR B", "7,00", "C", "DEPÓSITO FAP PASTOR B");
        const qint64 gone = addRow("TBFAP", "2024-02-10", "PASTOR A", "10,00", "C", "DEPÓSITO FAP PASTOR A");
        openFap();
        pickRow(gone);
        // The row is deleted behind the window's back after it was picked; the queued Yes answers
        // Exclui's confirmation.
        exec("DELETE FROM TBFAP WHERE Codigo = ?", {gone});
        scripted.answers.enqueue(MsgAnswer::Yes);
        click(button);
        // Both buttons report the payroll vanished-row text under their own handler names, then
        // return to nothing picked and reload the list.
        EXPECT_TRUE(scripted.boxes.last().request.text.contains(payroll::VanishedLedgerRow));
        EXPECT_EQ(reportedProcedure(), QString(button) + "_Click");
        ASSERT_EQ(stored("TBFAP").size(), 1);
        EXPECT_TRUE(stored("TBFAP")[0].startsWith(QString::number(keep) + "|"));
        EXPECT_EQ(buttons(), "L--");
        EXPECT_EQ(listed(), QStringList{"15/01/2024|PASTOR B|DEPÓSITO FAP PASTOR B|7,00|C"});
    }
}

TEST_F(FapWindowTest, ExcluirAsksAndLimparLeavesNothingPicked)
{
    const qint64 row = addRow("TBFAP", "2024-02-10", "PASTOR A", "10,00", "C", "DEPÓSITO FAP PASTOR A");
    openFap();
    pickRow(row);
    // Answering No still clears the boxes but keeps the row picked, so Altera and Exclui stay
    // enabled.
    scripted.answers.enqueue(MsgAnswer::No);
    click("Exclui");
    EXPECT_EQ(newBoxes(), QStringList{"Confirma exclusão?"});
    EXPECT_EQ(scripted.boxes.last().request.buttons, MsgButtons::YesNo);
    EXPECT_TRUE(name().isEmpty() && text("txtValor").isEmpty());
    EXPECT_EQ(buttons(), "-AE");
    EXPECT_EQ(stored("TBFAP").size(), 1);

    scripted.answers.enqueue(MsgAnswer::Yes);
    click("Exclui");
    EXPECT_EQ(newBoxes(), (QStringList{"Confirma exclusão?", "Lançamento excluído com sucesso."}));
    EXPECT_TRUE(stored("TBFAP").isEmpty());
    EXPECT_EQ(buttons(), "L--");
    EXPECT_EQ(text("txtsaldo"), "0,00");

    const qint64 next = addRow("TBFAP", "2024-02-11", "PASTOR A", "3,00", "D", "SAQUE FAP PASTOR A");
    choose("PASTOR A");
    pickRow(next);
    // Limpa clears the picked key and the boxes but leaves the date box and the list as they were.
    click("Limpa");
    EXPECT_EQ(buttons(), "L--");
    EXPECT_TRUE(get<QComboBox>("CBCodigo")->currentText().isEmpty());
    EXPECT_EQ(get<QDateEdit>("DTPData")->date(), QDate(2024, 2, 11));
    EXPECT_EQ(list()->rowCount(), 1) << "clearing does not reload the list";
}

TEST_F(FapWindowTest, AStoredAmountThatIsNoAmountShowsNoBalance)
{
    // The second row's amount, 12A, cannot be read, so loading reports an error under LoadFAP,
    // still lists the row as stored, and leaves the balance blank rather than showing a partial
    // sum.
    addRow("TBFAP", "2024-02-10", "PASTOR A", "10,00", "C");
    addRow("TBFAP", "2024-02-11", "PASTOR A", "12A", "D");
    openFap();
    EXPECT_EQ(reportedProcedure(), "LoadFAP");
    EXPECT_EQ(listed().last(), "11/02/2024|PASTOR A||12A|D");
    EXPECT_TRUE(text("txtsaldo").isEmpty());
}

} // namespace
