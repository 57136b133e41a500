/*
 * Builds January 2024 for a church with a head church and one congregation, written out of date
 * order, with rows on the opening day, just before it and in February. The trial balance, balance
 * sheet and cash-book report are then checked row by row as column values joined by '|'. Further
 * tests cover refused periods, the D and C marks, name spellings the collation treats as equal,
 * months of transfers only, unreadable amounts and a church with no city or state.
 */
#include "ReportsFixture.h"

namespace {

// lines joins these columns of each report row, in this order, with '|'.
const QStringList BalanceColumns = {"subconta", "valor"};
const QStringList CashColumns = {"Data", "Conta", "Histórico", "Valor", "Tipo", "Origem"};

// January 2024 of a church with a head church and one congregation, written out of date order.
class StatementsTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        setOpening("1.000,00", "600,00", "400,00", "2023-12-31");
        entry("2024-01-31", "D", "BANCO", "30,00", "AGUA", "DESPESAS ADMINISTRATIVAS", "CONTA DE ÁGUA");
        // This 5,00 on the opening date counts before January, so January opens at 1.005,00 rather
        // than 1.000,00.
        entry("2023-12-31", "C", "DINHEIRO", "5,00", "OFERTAS ESPECIAIS", "RECEITAS DIVERSAS", "NO DIA DO SALDO");
        tithe("2024-01-14", "BANCO", "80,00", "DIZIMOS VILA NOVA", "VILA NOVA");
        tithe("2024-01-07", "DINHEIRO", "300,00", "DIZIMOS SEDE");
        entry("2024-01-14", "C", "BANCO", "200,00", "OFERTAS ESPECIAIS", "RECEITAS DIVERSAS", "OFERTA DE NATAL");
        tithe("2024-01-07", "DINHEIRO", "120,00", "DIZIMOS SEDE");
        entry("2024-01-12", "C", "DINHEIRO", "25,00", "DIZIMOS SEDE", "RECEITAS ECLESIÁSTICAS", "DÍZIMO EM ENVELOPE");
        entry("2024-01-15", "D", "DINHEIRO", "50,00", "ENERGIA", "DESPESAS ADMINISTRATIVAS", "CONTA DE LUZ");
        entry("2024-01-20", "DEP", "DINHEIRO", "100,00", "DEPÓSITO", "", "DEPÓSITO NO BANCO");
        // Outside January, this row is the only February movement for the February tests.
        entry("2024-02-01", "D", "DINHEIRO", "999,00", "ENERGIA", "DESPESAS ADMINISTRATIVAS", "FEVEREIRO");
        tithe("2023-12-30", "DINHEIRO", "777,00", "DIZIMOS SEDE"); // before the opening date: never counted
    }
    // January 2024 requested with the given grouping.
    TrialBalanceRequest january(Grouping g = Grouping::ByAccount)
    {
        return {g, "JANEIRO", "2024", {2024, 1, 1}, {2024, 1, 31}};
    }
    // The rows of a balance table from its title to its signature, the sections given.
    static QStringList balanceTable(const QString &title, const QString &columnTitle, const QStringList &receipts,
                                    const QStringList &expenses, int blanksBeforeExpenses)
    {
        // The totals are fixed: receipts 300 + 120 + 80 tithes plus 200 + 25 entries = 725,00,
        // expenses 30 + 50 = 80,00, result 645,00, and 1.005,00 + 645,00 = 1.650,00; the 100,00
        // DEP counts in neither. This helper therefore fits only the January data of SetUp.
        QStringList rows = {"SINODO NORTE|-", "PRESBITERIO LESTE|-", "IGREJA CENTRAL|-", "|-", title + "|-", "|-",
                            "RECEITAS|-", columnTitle + "|   R$"};
        rows << receipts << "|-" << "                              TOTAL RECEITAS|725,00";
        for (int i = 0; i < blanksBeforeExpenses; ++i)
            rows << "|-";
        rows << "DESPESAS|-" << columnTitle + "|   R$";
        rows << expenses;
        rows << "|-" << "                              TOTAL DESPESAS|80,00" << "|-"
             << "                         SALDO ANTERIOR|1.005,00" << "                         RESULTADO|645,00"
             << "                         SALDO ATUAL|1.650,00" << "|-" << "|-" << "31/01/2024|-" << "|-" << "|-"
             << QString(32, u'_') + "|-" << "MARIA TESOUREIRA|-" << "Tesoureiro|-";
        return rows;
    }
    static QString item(const QString &name, const QString &amount)
    {
        // Ten spaces pad both the name and the amount, as the report rows print them.
        return QString(10, u' ') + name + u'|' + QString(10, u' ') + amount;
    }
    QStringList byAccountReceipts()
    {
        // DIZIMOS SEDE appears twice: 25,00 from the cash-book entry and 420,00 = 300,00 + 120,00
        // from the tithes, since entries and tithes stay on separate lines.
        return {item("DIZIMOS SEDE", "25,00"), item("DIZIMOS SEDE", "420,00"), item("DIZIMOS VILA NOVA", "80,00"),
                item("OFERTAS ESPECIAIS", "200,00")};
    }
    QStringList byAccountExpenses() { return {item("AGUA", "30,00"), item("ENERGIA", "50,00")}; }
};

