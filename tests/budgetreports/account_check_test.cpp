/*
 * Checks accountBudgetCheck against the fixture's worked year. For one year and account it gives
 * the planned amount, the executed amount summed over the cash book and the tithes, the remainder
 * and the month rows behind them. overBudgetWarning turns an over-budget check into a four-line
 * message. An amount that cannot be read raises AppError instead of a result.
 */
#include "BudgetReportsFixture.h"

#include "common/AppError.h"
#include "reports/OneAccountBudgetCheck.h"

namespace {

// "mes|executado|letter" per month row.
QStringList monthRows(const AccountBudgetCheck &check)
{
    QStringList out;
    // The letter is each month's sort key, shown so that the order of the rows can be read off the
    // strings.
    for (const ExecutedMonth &m : check.months)
        out << m.mes + u'|' + m.executado.toText() + u'|' + m.sortLetter;
    return out;
}

TEST_F(BudgetReportsTest, OneAccountCheckOfPlannedExecutedAndRemaining)
{
    struct Case {
        const char *ano, *conta, *planned, *executed, *remaining;
        bool over;
        QStringList months;
    };
    // Executed adds the year's cash-book and tithe rows. DIZIMOS SEDE gets 25,00 + 300,00 + 120,00
    // = 445,00, leaving 1.000,00 − 445,00 = 555,00. ENERGIA's 350,00 + 300,00 = 650,00 exceeds
    // 600,00, giving -50,00, so a negative remainder marks over budget.
    const Case cases[] = {
        {"2024", "ENERGIA", "600,00", "650,00", "-50,00", true, {"JANEIRO|350,00|A", "MARÇO|300,00|C"}},
        // cash-book row of the month before the tithe row of the same month
        {"2024", "DIZIMOS SEDE", "1.000,00", "445,00", "555,00", false,
         {"JANEIRO|25,00|A", "JANEIRO|300,00|A", "MARÇO|120,00|C"}},
        {"2024", "AGUA", "80,00", "80,00", "0,00", false, {"FEVEREIRO|80,00|B"}},
        {"2024", "BAZAR", "0,00", "50,00", "-50,00", true, {"MARÇO|50,00|C"}},
        {"2024", "ALUGUEL RECEBIDO", "100,00", "0,00", "100,00", false, {}},
        {"2024", "LANCHES", "0,00", "15,00", "-15,00", true, {"MARCO|10,00|", "JANEIRO|5,00|A"}},
        {"2024", "dizimos vila nova", "0,00", "80,00", "-80,00", true, {"FEVEREIRO|80,00|B"}},
        {"2023", "ENERGIA", "4.000,00", "999,00", "3.001,00", false, {"DEZEMBRO|999,00|L"}},
        {"", "ENERGIA", "0,00", "0,00", "0,00", false, {}},
    };
    // Letters run A for JANEIRO, B for FEVEREIRO, C for MARÇO and L for DEZEMBRO. The LANCHES row
    // rewritten to MARCO gets no letter and comes first. An unbudgeted account plans 0,00, the
    // name matches regardless of case, 2023 counts only 2023 rows, and an empty year finds
    // nothing.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.ano) + " " + c.conta);
        const AccountBudgetCheck check = accountBudgetCheck(db(), c.ano, c.conta);
        EXPECT_EQ(check.planned.toText(), c.planned);
        EXPECT_EQ(check.executed.toText(), c.executed);
        EXPECT_EQ(check.remaining.toText(), c.remaining);
        EXPECT_EQ(check.overBudget(), c.over);
        EXPECT_EQ(monthRows(check), c.months);
    }
}

TEST_F(BudgetReportsTest, OneCentAboveThePlanIsOverBudgetAndWarnsInFourLines)
{
    // One extra cent takes AGUA from exactly its 80,00 plan to 80,01; an equal amount is not over
    // budget, as the AGUA case above shows.
    entry("2024-06-01", "D", "DINHEIRO", "0,01", "AGUA", "DESPESAS ADMINISTRATIVAS");
    const AccountBudgetCheck check = accountBudgetCheck(db(), "2024", "AGUA");
    EXPECT_TRUE(check.overBudget());
    // The excess appears as the negative remainder -0,01, and the four lines are joined by CRLF.
    EXPECT_EQ(overBudgetWarning("AGUA", check), "Você extrapolou seu orçamento para a conta AGUA. Verificar.\r\n"
                                                "Valor Orçado: R$ 80,00\r\n"
                                                "Valor Executado R$ 80,01\r\n"
                                                "Valor extrapolado R$ -0,01");
}

TEST_F(BudgetReportsTest, OneAccountCheckRaisesOnAnUnreadableAmount)
{
    struct Case {
        const char *breaks, *conta;
    };
    // One unreadable amount in each source the check reads: the plan, the cash book and the
    // tithes.
    const Case cases[] = {
        {"UPDATE TBOrcamento SET valor = 'X' WHERE conta = 'ENERGIA' AND ano = '2024'", "ENERGIA"},
        {"UPDATE TBCaixa SET valor = 'X' WHERE conta = 'ENERGIA' AND mes = 'JANEIRO'", "ENERGIA"},
        {"UPDATE TBDizimos SET valor = 'X' WHERE conta = 'DIZIMOS SEDE' AND mes = 'MARÇO'", "DIZIMOS SEDE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.breaks);
        // Each breakage runs inside a savepoint and is rolled back, so the next case starts again
        // from the fixture's readable amounts.
        exec("SAVEPOINT broken");
        exec(c.breaks);
        EXPECT_THROW(accountBudgetCheck(db(), "2024", c.conta), AppError);
        exec("ROLLBACK TO broken");
        exec("RELEASE broken");
    }
}

} // namespace
