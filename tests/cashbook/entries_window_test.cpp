/*
 * Drives the cash-book window end to end over the fixture's book, which opens on 1 January 2024
 * with four accounts. The tests record, pick, edit and delete entries, and after each step they
 * check the notices shown, the TBCaixa rows and the balance boxes. writeRowsOfOtherWindows adds
 * rows owned by the stipend and tithes windows so the refusals can be tested. FaultInjection makes
 * chosen statements or writes fail, to show that an edit is all or nothing. One test damages the
 * TBDizimos pages on disk to show that the window then writes nothing.
 */
#include "CashBookWindowFixture.h"

#include "cashbook/CashBookEntries.h"
#include "cashbook/CashBookWidgets.h"
#include "db/EngineFailure.h"
#include "db/FaultInjection.h"
#include "support/FileFixtures.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

namespace {
using namespace cashbook;

class EntriesWindowTest : public CashBookWindowTest {
protected:
    void SetUp() override
    {
        CashBookWindowTest::SetUp();
        openBook();
    }
    // A stipend row, a cash-book row on a tithe account, a day's tithe and an ordinary entry of today.
    void writeRowsOfOtherWindows()
    {
        // A stipend payment: its registro carries a number, which marks it as the stipend window's
        // row.
        exec("INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, subconta, Classificacao, origem, "
             "registro) VALUES ('2024-03-15', '2024', 'MARÇO', 'CÔNGRUAS PASTORAIS JOÃO', 'CÔNGRUAS', '800,00', 'D', "
             "'PASTORAL', 'SUSTENTO PASTORAL', 'BANCO', '12')");
        // An ordinary cash-book row posted on the tithe account DIZIMOS SEDE, which is refused
        // because of its account.
        exec("INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, subconta, Classificacao, origem) "
             "VALUES ('2024-03-15', '2024', 'MARÇO', 'DIZIMOS SEDE', 'DÍZIMO', '30,00', 'C', 'RECEITAS', 'DIZIMOS', "
             "'DINHEIRO')");
        // An offering in TBDizimos, class NDIZIMOS, which the list shows as a group of the day.
        addTithe("2024-03-15", "DINHEIRO", "50,00", "OFERTAS SEDE", {}, "RECEITAS", "NDIZIMOS");
        addEntry("2024-03-15", "D", "DINHEIRO", "40,00", "ENERGIA", "CONTA DE LUZ");
    }
};

// The road of one request: a cash payment recorded, the fields cleared, the day list and the
// balances following it.
TEST_F(EntriesWindowTest, LancarRecordsOneRowAndTheBalancesFollow)
{
    open();
    // The balances openBook set: total 1.000,00, cash 300,00, bank 700,00.
    EXPECT_EQ(balances(), "1.000,00 / 300,00 / 700,00");
    // Option2 is the cash choice; the stored origin becomes DINHEIRO.
    fillEntry("ENERGIA", "conta de luz", "123,45", "Option2");
    EXPECT_EQ(text("txtHistorico"), "CONTA DE LUZ") << "capitals as typed";
    click("Cadastra");
    EXPECT_EQ(newBoxes(), QStringList{EntryMessages::Recorded});
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Information);
    // Year and month follow the fixed day 15 March 2024. subconta and class are copied from the
    // ENERGIA account, and registro stays empty.
    EXPECT_EQ(stored(), QStringList{"2024-03-15|2024|MARÇO|ENERGIA|CONTA DE LUZ|123,45|D|DESPESAS|CAUSAS LOCAIS|"
                                    "DINHEIRO|"});
    EXPECT_EQ(listed(), QStringList{"15/03/2024|ENERGIA|123,45|DINHEIRO"});
    // A cash debit: 1.000,00 − 123,45 = 876,55 and 300,00 − 123,45 = 176,55, with the bank
    // unchanged.
    EXPECT_EQ(balances(), "876,55 / 176,55 / 700,00");
    EXPECT_EQ(get<QComboBox>("CBNome")->currentIndex(), -1);
    // 0,00 is what the amount box shows when it is empty.
    EXPECT_EQ(text("txtValor"), "0,00");
    EXPECT_EQ(text("txtHistorico"), "");
    EXPECT_TRUE(checked("Option2")) << "the cash/bank choice stays";