TEST_F(StatementsTest, TrialBalanceByAccountListsTheMonthsAccountsInNameOrderWithItsBalances)
{
    const auto s = trialBalance(db(), church(), january());
    ASSERT_TRUE(s);
    EXPECT_EQ(lines(s->rows, BalanceColumns),
              balanceTable("BALANCETE DE JANEIRO DE 2024", "     CONTA", byAccountReceipts(), byAccountExpenses(), 1));
}

TEST_F(StatementsTest, TrialBalanceByClassGivesTheSameTotalsAndKeepsEntriesAndTithesApart)
{
    const auto s = trialBalance(db(), church(), january(Grouping::ByClass));
    ASSERT_TRUE(s);
    // RECEITAS ECLESIÁSTICAS is likewise split: 25,00 from the entry and 500,00 = 300 + 120 + 80
    // from the tithes.
    EXPECT_EQ(lines(s->rows, BalanceColumns),
              balanceTable("BALANCETE DE JANEIRO DE 2024", "     ENQUADRAMENTO CONTÁBIL",
                           {item("RECEITAS DIVERSAS", "200,00"), item("RECEITAS ECLESIÁSTICAS", "25,00"),
                            item("RECEITAS ECLESIÁSTICAS", "500,00")},
                           {item("DESPESAS ADMINISTRATIVAS", "80,00")}, 1));
}

TEST_F(StatementsTest, BalanceSheetOfThePeriodHasItsYearTitleAndTwoBlanksBeforeTheExpenses)
{
    const auto s = balanceSheet(db(), church(),
                                {Grouping::ByAccount, {2024, 1, 1}, {2024, 1, 31}, "2024", QDate(2024, 1, 31)});
    ASSERT_TRUE(s);
    EXPECT_EQ(lines(s->rows, BalanceColumns),
              balanceTable("BALANÇO DE 2024", "     CONTA", byAccountReceipts(), byAccountExpenses(), 2));
}

TEST_F(StatementsTest, CashBookReportListsTheMonthInDateOrderWithItsBalancesAndAnalysis)
{
    // In the expected rows the two Jan 7 tithes become one 420,00 line. Analysis: cash in 300 +
    // 120 + 25 = 445,00, cash out 50,00 (the DEP is not counted), bank in 80 + 200 = 280,00, bank
    // out 30,00.
    const auto s = cashBookReport(db(), church(), {"JANEIRO", "2024", {2024, 1, 1}, {2024, 1, 31}});
    ASSERT_TRUE(s);
    const QString b24(24, u' '), b14(14, u' ');
    const QStringList expected = {
        "-|-|-|-|-|-",
        "2024-01-07|DIZIMOS SEDE|DIZIMOS SEDE|420,00|C|DINHEIRO",
        "2024-01-12|DIZIMOS SEDE|DÍZIMO EM ENVELOPE|25,00|C|DINHEIRO",
        "2024-01-14|OFERTAS ESPECIAIS|OFERTA DE NATAL|200,00|C|BANCO", // a day's entries before its tithes
        "2024-01-14|DIZIMOS VILA NOVA|DIZIMOS VILA NOVA|80,00|C|BANCO",
        "2024-01-15|ENERGIA|CONTA DE LUZ|50,00|D|DINHEIRO",
        "2024-01-20|DEPÓSITO|DEPÓSITO NO BANCO|100,00|DEP|DINHEIRO",
        "2024-01-31|AGUA|CONTA DE ÁGUA|30,00|D|BANCO",
        "-||-|-|-|-",
        "-|-|" + b24 + "SALDO ANTERIOR|1.005,00|C|-",
        "-|-|" + b24 + "RESULTADO|645,00|C|-",
        "-|-|" + b24 + "SALDO ATUAL|1.650,00|C|-",
        "-||-|-|-|-", "-||-|-|-|-", "-||-|-|-|-",
        "-|-|" + b14 + "ANALÍTICO|-|-|-",
        "-|-|" + b14 + "ENTRADAS EM DINHEIRO|445,00|C|-",
        "-|-|" + b14 + "SAÍDAS EM DINHEIRO|50,00|D|-",
        "-|-|" + b14 + "ENTRADAS EM BANCO|280,00|C|-",
        "-|-|" + b14 + "SAÍDAS EM BANCO|30,00|D|-",
        "-||-|-|-|-",
        "-|CAMPINAS (SP), 31/01/2024 .|-|-|-|-",
        "-||-|-|-|-", "-||-|-|-|-", "-||-|-|-|-", // room to sign: no rule under the place and date
        "-|MARIA TESOUREIRA|-|-|-|-",
        "-|Tesoureiro|-|-|-|-",
    };
    EXPECT_EQ(lines(s->rows, CashColumns), expected);
    // The first row also carries the church heading fields and the period title.
    EXPECT_EQ(lines(s->rows.mid(0, 1), {"Sinodo", "Presbiterio", "Igreja", "Periodo"}),
              QStringList{"SINODO NORTE|PRESBITERIO LESTE|IGREJA CENTRAL|LIVRO CAIXA JANEIRO DE 2024"});
}

