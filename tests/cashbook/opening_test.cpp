/*
 * Drives the cash book window through its two opening-balance panels. The first-run panel records
 * the opening balance and then shows the entry area. The adjustment panel, reached through
 * BtnMais, either changes only the stored opening balance (Option11) or, with Option10 and a Yes
 * to the question, empties four ledger tables and starts again. Each test seeds the database
 * through the fixture and acts on named widgets. It then checks the TBSaldoInicial row as
 * opening() renders it, the table counts from counts(), the messages raised and the balances
 * shown.
 */
#include "CashBookWindowFixture.h"

#include "cashbook/CashBookEntries.h"
#include "cashbook/OpeningBalance.h"
#include "db/FaultInjection.h"
#include "db/MAlterarBD.h"
#include "support/DesktopKeys.h"

namespace {
using namespace cashbook;

class OpeningBalanceTest : public CashBookWindowTest {
protected:
    QString opening()
    {
        // Joins total, cash, bank and date of the first TBSaldoInicial row with " / ", so one
        // comparison checks all four, e.g. "1.234,56 / 1.000,00 / 234,56 / 2024-03-02".
        const Row r = rows("SELECT * FROM TBSaldoInicial").first();
        return r["SaldoInicial"] + " / " + r["SaldoDinheiro"] + " / " + r["SaldoBanco"] + " / " + r["Data"];
    }
    // How many rows each table that the reset empties, and those it must leave, holds.
    QString counts()
    {
        QStringList out;
        // The order fixes each table's place in the joined string: the reset must empty the first
        // four and keep the last five, so a finished reset of writeEverything's data reads "0 0 0
        // 0 1 1 1 4 1".
        for (const char *table : {"TBCaixa", "TBDizimos", "TBSustento", "TBOrcamento", "TBSustentoRegisto", "TBFAP",
                                  "TBAdiantamentos", "TBContas", "TBSaldoInicial"})
            out << QString::number(scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt());
        return out.join(u' ');
    }
    // Puts one row in each of the six ledger tables, so a reset that empties more or fewer than
    // its four shows up in counts().
    void writeEverything()
    {
        AlterarBD(); // the ledgers' tables come with the schema upgrade
        openBook();
        addEntry("2024-03-15", "D", "DINHEIRO", "40,00", "ENERGIA");
        addTithe("2024-03-15", "BANCO", "25,00");
        exec("INSERT INTO TBSustento (Data, Pastor, congruas) VALUES ('2024-03-10', 'JOÃO', '800,00')");
        exec("INSERT INTO TBOrcamento (conta, ano, tipo, valor) VALUES ('ENERGIA', '2024', 'D', '500,00')");
        exec("INSERT INTO TBFAP (Data, Nome, Historico, Valor, Tipo) VALUES ('2024-03-10', 'JOÃO', 'FAP', '64,00', 'C')");
        exec("INSERT INTO TBAdiantamentos (Data, Nome, Historico, Valor, Tipo) "
             "VALUES ('2024-03-10', 'JOSÉ', 'VALE', '10,00', 'D')");
    }
    // Reaches the adjustment panel through BtnMais and then SaldoInicial, the path every
    // adjustment test takes.
    void openAdjustment()
    {
        click("BtnMais");
        click("SaldoInicial");
    }
    // Sets the cash part (Text7), the bank part (Text6) and the date; the total Text5 follows the
    // parts, as 500 and 1.500,00 giving 2.000,00 shows.
    void fillAdjustment(const char *cash, const char *bank, const QDate &day)
    {
        setText("Text7", cash);
        setText("Text6", bank);
        get<QDateEdit>("DTPaltera")->setDate(day);
    }
};

// With nothing typed, OK still stores a zero opening on the chosen date. A total of zero keeps the
// user in the first-run panel with the Missing message, and voltar does not get past it.
TEST_F(OpeningBalanceTest, FirstRunWithNothingStaysInTheFirstRunPanel)
{
    open();
    // Read once before the click, so the comparison after it sees only what the click raised.
    newBoxes();
    get<QDateEdit>("DtpDataPrimeira")->setDate(QDate(2024, 2, 29));
    click("comecasaldo");
    EXPECT_EQ(opening(), "0,00 / 0,00 / 0,00 / 2024-02-29");
    EXPECT_EQ(newBoxes(), QStringList{OpeningTexts::Missing});
    EXPECT_TRUE(shown("Frame1"));
    EXPECT_FALSE(shown("Frame4"));
    click("voltar");
    EXPECT_EQ(newBoxes(), QStringList{OpeningTexts::Missing});
    EXPECT_TRUE(shown("Frame1"));
}

// A new user: the opening balance, then the entry area with the balances counting from it.
TEST_F(OpeningBalanceTest, FirstRunSavesTheOpeningBalanceAndOpensTheBook)
{
    addEntry("2024-03-01", "C", "DINHEIRO", "10,00", "ANTES");  // before the date about to be chosen
    addEntry("2024-03-14", "D", "BANCO", "4,00", "ENERGIA");
    open();
    setText("Text3", "1.000,00");
    setText("Text2", "234,5");
    // The total is rebuilt and reformatted after each change of a part: 1.000,00 + 234,5 shows as
    // 1.234,50.
    EXPECT_EQ(text("txtvalorinicial"), "1.234,50");
    setText("Text2", "234,56");
    EXPECT_EQ(text("txtvalorinicial"), "1.234,56");
    get<QDateEdit>("DtpDataPrimeira")->setDate(QDate(2024, 3, 2));
    newBoxes();
    click("comecasaldo");
    EXPECT_TRUE(newBoxes().isEmpty());
    EXPECT_EQ(opening(), "1.234,56 / 1.000,00 / 234,56 / 2024-03-02");
    EXPECT_FALSE(shown("Frame1"));
    for (const char *name : {"Frame4", "saque", "Label2", "CBAno"})
        EXPECT_TRUE(shown(name)) << name;
    // The bank entry of 4,00 on 2024-03-14 counts: 1.234,56 - 4,00 = 1.230,56 and bank 234,56 -
    // 4,00 = 230,56. The cash entry of 2024-03-01 is before the opening date and is left out, so
    // cash stays 1.000,00.
    EXPECT_EQ(balances(), "1.230,56 / 1.000,00 / 230,56");
    EXPECT_EQ(text("txtRSaldo3"), "1.230,56");
}

// The parts have no key filter, so a letter gets in; the total cannot follow a part that is no
// amount, and that conversion is reported as the part's change failing, the total staying as it was.
// "OK" refuses such a part, or a negative one, with the panel's message. (An earlier version gave the
// parts the key filter and kept the total quiet.)
TEST_F(OpeningBalanceTest, FirstRunPartsTakeAnyTextAndTheTotalReportsOneThatIsNoAmount)
{
    open();
    newBoxes();
    setText("Text3", "");
    desktopType(get<QLineEdit>("Text3"), "1a2");
    EXPECT_EQ(text("Text3"), "1a2");
    EXPECT_EQ(text("txtvalorinicial"), "1,00");
    // "1" gives a total of 1,00; "1a" and "1a2" are no amounts, so each of those two changes is
    // reported and the total stays 1,00.
    EXPECT_EQ(procedures(), (QStringList{"text3_Change", "text3_Change"}));
    setText("Text3", "12");
    EXPECT_EQ(text("txtvalorinicial"), "12,00");
    setText("Text2", "ABC");
    // "ABC" leaves the total at 12,00 and adds a third report, from text2_Change.
    EXPECT_EQ(text("txtvalorinicial"), "12,00");
    EXPECT_EQ(procedures().size(), 3);
    EXPECT_EQ(procedures().last(), "text2_Change");
    newBoxes();
    click("comecasaldo");
    EXPECT_EQ(newBoxes(), QStringList{EntryMessages::NoAmount});
    setText("Text2", "0,00");
    setText("Text3", "-5,00");
    // A negative total is shown as computed, yet OK refuses it just as it refuses a part that is
    // no amount.
    EXPECT_EQ(text("txtvalorinicial"), "-5,00");
    click("comecasaldo");
    EXPECT_EQ(newBoxes(), QStringList{EntryMessages::NoAmount});
    // Neither refused OK stored anything: the row keeps zeros and an empty date.
    EXPECT_EQ(opening(), "0,00 / 0,00 / 0,00 / ");
}

TEST_F(OpeningBalanceTest, AdjustmentStartsAtTheStoredDateAndChangesOnlyTheOpeningBalance)
{
    writeEverything();
    open();
    const QString before = counts();
    openAdjustment();
    // Opening the panel shows the date notice as information, and the date picker starts at the
    // stored opening date.
    EXPECT_EQ(newBoxes(), QStringList{OpeningTexts::DateNotice});
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Information);
    EXPECT_TRUE(shown("FrameSaldoInicial"));
    EXPECT_FALSE(shown("Frame6"));
    EXPECT_EQ(get<QDateEdit>("DTPaltera")->date(), QDate(2024, 1, 1));
    // The save stays disabled until the total holds a number.
    EXPECT_FALSE(enabled("alterainicio"));

