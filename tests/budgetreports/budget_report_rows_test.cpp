/*
 * Compares the printed rows of the annual budget report and of the budget execution report with
 * pages built by hand from the fixture's worked year. annualBudgetRows yields nothing for a year
 * without planned receipts. budgetExecution gathers a year's figures and budgetExecutionRows lays
 * them out, so the totals can also be set against the balance sheet. Each expected row joins the
 * named columns with |, and an unreadable stored amount raises AppError in either report.
 */
#include "BudgetReportsFixture.h"

#include "common/AppError.h"
#include "reports/AnnualBudgetReport.h"
#include "reports/BudgetExecution.h"

namespace {

// Columns read from each row: the name, then the amount.
const QStringList BudgetColumns = {"nomeconta", "NOMEVALOR"};
const QStringList ExecutionColumns = {"Nome", "executado"};

// Expected budget page: three header names, a blank and the year's title, then receipts and
// expenses. Each part is a heading, its items, a blank, its TOTAL and a blank, and the signature
// rows close the page.
QStringList budgetPage(const QStringList &receiptHeading, const QStringList &receipts, const QString &receiptTotal,
                       const QStringList &expenseHeading, const QStringList &expenses, const QString &expenseTotal)
{
    QStringList rows = {"SINODO NORTE|-", "PRESBITERIO LESTE|-", "IGREJA CENTRAL|-", "|-", "ORÇAMENTO ANUAL 2024|-",
                        "|-"};
    rows << receiptHeading << receipts << "|-" << total(receiptTotal) << "|-";
    rows << expenseHeading << expenses << "|-" << total(expenseTotal) << "|-" << "|-"
         << "               MARIA TESOUREIRA|-" << "               Tesoureiro|-";
    return rows;
}

// The same layout for the execution report, with the grouping named under the title and the totals
// fixed at the worked year's 785,00 receipts and 745,00 expenses.
QStringList executionPage(const QString &grouping, const QStringList &receiptHeading, const QStringList &receipts,
                          const QStringList &expenseHeading, const QStringList &expenses)
{
    QStringList rows = {"SINODO NORTE|-", "PRESBITERIO LESTE|-", "IGREJA CENTRAL|-", "|-",
                        "EXECUÇÃO ORÇAMENTÁRIA 2024|-", grouping + "|-", "|-"};
    rows << receiptHeading << receipts << "|-" << total("785,00") << "|-";
    rows << expenseHeading << expenses << "|-" << total("745,00") << "|-" << "|-" << "|-"
         << QString(32, u'_') + "|-" << "MARIA TESOUREIRA|-" << "Tesoureiro|-";
    return rows;
}

const QString AccountTitle = "          C  O  N  T  A|   VALOR R$";

TEST_F(BudgetReportsTest, AnnualBudgetByAccountListsTheYearsPlannedLinesOfEachType)
{
    // ALUGUEL RECEBIDO is listed though nothing was received, the X-typed ESTRANHA and the 2023
    // lines are left out, and 234,5 prints as 234,50. Receipts total 100,00 + 1.000,00 + 234,50 =
    // 1.334,50; expenses total 80,00 + 600,00 + 250,00 = 930,00.
    const auto rows = annualBudgetRows(db(), church(), Grouping::ByAccount, "2024");
    ASSERT_TRUE(rows);
    EXPECT_EQ(lines(*rows, BudgetColumns),
              budgetPage({"CONTAS DE RECEITA|-", AccountTitle},
                         {item("ALUGUEL RECEBIDO", "100,00"), item("DIZIMOS SEDE", "1.000,00"),
                          item("OFERTAS ESPECIAIS", "234,50")},
                         "1.334,50", {"CONTAS DE DESPESA|-", AccountTitle},
                         {item("AGUA", "80,00"), item("ENERGIA", "600,00"), item("MISSOES", "250,00")}, "930,00"));
}

TEST_F(BudgetReportsTest, AnnualBudgetByClassSumsEachClassInClassOrder)
{
    // Classes sum their accounts: RECEITAS DIVERSAS 234,50 + 100,00 = 334,50 and DESPESAS
    // ADMINISTRATIVAS 600,00 + 80,00 = 680,00. MISSOES, without a class, forms an unnamed class
    // listed first.
    const auto rows = annualBudgetRows(db(), church(), Grouping::ByClass, "2024");
    ASSERT_TRUE(rows);
    EXPECT_EQ(lines(*rows, BudgetColumns),
              budgetPage({"ENQUADRAMENTOS DE RECEITA|-", "E N Q U A D R A M E N T O|   VALOR R$"},
                         {item("RECEITAS DIVERSAS", "334,50"), item("RECEITAS ECLESIÁSTICAS", "1.000,00")},
                         "1.334,50",
                         {"ENQUADRAMENTOS DE DESPESA|-", "          E N Q U A D R A M E N T O|   VALOR R$"},
                         {item("", "250,00"), item("DESPESAS ADMINISTRATIVAS", "680,00")}, "930,00"));
}

TEST_F(BudgetReportsTest, AnnualBudgetOfAYearWithoutPlannedReceiptsIsRefusedAndOneWithoutExpensesTotalsZero)
{
    // 2022 gets only an expense and 2021 only a receipt.
    plan("2022", "D", "ENERGIA", "100,00", "DESPESAS ADMINISTRATIVAS");
    plan("2021", "C", "DIZIMOS SEDE", "10,00", "RECEITAS ECLESIÁSTICAS");
    // Without a planned receipt there is no report, whatever the expenses: 2022, 2025 and an empty
    // year are refused for both groupings.
    for (const Grouping g : {Grouping::ByAccount, Grouping::ByClass})
        for (const char *ano : {"2022", "2025", ""})
            EXPECT_FALSE(annualBudgetRows(db(), church(), g, ano)) << ano;
    const QStringList onlyReceipts = lines(*annualBudgetRows(db(), church(), Grouping::ByAccount, "2021"),
                                           BudgetColumns);
    // Six header rows, the receipt heading (2), one item, a blank, the total and a blank put the
    // expense heading at index 12, followed directly by a blank and a zero total.
    EXPECT_EQ(onlyReceipts.mid(12, 6), (QStringList{"CONTAS DE DESPESA|-", AccountTitle, "|-", total("0,00"), "|-",
                                                    "|-"}));
    const QStringList byClass = lines(*annualBudgetRows(db(), church(), Grouping::ByClass, "2021"), BudgetColumns);
    // By class the same count puts the expense heading at 12 and 13, a blank at 14 and the zero
    // total at 15.
    EXPECT_EQ(byClass[15], total("0,00"));
}

TEST_F(BudgetReportsTest, ExecutionByAccountListsTheCashBookGroupsThenTheTithesUnmerged)
{
    // Cash-book receipts come first, grouped by account, then the tithes grouped apart, so DIZIMOS
    // SEDE appears twice: 25,00 and 300,00 + 120,00 = 420,00. Receipts total 50 + 25 + 200 + 10 +
    // 420 + 80 = 785,00 and expenses 80 + 650 + 15 = 745,00, without the DEP row or the 2023 rows.
    const BudgetExecution e = budgetExecution(db(), Grouping::ByAccount, "2024");
    EXPECT_EQ(lines(budgetExecutionRows(church(), Grouping::ByAccount, "2024", e), ExecutionColumns),
              executionPage("POR CONTA", {"CONTA DE RECEITA|-", AccountTitle},
                            {item("BAZAR", "50,00"), item("DIZIMOS SEDE", "25,00"), item("OFERTAS ESPECIAIS", "200,00"),
                             item("ANIVERSARIANTES", "10,00"), item("DIZIMOS SEDE", "420,00"),
                             item("DIZIMOS VILA NOVA", "80,00")},
                            {"CONTA DE DESPESA|-", AccountTitle},
                            {item("AGUA", "80,00"), item("ENERGIA", "650,00"), item("LANCHES", "15,00")}));
}

TEST_F(BudgetReportsTest, ExecutionByClassGroupsEachSourceByItsClass)
{
    // Each source keeps its own class groups. Cash book: RECEITAS DIVERSAS 200,00 + 50,00 =
    // 250,00. Tithes: OFERTAS 10,00 and RECEITAS ECLESIÁSTICAS 300,00 + 120,00 + 80,00 = 500,00.
    // Expenses: CAUSAS LOCAIS 5,00 + 10,00 and DESPESAS ADMINISTRATIVAS 80,00 + 650,00.
    const BudgetExecution e = budgetExecution(db(), Grouping::ByClass, "2024");
    const QString classTitle = "          ENQUADRAMENTO|   VALOR R$";
    EXPECT_EQ(lines(budgetExecutionRows(church(), Grouping::ByClass, "2024", e), ExecutionColumns),
              executionPage("POR ENQUADRAMENTO CONTÁBIL", {"ENQUADRAMENTO DE RECEITA|-", classTitle},
                            {item("RECEITAS DIVERSAS", "250,00"), item("RECEITAS ECLESIÁSTICAS", "25,00"),
                             item("OFERTAS", "10,00"), item("RECEITAS ECLESIÁSTICAS", "500,00")},
                            {"ENQUADRAMENTO DE DESPESA|-", classTitle},
                            {item("CAUSAS LOCAIS", "15,00"), item("DESPESAS ADMINISTRATIVAS", "730,00")}));
}

TEST_F(BudgetReportsTest, ExecutionTotalsAreTheYearsBalanceSheetTotals)
{
    // The balance sheet over the whole of 2024 is the reference for the execution totals.
    const auto sheet = balanceSheet(db(), church(), {Grouping::ByAccount, {2024, 1, 1}, {2024, 12, 31}, "2024", {}});
    ASSERT_TRUE(sheet);
    for (const Grouping g : {Grouping::ByAccount, Grouping::ByClass}) {
        const BudgetExecution e = budgetExecution(db(), g, "2024");
        // Both groupings must reach the balance sheet's totals, whatever rows they print.
        EXPECT_EQ(e.totalReceipts, sheet->figures.entradas);
        EXPECT_EQ(e.totalExpenses, sheet->figures.saidas);
    }
}

TEST_F(BudgetReportsTest, ExecutionOfAYearWithoutMovementPrintsItsHeadingsAndZeroTotals)
{
    // A year with no movement, and an empty year text, still print the full page.
    for (const QString ano : {"2030", ""}) {
        const BudgetExecution e = budgetExecution(db(), Grouping::ByAccount, ano);
        const QStringList rows = lines(budgetExecutionRows(church(), Grouping::ByAccount, ano, e), ExecutionColumns);
        // Seven header rows, then each side's heading (2), blank, total and blank, then two more
        // blanks, the underline, name and title: 22 rows, with the totals at 10 and 15.
        EXPECT_EQ(rows.size(), 22);
        EXPECT_EQ(rows[4], "EXECUÇÃO ORÇAMENTÁRIA " + ano + "|-");
        EXPECT_EQ(rows[10], total("0,00"));
        EXPECT_EQ(rows[15], total("0,00"));
    }
}

// An unreadable stored amount stops the report, on either side of either report.
TEST_F(BudgetReportsTest, AnUnreadableStoredAmountRaisesInEveryReport)
{
    struct Case {
        const char *breaks;
        bool budgetReport;
    };
    // Either side of each report: a letter and an empty planned amount, a cash-book amount with
    // two commas, and letters in a tithe.
    const Case cases[] = {
        {"UPDATE TBOrcamento SET valor = 'X' WHERE conta = 'MISSOES'", true},
        {"UPDATE TBOrcamento SET valor = '' WHERE conta = 'OFERTAS ESPECIAIS' AND ano = '2024'", true},
        {"UPDATE TBCaixa SET valor = '12,3,4' WHERE conta = 'AGUA'", false},
        {"UPDATE TBDizimos SET valor = 'abc' WHERE conta = 'DIZIMOS VILA NOVA'", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.breaks);
        // Each breakage runs in a savepoint and is rolled back, so every case starts from the
        // fixture's amounts.
        exec("SAVEPOINT broken");
        exec(c.breaks);
        for (const Grouping g : {Grouping::ByAccount, Grouping::ByClass}) {
            if (c.budgetReport)
                EXPECT_THROW(annualBudgetRows(db(), church(), g, "2024"), AppError);
            else
                EXPECT_THROW(budgetExecution(db(), g, "2024"), AppError);
        }
        exec("ROLLBACK TO broken");
        exec("RELEASE broken");
    }
}

} // namespace