    // A bank receipt on another day: the month name and the year follow the date, not the boxes.
    setDate(QDate(2024, 2, 10));
    // A year typed into the combo is ignored; the stored year stays 2024.
    get<QComboBox>("CBAno")->setEditText("2030");
    fillEntry("ALUGUEL RECEBIDO", "ALUGUEL DO SALÃO", "12", "Option1");
    click("Cadastra");
    EXPECT_EQ(stored().last(), QString("2024-02-10|2024|FEVEREIRO|ALUGUEL RECEBIDO|ALUGUEL DO SALÃO|12,00|C|"
                                       "DESPESAS|OUTRAS RECEITAS|BANCO|"));
    // The balances follow the selected date. On 10 February only the receipt counts: 1.000,00 +
    // 12,00 and 700,00 + 12,00.
    EXPECT_EQ(balances(), "1.012,00 / 300,00 / 712,00") << "up to 10 February";
    setDate(QDate(2024, 3, 15));
    // On 15 March both rows count: 876,55 + 12,00 = 888,55.
    EXPECT_EQ(balances(), "888,55 / 176,55 / 712,00");
}

TEST_F(EntriesWindowTest, LancarRefusesBadInputAndRecordsNothing)
{
    open();
    struct Case {
        const char *conta;
        const char *valor;
        const char *origin;
        QString message;
    };
    const Case cases[] = {
        {"", "10,00", "Option2", EntryMessages::NoAccount},
        {"ENERGIA", "", "Option2", EntryMessages::NoAmount},
        {"ENERGIA", "0,00", "Option2", EntryMessages::NoAmount},
        {"ENERGIA", "ABC", "Option2", EntryMessages::NoAmount},
        {"ENERGIA", "-5,00", "Option2", EntryMessages::NoAmount},
        {"ENERGIA", "1.234.567.890.123.456", "Option2", beyondLargestNotice()},
        {"ENERGIA", "10,00", nullptr, EntryMessages::NoOrigin},
    };
    for (const Case &c : cases) {
        get<QComboBox>("CBNome")->setCurrentIndex(-1);
        // The account and both origin options are reset before each case, so one case's choice
        // cannot carry into the next.
        clearOptions(get<QRadioButton>("Option1"), get<QRadioButton>("Option2"));
        fillEntry(c.conta, "X", c.valor, c.origin);
        click("Cadastra");
        EXPECT_EQ(newBoxes(), QStringList{c.message}) << c.conta << " " << c.valor;
        EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Critical);
        EXPECT_EQ(text("txtValor"), c.valor) << "the fields stay for mending";
    }
    EXPECT_TRUE(stored().isEmpty());
}

