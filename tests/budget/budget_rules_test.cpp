/*
 * Tests the budget rules apart from the window: the order and focus of checkEntry's refusals, the
 * amount texts for storing, showing and sorting, totals kept in integer centavos with their
 * refusal past the largest figure, and the lookups of accounts and lines. Only the last test uses
 * the budget fixture and its database; the others call the rule functions directly.
 */
#include "BudgetFixture.h"

#include "budget/BudgetRecords.h"
#include "budget/BudgetRules.h"
#include "common/AppError.h"
#include "common/MoneyBox.h"
#include "support/QtPrinters.h"

using namespace budget;
using budgettest::BudgetTest;

namespace {

TEST(BudgetEntryChecks, RefuseInTheOrderTheUserIsToldOfThem)
{
    const QString cat = QStringLiteral("DIZIMOS");
    struct Case {
        BudgetEntry entry;
        std::optional<QString> message; // none: accepted
        EntryField focus;
    };
    const QList<Case> cases = {
        {{"", "", "", ""}, Messages::NoYear, EntryField::Year},
        {{"24", "DIZIMOS SEDE", cat, "1,00"}, Messages::NoYear, EntryField::Year},
        {{"20245", "DIZIMOS SEDE", cat, "1,00"}, Messages::NoYear, EntryField::Year},
        {{"2,24", "DIZIMOS SEDE", cat, "1,00"}, Messages::NoYear, EntryField::Year},
        {{"2026", "", "", "1,00"}, Messages::NoAccount, EntryField::Account},
        {{"2026", "DIZIMO SEDE", "", ""}, Messages::TypedAccount, EntryField::Account},
        {{"2026", "DIZIMOS SEDE", cat, ""}, Messages::NoAmount, EntryField::Amount},
        {{"2026", "DIZIMOS SEDE", cat, "12a"}, Messages::NoAmount, EntryField::Amount},
        {{"2026", "DIZIMOS SEDE", cat, "1,234"}, Messages::NoAmount, EntryField::Amount},
        {{"2026", "DIZIMOS SEDE", cat, "-5,00"}, Messages::NoAmount, EntryField::Amount},
        {{"2026", "DIZIMOS SEDE", cat, ","}, Messages::NoAmount, EntryField::Amount},
        {{"2026", "DIZIMOS SEDE", cat, "2.400.001.000,00"}, beyondLargestNotice(Money::fromCentavos(99'999'999'999)),
         EntryField::Amount},
        {{"2026", "DIZIMOS SEDE", cat, "999.999.999,99"}, std::nullopt, EntryField::Year},
        {{"2026", "DIZIMOS SEDE", cat, "0,00"}, std::nullopt, EntryField::Year},
        {{"2026", "DIZIMOS SEDE", cat, "1.234,56"}, std::nullopt, EntryField::Year},
        {{"2026", "D'ÁGUA", cat, "12"}, std::nullopt, EntryField::Year},
    };
    for (const Case &c : cases) {
        const auto refusal = checkEntry(c.entry);
        const std::string label = (c.entry.ano + "/" + c.entry.conta + "/" + c.entry.valor).toStdString();
        ASSERT_EQ(refusal.has_value(), c.message.has_value()) << label;
        if (refusal) {
            EXPECT_EQ(refusal->message, *c.message) << label;
            EXPECT_EQ(refusal->focus, c.focus) << label;
        }
    }
    // A bare amount gets decimals and thousands dots: "1234,5" becomes "1.234,50".
    EXPECT_EQ(storedAmount(QStringLiteral("12")), QStringLiteral("12,00"));
    EXPECT_EQ(storedAmount(QStringLiteral("1234,5")), QStringLiteral("1.234,50"));
}

// Builds a line with only type and amount set, all budgetTotals needs here.
OrcamentoRow planned(const char *tipo, const char *valor)
{
    OrcamentoRow row;
    row.tipo = QString::fromUtf8(tipo);
    row.valor = QString::fromUtf8(valor);
    return row;
}

TEST(BudgetTotalsInCentavos, ReceiptsExpensesAndTheirDifference)
{
    // Summed as doubles, 0,10 + 0,20 is a hair above 0,30 and the difference prints "-0,00".
    BudgetTotals t = budgetTotals({planned("C", "0,30"), planned("D", "0,10"), planned("D", "0,20")});
    EXPECT_EQ(t.diferenca().toText(), QStringLiteral("0,00"));
    EXPECT_FALSE(t.diferenca().isNegative());

    // Types X and empty count in neither total, so the difference is 1.000,00 - 1.500,50 =
    // -500,50.
    t = budgetTotals({planned("C", "1.000,00"), planned("D", "1.500,50"), planned("X", "99,00"), planned("", "1,00")});
    EXPECT_EQ(t.receitas.toText(), QStringLiteral("1.000,00"));
    EXPECT_EQ(t.despesas.toText(), QStringLiteral("1.500,50"));
    EXPECT_EQ(t.diferenca().toText(), QStringLiteral("-500,50"));
    // Amounts without thousands dots are read too.
    t = budgetTotals({planned("C", "1500,50"), planned("D", "1.000,00")});
    EXPECT_EQ(t.diferenca().toText(), QStringLiteral("500,50"));
    // Beyond what a double holds to the centavo.
    t = budgetTotals({planned("C", "90.000.000.000.000,01"), planned("C", "0,02")});
    EXPECT_EQ(t.receitas.toText(), QStringLiteral("90.000.000.000.000,03"));

    // An amount that cannot be read throws rather than counting as zero.
    EXPECT_THROW(budgetTotals({planned("C", "1,00"), planned("D", "abc")}), AppError);
}

// Totals past the integer centavos are refused as the statements refuse such a balance, never wrapped
// round to a figure of the other sign.
TEST(BudgetTotalsInCentavos, TotalsPastTheLargestFigureAreRefusedAsTheStatementsRefuseThem)
{
    // Each line is 9e14 reais, 9e16 centavos: 110 of them make 9.9e18, past the 64-bit limit of
    // about 9.22e18, while 100 make 9e18 and fit.
    const char *large = "900.000.000.000.000,00";
    const char *negative = "-900.000.000.000.000,00";
    struct Case {
        const char *what;
        int receipts; // lines of `large`
        int expenses;
        bool negativeExpense; // the expenses stored as "-" + large
    } const cases[] = {
        {"receipts", 110, 0, false},
        {"expenses", 0, 110, false},
        {"difference", 100, 10, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QList<OrcamentoRow> lines;
        for (int i = 0; i < c.receipts; ++i)
            lines << planned("C", large);
        for (int i = 0; i < c.expenses; ++i)
            lines << planned("D", c.negativeExpense ? negative : large);
        try {
            const BudgetTotals totals = budgetTotals(lines);
            (void)totals.diferenca();
            ADD_FAILURE() << "no refusal";
        } catch (const AppError &e) {
            EXPECT_EQ(e.number(), 6);
        }
    }
    // Just within the largest figure the totals stand.
    QList<OrcamentoRow> lines;
    for (int i = 0; i < 100; ++i)
        lines << planned("C", large);
    // 100 lines make 9e18 centavos, within the limit, and the difference shows in full.
    EXPECT_EQ(budgetTotals(lines).diferenca().toText(), QStringLiteral("90.000.000.000.000.000,00"));
}

TEST(BudgetAmountOrder, SortKeysFollowTheAmounts)
{
    const QStringList ascending = {"-10,00", "-9,00", "0,00", "9,00", "10,00", "100,00", "1.234,56"};
    for (qsizetype i = 1; i < ascending.size(); ++i)
        EXPECT_LT(amountSortKey(ascending[i - 1]), amountSortKey(ascending[i])) << ascending[i].toStdString();
    // Text that is no amount sorts before every amount, negatives included.
    EXPECT_LT(amountSortKey(QStringLiteral("abc")), amountSortKey(QStringLiteral("-10,00")));
    EXPECT_EQ(shownAmount(QStringLiteral("1234,5")), QStringLiteral("1.234,50"));
    // Such text is shown as stored.
    EXPECT_EQ(shownAmount(QStringLiteral("abc")), QStringLiteral("abc"));
}

TEST_F(BudgetTest, LookupFindsTheAccountByItsExactNameAndTheLinesOfAYear)
{
    // A second account of the same name, with another class, vinculo and ID.
    addAccount(QStringLiteral("DIZIMOS SEDE"), "C", QStringLiteral("OUTRA CLASSE"), "DIZIMOS", "D", "CONGREGAÇÃO A");
    Connection &c = db();
    const auto found = LoadContaIndividual(c, QStringLiteral("DIZIMOS SEDE"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->subconta, QStringLiteral("OUTRA CLASSE")) << "the last of two same-named accounts wins";
    EXPECT_EQ(found->vinculo, QStringLiteral("CONGREGAÇÃO A"));
    EXPECT_EQ(found->ID, QStringLiteral("D"));
    // The match is exact: a lower-case name and an empty name find nothing.
    EXPECT_FALSE(LoadContaIndividual(c, QStringLiteral("dizimos sede")));
    EXPECT_FALSE(LoadContaIndividual(c, QString()));

    addLine(QStringLiteral("ÁGUA SEDE"), "2026", "D", "5,00");
    addLine(QStringLiteral("OFERTAS SEDE"), "2026", "C", "3,00");
    addLine(QStringLiteral("DIZIMOS SEDE"), "2026", "C", "4,00");
    addLine(QStringLiteral("DIZIMOS SEDE"), "2025", "C", "7,00");
    QStringList names;
    for (const OrcamentoRow &row : budgetOfYear(c, QStringLiteral("2026")))
        names << row.conta;
    // The year's lines come ordered by name with Á after O, unlike the list's collated header
    // sort, and the 2025 line is left out.
    EXPECT_EQ(names, (QStringList{"DIZIMOS SEDE", "OFERTAS SEDE", "ÁGUA SEDE"}));
    const qint64 own = line("2025", "DIZIMOS SEDE").integer("Codigo");
    EXPECT_EQ(budgetLineOf(c, "2025", "DIZIMOS SEDE")->valor, QStringLiteral("7,00"));
    // Passing the line's own Codigo excludes it from the duplicate search.
    EXPECT_FALSE(budgetLineOf(c, "2025", "DIZIMOS SEDE", own)) << "a line is no duplicate of itself";
}

} // namespace