    setText("Text7", "500");
    setText("Text6", "1.500,00");
    EXPECT_EQ(text("Text5"), "2.000,00");
    EXPECT_TRUE(enabled("alterainicio"));
    click("alterainicio");
    // With neither option checked, the save only answers NoWay.
    EXPECT_EQ(newBoxes(), QStringList{OpeningTexts::NoWay});
    check("Option11");
    click("alterainicio");
    EXPECT_EQ(newBoxes(), QStringList{OpeningTexts::Changed});
    EXPECT_EQ(opening(), "2.000,00 / 500,00 / 1.500,00 / 2024-01-01") << "the date did not move";
    // Option11 touches TBSaldoInicial alone: every table's row count is as before.
    EXPECT_EQ(counts(), before);
    EXPECT_FALSE(shown("FrameSaldoInicial"));
    // Recomputed at once: 2.000,00 - 40,00 + 25,00.
    EXPECT_EQ(balances(), "1.985,00 / 460,00 / 1.525,00");

    // A total typed apart from its parts is stored as typed; a new date is stored too.
    openAdjustment();
    // Typing the total directly breaks its link to the parts; the save stores 9,99 with the parts
    // unchanged.
    setText("Text5", "9,99");
    get<QDateEdit>("DTPaltera")->setDate(QDate(2023, 12, 31));
    click("alterainicio");
    EXPECT_EQ(opening(), "9,99 / 500,00 / 1.500,00 / 2023-12-31");
}