// An empty amount box turns into "0,00" when the focus leaves it for the button, and is refused.
TEST_F(EntriesWindowTest, AnEmptyAmountIsNeverRecordedAsZero)
{
    open();
    window->show();
    // The window must be shown and active for focus changes to take place.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    fillEntry("ENERGIA", "X", "", "Option2");
    get<QLineEdit>("txtValor")->setFocus();
    ASSERT_TRUE(get<QLineEdit>("txtValor")->hasFocus());
    // The button takes the focus as the mouse presses it.
    get<QPushButton>("Cadastra")->setFocus(Qt::MouseFocusReason);
    // The zero written into the box is then refused like any other zero.
    EXPECT_EQ(text("txtValor"), "0,00");
    click("Cadastra");
    EXPECT_EQ(newBoxes(), QStringList{EntryMessages::NoAmount});
    EXPECT_TRUE(get<QLineEdit>("txtValor")->hasFocus()) << "back to the amount";
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(EntriesWindowTest, APickFillsTheFieldsAndEditKeepsTheKey)
{
    addEntry("2024-03-15", "D", "DINHEIRO", "40,00", "ENERGIA", "CONTA DE LUZ");
    const qint64 key = scalar("SELECT Codigo FROM TBCaixa").toLongLong();
    open();
    pickRow("ENERGIA", "40,00");
    // A pick switches to edit mode: Lançar is disabled, Alterar and Excluir are enabled, and the
    // editable CBNome2 takes CBNome's place.
    EXPECT_FALSE(enabled("Cadastra"));
    EXPECT_TRUE(enabled("Altera"));
    EXPECT_TRUE(enabled("Exclui"));
    EXPECT_TRUE(shown("CBNome2"));
    EXPECT_FALSE(shown("CBNome"));
    EXPECT_EQ(get<QComboBox>("CBNome2")->currentText(), "ENERGIA");
    EXPECT_EQ(text("txtHistorico"), "CONTA DE LUZ");
    EXPECT_EQ(text("txtValor"), "40,00");
    EXPECT_TRUE(checked("Option2"));
    EXPECT_TRUE(newBoxes().isEmpty());

    // A name typed in lower case; the stored row takes the chart's spelling and the credit type of
    // ALUGUEL RECEBIDO.
    get<QComboBox>("CBNome2")->setEditText("aluguel recebido");
    setText("txtValor", "45,5");
    check("Option1");
    click("Altera");
    EXPECT_EQ(newBoxes(), QStringList{EntryMessages::Changed});
    EXPECT_EQ(stored(), QStringList{"2024-03-15|2024|MARÇO|ALUGUEL RECEBIDO|CONTA DE LUZ|45,50|C|DESPESAS|"
                                    "OUTRAS RECEITAS|BANCO|"});
    EXPECT_EQ(scalar("SELECT Codigo FROM TBCaixa").toLongLong(), key);
    // The row is now a bank credit of 45,50: 1.000,00 + 45,50 and 700,00 + 45,50 = 745,50, with
    // cash as opened.
    EXPECT_EQ(balances(), "1.045,50 / 300,00 / 745,50");
    EXPECT_TRUE(enabled("Cadastra"));
    EXPECT_FALSE(enabled("Altera"));
    EXPECT_FALSE(enabled("Exclui"));
    EXPECT_EQ(get<QComboBox>("CBCodigo")->count(), 0) << "nothing is picked any more";
}

// A row a stipend payment posted carries its number, whatever its category: only the stipend
// window changes or deletes it.
TEST_F(EntriesWindowTest, ARowOfAStipendPaymentIsNeitherChangedNorDeletedHere)
{
    addEntry("2024-03-15", "C", "DINHEIRO", "40,00", "ALUGUEL RECEBIDO", "RECUPERAÇÃO");
    // A registro number turns an ordinary credit into a stipend posting.
    exec("UPDATE TBCaixa SET registro = '77'");
    open();
    const QStringList before = stored();
    pickRow("ALUGUEL RECEBIDO", "40,00");
    setText("txtValor", "45,5");
    click("Altera");
    // The row is picked again because the refused change cleared the fields.
    pickRow("ALUGUEL RECEBIDO", "40,00");
    click("Exclui");
    EXPECT_EQ(newBoxes(), (QStringList{EntryMessages::EditStipend, EntryMessages::DeleteStipend}));
    EXPECT_EQ(stored(), before);
}

// Whichever statement of the edit fails, the entry is either as it was or wholly changed.
TEST_F(EntriesWindowTest, EditIsWholeOrNothingUnderAFailure)
{
    addEntry("2024-03-15", "D", "DINHEIRO", "40,00", "ENERGIA", "CONTA DE LUZ");
    const QStringList before = stored();
    open();
    bool changed = false;
    // Statement n of the edit is made to fail for n = 1, 2, … until one run gets through. Every
    // failed run must leave the row as it was and be reported under Altera_Click.
    for (int n = 1; n <= 20 && !changed; ++n) {
        pickRow("ENERGIA", "40,00");
        get<QComboBox>("CBNome2")->setEditText("ALUGUEL RECEBIDO");
        setText("txtValor", "45,00");
        newBoxes();
        FaultInjection::failStatement(n);
        click("Altera");
        // The fault is reset straight after the click, so the reads that follow are not affected.
        FaultInjection::reset();
        const QStringList shownNow = newBoxes();
        changed = shownNow.contains(EntryMessages::Changed);
        if (!changed) {
            EXPECT_EQ(stored(), before) << "failure at statement " << n;
            ASSERT_EQ(procedures().last(), "Altera_Click");
        }
    }
    // The loop stops at the first edit that succeeds; if none of the twenty did, the test fails
    // here.
    ASSERT_TRUE(changed);
    EXPECT_EQ(stored().size(), 1);
    EXPECT_TRUE(stored().first().contains("|ALUGUEL RECEBIDO|CONTA DE LUZ|45,00|C|"));

    click("Atualiza"); // the failure may have struck the reload after the change
    // From here every write to TBCaixa fails, so this edit is refused by the engine while the
    // window keeps the user's input.
    FaultInjection::failWritesTo("TBCaixa");
    pickRow("ALUGUEL RECEBIDO", "45,00");
    setText("txtValor", "1,00");
    click("Altera");
    EXPECT_EQ(procedures().last(), "Altera_Click");
    EXPECT_TRUE(stored().first().contains("|45,00|"));
    EXPECT_EQ(text("txtValor"), "1,00") << "the window keeps its fields";
    EXPECT_TRUE(enabled("Altera"));
}

TEST_F(EntriesWindowTest, EditRefusesAnAccountTheListWouldNotOfferAndKeepsTheFields)
{
    addEntry("2024-03-15", "D", "DINHEIRO", "40,00", "ENERGIA");
    open();
    for (const QString &conta : {QString("DIZIMOS SEDE"), QString("CÔNGRUAS PASTORAIS JOÃO"), QString("LUZ")}) {
        pickRow("ENERGIA", "40,00");
        get<QComboBox>("CBNome2")->setEditText(conta);
        click("Altera");
        const QString expected = conta == "LUZ"         ? EntryMessages::TypedAccountOnEdit
                                 : conta == "DIZIMOS SEDE" ? EntryMessages::EditTithes
                                                          : EntryMessages::EditStipend;
        EXPECT_EQ(newBoxes(), QStringList{expected}) << conta.toStdString();
        EXPECT_TRUE(enabled("Altera")) << "still in edit mode";
        // The combo keeps the refused name so the user can correct it.
        EXPECT_EQ(get<QComboBox>("CBNome2")->currentText(), conta);
    }
    EXPECT_TRUE(stored().first().contains("|ENERGIA|"));
}

TEST_F(EntriesWindowTest, ATransferEditedKeepsItsPairingWhateverTheChoice)
{
    // A deposit moves 100,00 from cash to bank, giving 200,00 cash and 800,00 bank with the total
    // unchanged.
    addEntry("2024-03-15", "DEP", "DINHEIRO", "100,00", "DEPÓSITOS", "DEPOSITADO NO BANCO");
    open();
    EXPECT_EQ(balances(), "1.000,00 / 200,00 / 800,00");
    pickRow("DEPÓSITOS", "100,00");
    check("Option1"); // "Recursos no banco"
    setText("txtValor", "150,00");
    click("Altera");
    EXPECT_EQ(newBoxes(), QStringList{EntryMessages::Changed});
    // Type DEP and origin DINHEIRO stay despite the bank choice, and the subconta and class stay
    // empty.
    EXPECT_TRUE(stored().first().contains("|DEPÓSITOS|DEPOSITADO NO BANCO|150,00|DEP|||DINHEIRO|"));
    // The deposit is now 150,00: 300,00 − 150,00 in cash and 700,00 + 150,00 in the bank.
    EXPECT_EQ(balances(), "1.000,00 / 150,00 / 850,00");

    pickRow("DEPÓSITOS", "150,00");
    // Renamed to the withdrawal account, the row becomes SAQ from the bank: cash 300,00 + 150,00 =
    // 450,00 and bank 700,00 − 150,00 = 550,00.
    get<QComboBox>("CBNome2")->setEditText("SAQUES DO BANCO");
    click("Altera");
    EXPECT_TRUE(stored().first().contains("|SAQUES DO BANCO|DEPOSITADO NO BANCO|150,00|SAQ|||BANCO|"));
    EXPECT_EQ(balances(), "1.000,00 / 450,00 / 550,00");
}

// Stipend rows, rows on a tithe account and grouped tithes belong to their own windows: the pick
// shows a notice or none, "Alterar" and "Excluir" refuse and clear the fields, and nothing changes.
TEST_F(EntriesWindowTest, RefusalMatrix)
{
    writeRowsOfOtherWindows();
    const QStringList before = stored();
    open();
    struct Case {
        const char *conta;
        const char *valor;
        QString onPick; // empty: no notice
        QString onEdit;
        QString onDelete;
    };
    // OFERTAS SEDE is the tithe group from TBDizimos: it is picked with no notice, yet refused on
    // both edit and delete.
    const Case cases[] = {
        {"CÔNGRUAS PASTORAIS JOÃO", "800,00", EntryMessages::EditStipend, EntryMessages::EditStipend,
         EntryMessages::DeleteStipend},
        {"DIZIMOS SEDE", "30,00", EntryMessages::EditTithes, EntryMessages::EditTithes, EntryMessages::DeleteTithes},
        {"OFERTAS SEDE", "50,00", QString(), EntryMessages::EditTithes, EntryMessages::DeleteTithes},
    };
    for (const Case &c : cases) {
        // The row is picked again before each action, because every refusal clears the fields.
        for (const char *action : {"Altera", "Exclui"}) {
            pickRow(c.conta, c.valor);
            EXPECT_EQ(newBoxes(), c.onPick.isEmpty() ? QStringList() : QStringList{c.onPick}) << c.conta;
            EXPECT_TRUE(enabled("Altera")) << "a refused pick stays in edit mode";
            EXPECT_EQ(text("txtValor"), c.valor) << "and fills the fields";
            // If Excluir asked for confirmation, this answer would let the delete through, so the
            // unchanged rows checked below prove that the refusal comes first.
            scripted.answers.enqueue(MsgAnswer::Yes); // never asked
            click(action);
            EXPECT_EQ(newBoxes(), QStringList{QString(action) == "Altera" ? c.onEdit : c.onDelete})
                << c.conta << " " << action;
            scripted.answers.clear();
            EXPECT_FALSE(enabled("Altera")) << "cleared";
            EXPECT_EQ(text("txtValor"), "0,00");
        }
    }
    EXPECT_EQ(stored(), before);
    // The offering in TBDizimos is still there.
    EXPECT_EQ(scalar("SELECT count(*) FROM TBDizimos").toInt(), 1);
    for (const auto &box : scripted.boxes)
        EXPECT_EQ(box.request.icon, MsgIcon::Critical);
}

TEST_F(EntriesWindowTest, AfterAStipendRowPickingAnAccountPointsToTheStipendWindow)
{
    writeRowsOfOtherWindows();
    open();
    pickRow("CÔNGRUAS PASTORAIS JOÃO", "800,00");
    // Limpa leaves edit mode, yet the window still remembers that the last pick was a stipend row.
    click("Limpa");
    newBoxes();
    pick("CBNome", "ENERGIA");
    pick("CBNome", "ALUGUEL RECEBIDO");
    // Each account chosen after the stipend row shows the hint, with no icon.
    EXPECT_EQ(newBoxes(), (QStringList{EntryMessages::StipendHint, EntryMessages::StipendHint}));
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::None);
    // Picking an ordinary row is what ends the hint.
    pickRow("ENERGIA", "40,00");
    click("Limpa");
    pick("CBNome", "ENERGIA");
    EXPECT_TRUE(newBoxes().isEmpty()) << "an ordinary row ends the hint";
}

