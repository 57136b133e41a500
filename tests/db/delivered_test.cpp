/*
 * Checks the database as it is shipped, before any use: one opening-balance row with zero amounts
 * and an empty date, one lock row and one sustento row, twelve months, the lookup tables, four
 * subaccounts with their D or C type, no church, and a single first user. That user must hold
 * every right column and a protected password that matches the test password.
 */
#include "common/Password.h"
#include "common/Rights.h"
#include "support/TestDatabase.h"

namespace {
class DeliveredTest : public DatabaseTest {};

TEST_F(DeliveredTest, HoldsTheRowsTheProgramNeedsToStart)
{
    const Rows saldo = rows("SELECT * FROM TBSaldoInicial");
    ASSERT_EQ(saldo.size(), 1);
    // Amounts are kept as text with a comma decimal, so the check compares strings; the streamed
    // column name shows which one failed.
    for (const char *c : {"SaldoInicial", "SaldoDinheiro", "SaldoBanco"})
        EXPECT_EQ(saldo[0][c], "0,00") << c;
    EXPECT_EQ(saldo[0]["Data"], "");
    EXPECT_EQ(scalar("SELECT count(*) FROM TBBloqueio").toInt(), 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM TBSustentoRegisto").toInt(), 1);
    QStringList months;
    // Ordering by Codigo rather than by name is what puts MARÇO at index 2 and DEZEMBRO at 11; an
    // order by name would put other months there.
    for (const Row &r : rows("SELECT mes, NumeroMes FROM TBMeses ORDER BY Codigo"))
        months << r["mes"] + "=" + r["NumeroMes"];
    EXPECT_EQ(months.size(), 12);
    EXPECT_EQ(months.value(2), QStringLiteral("MARÇO=3"));
    EXPECT_EQ(months.value(11), "DEZEMBRO=12");
    EXPECT_EQ(scalar("SELECT count(*) FROM TBUF").toInt(), 27);
    EXPECT_GT(scalar("SELECT count(*) FROM TBAnos").toInt(), 10);
    EXPECT_EQ(scalar("SELECT count(*) FROM TBFormulario WHERE Formulario = ?", {QStringLiteral("Início")}).toInt(), 1);
    QStringList classes;
    // Sorting by subconta gives a fixed order, so the whole list is compared in one equality
    // check.
    for (const Row &r : rows("SELECT subconta, tipo FROM TBSubContas ORDER BY subconta"))
        classes << r["subconta"] + ":" + r["tipo"];
    EXPECT_EQ(classes, (QStringList{QStringLiteral("AÇÃO SOCIAL:D"), "IMOBILIZADO:D", "MISSOES:D", "OUTRAS RECEITAS:C"}));
    EXPECT_EQ(scalar("SELECT count(*) FROM TBIgreja").toInt(), 0);
}

TEST_F(DeliveredTest, FirstUserHoldsEveryRightAndAHashedPassword)
{
    const Rows users = rows("SELECT * FROM TBSenha");
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0]["Usuario"], TestFirstUser);
    for (const QString &right : rightColumns())
        EXPECT_EQ(users[0][right], "SIM") << right.toStdString();
    // Both checks are needed: the first that the stored value is in protected form, the second
    // that it still matches the test password.
    EXPECT_TRUE(isProtectedPassword(users[0]["senha"]));
    EXPECT_TRUE(passwordMatches(TestFirstPassword, users[0]["senha"]));
}
}