TEST_F(OpeningBalanceTest, AdjustmentRefusesAnAmountThatIsNotOne)
{
    setOpening("1.000,00", "300,00", "700,00", "2024-01-01");
    open();
    openAdjustment();
    check("Option11");
    setText("Text5", "5,00"); // the save is enabled once the total holds a number
    // An empty total, letters and a negative amount each draw OpeningTexts::NoAmount, and none of
    // them reaches the stored row.
    for (const char *total : {"", "ABC", "-1,00"}) {
        setText("Text5", total);
        newBoxes();
        click("alterainicio");
        EXPECT_EQ(newBoxes(), QStringList{OpeningTexts::NoAmount}) << total;
    }
    EXPECT_EQ(opening(), "1.000,00 / 300,00 / 700,00 / 2024-01-01");
}

TEST_F(OpeningBalanceTest, ResetAnsweredNoChangesNothing)
{
    writeEverything();
    open();
    const QString before = counts();
    openAdjustment();
    fillAdjustment("10,00", "20,00", QDate(2024, 3, 1));
    check("Option10");
    newBoxes();
    scripted.answers.enqueue(MsgAnswer::No);
    click("alterainicio");
    EXPECT_EQ(newBoxes(), QStringList{OpeningTexts::ResetQuestion});
    EXPECT_EQ(scripted.boxes.last().request.buttons, MsgButtons::YesNo);
    // Answering No also unchecks Option10, and neither the tables nor the opening balance change.
    EXPECT_FALSE(checked("Option10"));
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(opening(), "1.000,00 / 300,00 / 700,00 / 2024-01-01");
}

TEST_F(OpeningBalanceTest, ResetEmptiesExactlyTheFourTablesAndStartsAgain)
{
    writeEverything();
    open();
    // Before the reset there is one row in each ledger table and four in TBContas; the book lists
    // the entry and the tithe.
    EXPECT_EQ(counts(), "1 1 1 1 1 1 1 4 1");
    EXPECT_EQ(listed().size(), 2);
    openAdjustment();
    fillAdjustment("10,00", "20,00", QDate(2024, 3, 1));
    check("Option10");
    newBoxes();
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("alterainicio");
    EXPECT_EQ(newBoxes(), (QStringList{OpeningTexts::ResetQuestion, OpeningTexts::ResetDone}));
    EXPECT_EQ(counts(), "0 0 0 0 1 1 1 4 1");
    // The new opening is the sum of the parts, 10,00 + 20,00 = 30,00, on the date chosen in the
    // panel.
    EXPECT_EQ(opening(), "30,00 / 10,00 / 20,00 / 2024-03-01");
    EXPECT_FALSE(shown("FrameSaldoInicial"));
    EXPECT_TRUE(listed().isEmpty());
    // With the entries gone, the balances equal the new opening.
    EXPECT_EQ(balances(), "30,00 / 10,00 / 20,00");
}