TEST_F(EntriesWindowTest, ExcluirAsksAndDeletesOnlyThePickedRow)
{
    addEntry("2024-03-15", "D", "DINHEIRO", "40,00", "ENERGIA");
    addEntry("2024-03-15", "D", "DINHEIRO", "40,00", "ENERGIA", "OUTRA");
    open();
    // Two 40,00 cash debits: 1.000,00 − 80,00 and 300,00 − 80,00.
    EXPECT_EQ(balances(), "920,00 / 220,00 / 700,00");
    pickRow("ENERGIA", "40,00");
    // The No answer must leave both rows in place.
    scripted.answers.enqueue(MsgAnswer::No);
    click("Exclui");
    EXPECT_EQ(newBoxes(), QStringList{EntryMessages::ConfirmDelete});
    EXPECT_EQ(scripted.boxes.last().request.buttons, MsgButtons::YesNo);
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::None);
    EXPECT_EQ(stored().size(), 2);
    EXPECT_FALSE(enabled("Exclui")) << "No returns to new-entry mode";

    pickRow("ENERGIA", "40,00");
    const QString pickedHistory = text("txtHistorico");
    // addEntry gives the first row the account name as its history, so this shows the pick found
    // the first of the two rows.
    ASSERT_EQ(pickedHistory, "ENERGIA");
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("Exclui");
    EXPECT_EQ(newBoxes(), (QStringList{EntryMessages::ConfirmDelete, EntryMessages::Deleted}));
    ASSERT_EQ(stored().size(), 1);
    // Field 4 of a stored row is Historico, so the row left is the one whose history is OUTRA.
    EXPECT_EQ(stored().first().section(u'|', 4, 4), "OUTRA");
    EXPECT_EQ(listed().size(), 1);
    // Only one debit is left: 1.000,00 − 40,00 and 300,00 − 40,00.
    EXPECT_EQ(balances(), "960,00 / 260,00 / 700,00");
    EXPECT_FALSE(enabled("Exclui"));
}

