/*
 * Exercises the deposit and withdrawal panel. deposito and saque open FrameDepositos with their
 * own heading in Label19, txtdep holds the amount, and depositar records one TBCaixa row per move.
 * balances() reads total / cash / bank: a deposit moves the amount from cash to bank, a withdrawal
 * moves it back, and the total stays. The tests also cover refused amounts, Esc, a withdrawal
 * above the bank balance, and a write that fails.
 */
#include "CashBookWindowFixture.h"

#include "cashbook/CashBookEntries.h"
#include "cashbook/CashBookTransfers.h"
#include "db/FaultInjection.h"

#include <QLabel>

namespace {
using namespace cashbook;

class TransfersTest : public CashBookWindowTest {
protected:
    void SetUp() override
    {
        CashBookWindowTest::SetUp();
        openBook();
        // This 5,00 bank credit is dated after the test's today, 15 March 2024, so the balances of
        // the selected day leave it out until the date moves to 20 April.
        addEntry("2024-04-20", "C", "BANCO", "5,00", "ALUGUEL RECEBIDO"); // after today
    }
    // Label19 is the one label whose text changes between the deposit and the withdrawal heading.
    QString heading() { return get<QLabel>("Label19")->text(); }
};

// Balances after a move are the position of the selected day: the entry dated after today is not in them.
TEST_F(TransfersTest, ADepositMovesCashToTheBankAndAWithdrawalBack)
{
    open();
    EXPECT_EQ(balances(), "1.000,00 / 300,00 / 700,00");
    click("deposito");
    EXPECT_TRUE(shown("FrameDepositos"));
    EXPECT_EQ(heading(), TransferTexts::DepositHeading);
    setText("txtdep", "100,00");
    click("depositar");
    EXPECT_EQ(newBoxes(), QStringList{TransferTexts::Deposited});
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Information);
    // The row stores the date, the year, the month name, the account, the description, the amount
    // and the code DEP, with DINHEIRO as the source, because a deposit takes its amount from cash.
    EXPECT_EQ(stored().last(), "2024-03-15|2024|MARÇO|DEPÓSITOS|DEPOSITADO NO BANCO|100,00|DEP|||DINHEIRO|");
    EXPECT_EQ(balances(), "1.000,00 / 200,00 / 800,00");
    // After a deposit the amount stays in the box. After a withdrawal it is reset to 0,00, as
    // checked further down.
    EXPECT_EQ(text("txtdep"), "100,00") << "the amount stays for another deposit";
    EXPECT_TRUE(shown("FrameDepositos"));

    click("depositar");
    EXPECT_EQ(balances(), "1.000,00 / 100,00 / 900,00");

    // Clicking saque while the panel is open changes only the heading. The panel is not closed and
    // reopened.
    click("saque"); // switches the open panel
    EXPECT_EQ(heading(), TransferTexts::WithdrawalHeading);
    setText("txtdep", "250,00");
    click("depositar");
    // newBoxes() had not yet been read after the second deposit, so it returns that deposit's box
    // ahead of the withdrawal's.
    EXPECT_EQ(newBoxes(), (QStringList{TransferTexts::Deposited, TransferTexts::Withdrawn}));
    EXPECT_EQ(stored().last(), "2024-03-15|2024|MARÇO|SAQUES DO BANCO|VALOR SACADO NO BANCO|250,00|SAQ|||BANCO|");
    // Cash 100,00 + 250,00 = 350,00 and bank 900,00 - 250,00 = 650,00, so the total stays at
    // 1.000,00.
    EXPECT_EQ(balances(), "1.000,00 / 350,00 / 650,00");
    EXPECT_EQ(text("txtdep"), "0,00");
    EXPECT_EQ(listed(), (QStringList{"15/03/2024|DEPÓSITOS|100,00|DINHEIRO", "15/03/2024|DEPÓSITOS|100,00|DINHEIRO",
                                     "15/03/2024|SAQUES DO BANCO|250,00|BANCO"}));

    setDate(QDate(2024, 4, 20));
    // On 20 April the 5,00 bank credit counts: the total becomes 1.005,00 and the bank 650,00 +
    // 5,00 = 655,00.
    EXPECT_EQ(balances(), "1.005,00 / 350,00 / 655,00") << "the later entry on its own day";
}

TEST_F(TransfersTest, NoAmountNoMove)
{
    open();
    click("saque");
    // A zero amount, an empty box, text that is not a number and a negative amount are each
    // refused with the same critical NoAmount message.
    for (const char *typed : {"0,00", "", "ABC", "-5,00"}) {
        setText("txtdep", typed);
        click("depositar");
        EXPECT_EQ(newBoxes(), QStringList{EntryMessages::NoAmount}) << typed;
        EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Critical);
    }
    // Only the row written by SetUp is stored.
    EXPECT_EQ(stored().size(), 1);
}

TEST_F(TransfersTest, AWithdrawalLargerThanTheBankIsRecordedAllTheSame)
{
    open();
    click("saque");
    setText("txtdep", "1.000,00");
    click("depositar");
    // A withdrawal of 1.000,00 from a bank that holds 700,00 leaves the bank at -300,00 and cash
    // at 1.300,00. Nothing refuses it.
    EXPECT_EQ(balances(), "1.000,00 / 1.300,00 / -300,00");
}

TEST_F(TransfersTest, EscClosesThePanelAndClearsTheAmount)
{
    open();
    click("deposito");
    setText("txtdep", "12,00");
    // sai both closes the panel and clears the amount, so opening it again through saque shows
    // 0,00.
    click("sai");
    EXPECT_FALSE(shown("FrameDepositos"));
    click("saque");
    EXPECT_EQ(text("txtdep"), "0,00");
}

TEST_F(TransfersTest, AFailedMoveRecordsNothingAndKeepsThePanel)
{
    open();
    click("deposito");
    setText("txtdep", "10,00");
    // Every write to TBCaixa fails from here on. The error is reported under depositar_Click, and
    // the row count, the panel and the balances all stay as they were.
    FaultInjection::failWritesTo("TBCaixa");
    click("depositar");
    EXPECT_EQ(procedures(), QStringList{"depositar_Click"});
    EXPECT_EQ(stored().size(), 1);
    EXPECT_TRUE(shown("FrameDepositos"));
    EXPECT_EQ(balances(), "1.000,00 / 300,00 / 700,00");
}
}