TEST_F(StatementsTest, BalanceMarksAreDForANegativeAmountOnly)
{
    // February: one payment of 999,00 against 1.650,00.
    const auto feb = cashBookReport(db(), church(), {"FEVEREIRO", "2024", {2024, 2, 1}, {2024, 2, 29}});
    ASSERT_TRUE(feb);
    const QStringList rows = lines(feb->rows, {"Histórico", "Valor", "Tipo"});
    EXPECT_TRUE(rows.contains(QString(24, u' ') + "RESULTADO|-999,00|D"));
    EXPECT_TRUE(rows.contains(QString(24, u' ') + "SALDO ATUAL|651,00|C"));
    exec("UPDATE TBCaixa SET valor = '1.650,50' WHERE Historico = 'FEVEREIRO'");
    const auto negative = cashBookReport(db(), church(), {"FEVEREIRO", "2024", {2024, 2, 1}, {2024, 2, 29}});
    EXPECT_TRUE(lines(negative->rows, {"Histórico", "Valor", "Tipo"}).contains(QString(24, u' ') + "SALDO ATUAL|-0,50|D"));
}

TEST_F(StatementsTest, PeriodsWithNothingToPrintAreRefused)
{
    // Nothing at all in March; a balance sheet of February has expenses but no receipt; an inverted period.
    EXPECT_FALSE(trialBalance(db(), church(), {Grouping::ByAccount, "MARÇO", "2024", {2024, 3, 1}, {2024, 3, 31}}));
    EXPECT_FALSE(cashBookReport(db(), church(), {"MARÇO", "2024", {2024, 3, 1}, {2024, 3, 31}}));
    // The February balance sheet is refused for lack of receipts, although the February trial
    // balance below is printed.
    EXPECT_FALSE(balanceSheet(db(), church(), {Grouping::ByAccount, {2024, 2, 1}, {2024, 2, 29}, "2024", {}}));
    EXPECT_FALSE(balanceSheet(db(), church(), {Grouping::ByAccount, {2024, 1, 31}, {2024, 1, 1}, "2024", {}}));
    EXPECT_FALSE(trialBalance(db(), church(), {Grouping::ByAccount, "JANEIRO", "2024", {2024, 1, 31}, {2024, 1, 1}}));
    EXPECT_FALSE(cashBookReport(db(), church(), {"JANEIRO", "2024", {2024, 1, 31}, {2024, 1, 1}}));
    // A month of payments only still gets its trial balance, with an empty receipts section.
    const auto feb = trialBalance(db(), church(), {Grouping::ByAccount, "FEVEREIRO", "2024", {2024, 2, 1}, {2024, 2, 29}});
    ASSERT_TRUE(feb);
    const QStringList rows = lines(feb->rows, BalanceColumns);
    // Rows 7 to 10 are the receipt column title, a blank, a 0,00 receipts total and a blank, with
    // no account line between.
    EXPECT_EQ(rows.mid(7, 4), (QStringList{"     CONTA|   R$", "|-", QString(30, u' ') + "TOTAL RECEITAS|0,00", "|-"}));
    EXPECT_TRUE(rows.contains(QString(25, u' ') + "RESULTADO|-999,00"));
}