TEST_F(EntriesWindowTest, ADeleteThatFindsNoRowIsAFailureNotASuccess)
{
    addEntry("2024-03-15", "D", "DINHEIRO", "40,00", "ENERGIA");
    open();
    pickRow("ENERGIA", "40,00");
    // The row is removed behind the window's back, so the delete finds nothing to remove.
    exec("DELETE FROM TBCaixa");
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("Exclui");
    EXPECT_EQ(procedures(), QStringList{"Exclui_Click"});
    EXPECT_FALSE(newBoxes().contains(EntryMessages::Deleted));
}
}

// The balances count from the opening date on: a movement dated before it would be lost from every
// balance, so "Lançar", "Alterar" and the transfers refuse such a day and write nothing.
TEST_F(EntriesWindowTest, ADayBeforeTheOpeningDateIsRefusedForEveryMovement)
{
    open();
    // The notice names the opening date in day/month/year form.
    const QString refused = EntryMessages::BeforeOpening.arg("01/01/2024");
    setDate(QDate(2023, 12, 31));
    fillEntry("ENERGIA", "CONTA DE LUZ", "10,00", "Option2");
    click("Cadastra");
    EXPECT_EQ(newBoxes(), QStringList{refused});
    EXPECT_TRUE(stored().isEmpty());

    setDate(QDate(2024, 1, 1));
    click("Cadastra");
    EXPECT_EQ(newBoxes(), QStringList{EntryMessages::Recorded}) << "the opening day itself counts";
    ASSERT_EQ(stored().size(), 1);

    pickRow("ENERGIA", "10,00");
    setDate(QDate(2023, 12, 31));
    setText("txtValor", "20,00");
    click("Altera");
    EXPECT_EQ(newBoxes(), QStringList{refused});
    // The refused edit left the date and the amount as stored.
    EXPECT_TRUE(stored().first().startsWith("2024-01-01|")) << stored().first().toStdString();
    EXPECT_TRUE(stored().first().contains("|10,00|"));

    click("Limpa");
    // Deposits and withdrawals are refused on that day too, before anything is written.
    for (const char *move : {"deposito", "saque"}) {
        click(move);
        setText("txtdep", "5,00");
        click("depositar");
        EXPECT_EQ(newBoxes(), QStringList{refused}) << move;
    }
    EXPECT_EQ(stored().size(), 1);
    for (const auto &box : scripted.boxes) {
        if (box.request.text == refused) {
            EXPECT_EQ(box.request.icon, MsgIcon::Critical);
        }
    }
}

