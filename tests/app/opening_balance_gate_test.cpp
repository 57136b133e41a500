/*
 * Checks openCashBookForOpeningBalance, which opens the cash book from outside its own button.
 * With the caixa right, it opens USRLivro_Caixa modally and logs the same entry. Without the
 * right, a box names the cash book and nothing is opened or logged. Each test fills the session
 * directly rather than signing in.
 */
#include "common/AppServices.h"
#include "app/Session.h"
#include "support/TestDatabase.h"

namespace {
class CashBookForOpeningBalanceTest : public DatabaseTest {
protected:
    void signIn(const QString &caixaFlag)
    {
        // Resetting the session first drops any rights or user that an earlier fill left.
        session() = Session{};
        session().user = "ANA";
        session().openingTime = "08:30:00";
        session().rights["caixa"] = caixaFlag;
    }
    // Passed by reference to the function under test.
    int line = 0;
};

TEST_F(CashBookForOpeningBalanceTest, OpensTheCashBookAsItsOwnButtonDoes)
{
    signIn("SIM");
    openCashBookForOpeningBalance(nullptr, line);
    ASSERT_EQ(scripted.modalWindows.size(), 1);
    EXPECT_EQ(scripted.modalWindows[0], "USRLivro_Caixa");
    const Rows log = rows("SELECT movimentação, Quem FROM TBAcessos ORDER BY Codigo");
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0]["movimentação"], "Entrada no Livro Caixa");
    EXPECT_EQ(log[0]["Quem"], "ANA");
}

TEST_F(CashBookForOpeningBalanceTest, AUserWithoutTheCashBookRightIsToldAndNothingOpens)
{
    signIn(QStringLiteral("NÃO"));
    openCashBookForOpeningBalance(nullptr, line);
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBAcessos").toInt(), 0);
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Livro Caixa"));
}
} // namespace