TEST_F(StatementsTest, SpellingsOfOneNameThatTheCollationHoldsEqualAreOneLineUnderTheFirstStored)
{
    // "Energia" joins the 50,00 in the SetUp row's spelling ENERGIA, with the 3,00: 50 + 7 + 3 =
    // 60,00. ENERGÍA stays its own 4,00 line, and "dizimos sede" lifts the tithes to 421,00.
    entry("2024-01-16", "D", "DINHEIRO", "7,00", "Energia", "despesas administrativas", "LUZ");
    entry("2024-01-17", "D", "BANCO", "3,00", "ENERGIA", "DESPESAS ADMINISTRATIVAS", "LUZ");
    entry("2024-01-18", "D", "BANCO", "4,00", "ENERGÍA", "DESPESAS ADMINISTRATIVAS", "LUZ"); // an accent differs
    tithe("2024-01-21", "DINHEIRO", "1,00", "dizimos sede");
    const auto byAccount = trialBalance(db(), church(), january());
    ASSERT_TRUE(byAccount);
    const QStringList rows = lines(byAccount->rows, BalanceColumns);
    EXPECT_EQ(rows.mid(8, 4), (QStringList{item("DIZIMOS SEDE", "25,00"), item("DIZIMOS SEDE", "421,00"),
                                            item("DIZIMOS VILA NOVA", "80,00"), item("OFERTAS ESPECIAIS", "200,00")}));
    // With four receipt lines at 8 to 11, the expense lines start at row 17.
    EXPECT_EQ(rows.mid(17, 3),
              (QStringList{item("AGUA", "30,00"), item("ENERGIA", "60,00"), item("ENERGÍA", "4,00")}));
    const auto byClass = trialBalance(db(), church(), january(Grouping::ByClass));
    ASSERT_TRUE(byClass);
    // By class the accent does not split: 80 + 7 + 3 + 4 = 94,00.
    EXPECT_TRUE(lines(byClass->rows, BalanceColumns).contains(item("DESPESAS ADMINISTRATIVAS", "94,00")));
}

TEST_F(StatementsTest, AMonthOfTransfersOnlyPrintsEmptySectionsAndKeepsTheBalance)
{
    // A single SAQ in March makes the month printable, unlike the empty March refused above, yet
    // it moves no total, so 651,00 carries through.
    entry("2024-03-05", "SAQ", "BANCO", "40,00", "SAQUE", "", "SAQUE");
    const auto s = trialBalance(db(), church(), {Grouping::ByAccount, "MARÇO", "2024", {2024, 3, 1}, {2024, 3, 31}});
    ASSERT_TRUE(s);
    const QStringList rows = lines(s->rows, BalanceColumns);
    EXPECT_TRUE(rows.contains(QString(30, u' ') + "TOTAL RECEITAS|0,00"));
    EXPECT_TRUE(rows.contains(QString(30, u' ') + "TOTAL DESPESAS|0,00"));
    EXPECT_TRUE(rows.contains(QString(25, u' ') + "SALDO ANTERIOR|651,00"));
    EXPECT_TRUE(rows.contains(QString(25, u' ') + "SALDO ATUAL|651,00"));
}

TEST_F(StatementsTest, AnUnreadableAmountInThePeriodRaisesInEveryStatement)
{
    // "doze" is not an amount; each statement throws instead of leaving the row out.
    entry("2024-01-16", "C", "DINHEIRO", "doze", "OFERTAS ESPECIAIS", "RECEITAS DIVERSAS");
    EXPECT_THROW(trialBalance(db(), church(), january()), std::exception);
    EXPECT_THROW(cashBookReport(db(), church(), {"JANEIRO", "2024", {2024, 1, 1}, {2024, 1, 31}}), std::exception);
    EXPECT_THROW(balanceSheet(db(), church(), {Grouping::ByAccount, {2024, 1, 1}, {2024, 1, 31}, "2024", {}}),
                 std::exception);
}

TEST_F(StatementsTest, AChurchWithoutCityOrStateStillPrintsThePlaceAndDateLine)
{
    StatementChurch c = church();
    c.cidade.clear();
    c.uf.clear();
    const auto s = cashBookReport(db(), c, {"JANEIRO", "2024", {2024, 1, 1}, {2024, 1, 31}});
    ASSERT_TRUE(s);
    // With empty city and state the line keeps its parentheses and comma around nothing.
    EXPECT_TRUE(lines(s->rows, {"Conta"}).contains(" (), 31/01/2024 ."));
}

} // namespace