// Another program damaged the pages of the tithes while the program ran; the window's load meets
// them, and an entry would go into pages of their own.
TEST_F(EntriesWindowTest, OnceTheLoadMetDamagedBooksLancarWritesNothingIntoThem)
{
    addTithe("2024-03-15", "DINHEIRO", "50,00", "OFERTAS SEDE", {}, "RECEITAS", "NDIZIMOS");
    open();
    // The first load runs on sound pages and shows nothing; the window is closed before the file
    // is touched.
    window.reset();
    ASSERT_TRUE(newBoxes().isEmpty());
    QList<qint64> pages;
    // Root pages of TBDizimos and its indexes; an entry with rootpage 0 has no page of its own.
    for (const Row &r : rows("SELECT rootpage FROM sqlite_master WHERE tbl_name = 'TBDizimos' AND rootpage > 0"))
        pages << r.value("rootpage").toLongLong();
    const qint64 pageSize = scalar("PRAGMA page_size").toLongLong();
    // The connection is closed so the writes go straight to the file and no cached page can hide
    // them.
    db().close();
    {
        QFile books(dbPath());
        ASSERT_TRUE(books.open(QIODevice::ReadWrite));
        for (const qint64 page : pages) {
            // Pages are numbered from 1, so page p starts at (p − 1) × page size; with 4096-byte
            // pages, page 3 starts at byte 8192.
            books.seek((page - 1) * pageSize);
            // This overwrites the start of each root page, where the engine reads the b-tree page
            // header, so reading TBDizimos then fails as corrupt.
            books.write(QByteArray(16, '\x55'));
        }
    }
    // A snapshot of the damaged file, compared at the end.
    const QByteArray damaged = bytesOf(dbPath());
    // The text the program gives for the engine's corruption code, searched for inside the
    // reports.
    const QString damagedBooks = describeEngineFailure(SQLITE_CORRUPT, QString());

    open();
    const QStringList atLoad = newBoxes();
    ASSERT_FALSE(atLoad.isEmpty());
    EXPECT_TRUE(atLoad.first().contains(damagedBooks)) << atLoad.first().toStdString();
    fillEntry("ENERGIA", "CONTA DE LUZ", "10,00", "Option2");
    click("Cadastra");

    const QStringList atLancar = newBoxes();
    // Lançar shows only the failure report and never the Recorded notice.
    ASSERT_EQ(atLancar.size(), 1);
    EXPECT_TRUE(atLancar.first().contains(damagedBooks)) << atLancar.first().toStdString();
    EXPECT_FALSE(atLancar.contains(EntryMessages::Recorded));
    // The file is byte for byte as it was after the damage, so Lançar wrote nothing at all.
    EXPECT_EQ(bytesOf(dbPath()), damaged);
}