// Whichever statement of the reset fails, the opening balance and every entry are as they were.
TEST_F(OpeningBalanceTest, ResetIsWholeOrNothingUnderAFailure)
{
    writeEverything();
    open();
    const QString before = counts();
    bool done = false;
    // failStatement(n) makes the nth statement fail; the loop ends at the first n for which the
    // reset finishes, so every earlier statement has been tried as the failing one.
    for (int n = 1; n <= 20 && !done; ++n) {
        openAdjustment();
        fillAdjustment("10,00", "20,00", QDate(2024, 3, 1));
        check("Option10");
        newBoxes();
        scripted.answers.enqueue(MsgAnswer::Yes);
        FaultInjection::failStatement(n);
        click("alterainicio");
        FaultInjection::reset();
        done = newBoxes().contains(OpeningTexts::ResetDone);
        if (!done) {
            EXPECT_EQ(counts(), before) << "failure at statement " << n;
            EXPECT_EQ(opening(), "1.000,00 / 300,00 / 700,00 / 2024-01-01") << "failure at statement " << n;
            // The failure must be the one reported from alterainicio_Click, not from some other
            // procedure.
            ASSERT_EQ(procedures().last(), "alterainicio_Click");
        }
    }
    // Twenty tries must be enough for the reset to finish at least once.
    ASSERT_TRUE(done);
    EXPECT_EQ(counts(), "0 0 0 0 1 1 1 4 1");

    // A failure at the last table undoes the deletions before it.
    addEntry("2024-03-15", "D", "DINHEIRO", "40,00", "ENERGIA");
    exec("INSERT INTO TBOrcamento (conta, ano, tipo, valor) VALUES ('ENERGIA', '2024', 'D', '500,00')");
    FaultInjection::failWritesTo("TBOrcamento");
    openAdjustment();
    check("Option10");
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("alterainicio");
    // The new TBCaixa row survives because TBOrcamento's failure rolls its deletion back;
    // TBDizimos and TBSustento were already emptied by the finished reset.
    EXPECT_EQ(counts(), "1 0 0 1 1 1 1 4 1");
}

// fecha and voltacaixa both hide the panel without saving; voltacaixa also unchecks both options
// and puts 0,00 back in the total.
TEST_F(OpeningBalanceTest, ClosingTheAdjustmentPanel)
{
    setOpening("1.000,00", "300,00", "700,00", "2024-01-01");
    open();
    openAdjustment();
    click("fecha");
    EXPECT_FALSE(shown("FrameSaldoInicial"));
    openAdjustment();
    check("Option11");
    setText("Text5", "5,00");
    click("voltacaixa");
    EXPECT_FALSE(shown("FrameSaldoInicial"));
    EXPECT_FALSE(checked("Option10"));
    EXPECT_FALSE(checked("Option11"));
    EXPECT_EQ(text("Text5"), "0,00");
    EXPECT_EQ(opening(), "1.000,00 / 300,00 / 700,00 / 2024-01-01");
}

TEST_F(OpeningBalanceTest, AnOpeningTotalOfZeroBringsTheFirstRunBackAtTheNextOpening)
{
    setOpening("1.000,00", "300,00", "700,00", "2024-01-01");
    open();
    openAdjustment();
    fillAdjustment("0,00", "0,00", QDate(2024, 1, 1));
    // Arriving in the total and leaving it, as the treasurer does, enables the save.
    setText("Text5", "");
    setText("Text5", "0,00");
    check("Option11");
    click("alterainicio");
    EXPECT_EQ(opening(), "0,00 / 0,00 / 0,00 / 2024-01-01");
    open();
    // A stored total of 0,00 counts as no opening, so the next opening shows the first-run panel
    // again.
    EXPECT_TRUE(shown("Frame1"));
}
}
