/*
 * Checks periodFigures and periodBalanceAtEndOf against balances worked by hand: opening amount,
 * result and current balance for periods before, across and after the opening date, inverted and
 * empty periods, the first and last day of a period, transfers, tithes of any origin, several
 * opening rows and unreadable amounts. One test cross-checks every day of a quarter against
 * cashBookBalances. Amounts are compared as Money's text, so expectations read as printed, with
 * '.' for thousands and ',' for decimals.
 */
#include "ReportsFixture.h"

#include "cashbook/CashBookBalances.h"
#include "common/AppError.h"

namespace {

QString text(const Money &m)
{
    return m.toText();
}

TEST_F(ReportsTest, WorkedExampleGivesTheFiguresOfJanuaryFebruaryAndOfABalanceSheetFromFebruary)
{
    workedExample();
    struct Case {
        QDate from, to;
        const char *anterior, *resultado, *atual;
    };
    // January: 1.000,00 + 450,00 = 1.450,00; February: 1.450,00 - 80,00 = 1.370,00; February to
    // December gives the same, as March shows no movement.
    const Case cases[] = {
        {{2024, 1, 1}, {2024, 1, 31}, "1.000,00", "450,00", "1.450,00"},
        {{2024, 2, 1}, {2024, 2, 29}, "1.450,00", "-80,00", "1.370,00"},
        {{2024, 2, 1}, {2024, 12, 31}, "1.450,00", "-80,00", "1.370,00"},
        // A period starting on or before the opening date: the opening amount alone before it.
        {{2023, 12, 1}, {2023, 12, 31}, "1.000,00", "0,00", "1.000,00"},
        {{2023, 11, 1}, {2024, 1, 31}, "1.000,00", "450,00", "1.450,00"},
        // A start after the end holds no movement: never an inverted sum.
        {{2024, 1, 31}, {2024, 1, 1}, "1.450,00", "0,00", "1.450,00"},
        // A month with no movement.
        {{2024, 3, 1}, {2024, 3, 31}, "1.370,00", "0,00", "1.370,00"},
    };
    for (const Case &c : cases) {
        const PeriodFigures f = periodFigures(db(), c.from, c.to);
        const std::string where = c.from.toString(Qt::ISODate).toStdString() + " to " + c.to.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(text(f.saldoAnterior), c.anterior) << where;
        EXPECT_EQ(text(f.resultado), c.resultado) << where;
        EXPECT_EQ(text(f.saldoAtual), c.atual) << where;
    }
}

TEST_F(ReportsTest, ABalanceCountsTheOpeningDayAndTheLastDayOfEachPeriodOnce)
{
    // Trace: Jan 30 is before the opening date, so 100,00; Jan 31 counts the entry on that date,
    // 101,00; Feb 1 adds 2,00 to 103,00; Feb 29 adds the 4,00 tithe to 107,00; Mar 1 adds 16,00
    // and takes 8,00 to 115,00.
    setOpening("100,00", "100,00", "0,00", "2016-01-31");
    entry("2016-01-31", "C", "DINHEIRO", "1,00", "A", "X");   // on the opening date
    entry("2016-02-01", "C", "DINHEIRO", "2,00", "A", "X");   // first day of February
    tithe("2016-02-29", "BANCO", "4,00", "DIZIMOS SEDE");     // leap day
    entry("2016-03-01", "D", "BANCO", "8,00", "B", "Y");      // first day of March
    entry("2016-03-01T10:30:00", "C", "BANCO", "16,00", "A", "X"); // a stored time does not move the day
    struct Case {
        QDate day;
        const char *balance;
    };
    const Case cases[] = {{{2016, 1, 30}, "100,00"}, {{2016, 1, 31}, "101,00"}, {{2016, 2, 1}, "103,00"},
                          {{2016, 2, 28}, "103,00"}, {{2016, 2, 29}, "107,00"}, {{2016, 3, 1}, "115,00"}};
    for (const Case &c : cases)
        EXPECT_EQ(text(periodBalanceAtEndOf(c.day)), c.balance) << c.day.toString(Qt::ISODate).toStdString();

    // February opens at the 101,00 of January 31, takes in 2,00 + 4,00 = 6,00 and ends at 107,00.
    const PeriodFigures february = periodFigures(db(), {2016, 2, 1}, {2016, 2, 29});
    EXPECT_EQ(text(february.saldoAnterior), "101,00");
    EXPECT_EQ(text(february.entradas), "6,00");
    EXPECT_EQ(text(february.saldoAtual), "107,00");
}

TEST_F(ReportsTest, TransfersChangeNoFigureAndATitheCountsWhateverItsOrigin)
{
    setOpening("10,00", "10,00", "0,00", "2024-01-01");
    // DEP and SAQ move money between cash and bank, so the result is only the tithes, 3,00 + 2,00
    // = 5,00, and the balance is 10,00 + 5,00.
    entry("2024-01-02", "DEP", "DINHEIRO", "5,00", "D", "");
    entry("2024-01-03", "SAQ", "BANCO", "7,00", "S", "");
    tithe("2024-01-04", "", "3,00", "DIZIMOS SEDE");          // an older row without origin
    tithe("2024-01-05", "DINHEIRO", "2,00", "DIZIMOS CONG", "CONGREGAÇÃO VILA NOVA");
    const PeriodFigures f = periodFigures(db(), {2024, 1, 1}, {2024, 1, 31});
    EXPECT_EQ(text(f.resultado), "5,00");
    EXPECT_EQ(text(f.saldoAtual), "15,00");
}

TEST_F(ReportsTest, TheLastOpeningRowGivesTheOpeningAmountAndDate)
{
    exec("INSERT INTO TBSaldoInicial (SaldoInicial, SaldoDinheiro, SaldoBanco, Data) VALUES ('1,00', '1,00', '0,00', "
         "'2024-01-10')");
    setOpening("5,00", "5,00", "0,00", "2024-01-01"); // both rows
    // The highest Codigo row is the last opening row: it gives 50,00 from 2024-01-10, so only the
    // 3,00 of Jan 12 adds, 53,00. With no opening row at all both entries count from zero, 2,00 +
    // 3,00 = 5,00.
    exec("UPDATE TBSaldoInicial SET SaldoInicial = '50,00', Data = '2024-01-10' WHERE Codigo = (SELECT max(Codigo) "
         "FROM TBSaldoInicial)");
    entry("2024-01-05", "C", "DINHEIRO", "2,00", "A", "X"); // before the last row's date: not counted
    entry("2024-01-12", "C", "DINHEIRO", "3,00", "A", "X");
    EXPECT_EQ(text(periodBalanceAtEndOf({2024, 1, 31})), "53,00");
    exec("DELETE FROM TBSaldoInicial");
    EXPECT_EQ(text(periodBalanceAtEndOf({2024, 1, 31})), "5,00");
}

TEST_F(ReportsTest, OnProgramWrittenDataTheOpeningBalanceIsTheCashBooksTotalOfTheDayBefore)
{
    setOpening("1.000,00", "700,00", "300,00", "2023-12-31");
    // A quarter of movements of every kind, in both origins, around a leap February.
    const char *tipos[] = {"C", "D", "DEP", "SAQ"};
    const char *origens[] = {"DINHEIRO", "BANCO"};
    int n = 0;
    // Every third day from Jan 1 to Mar 31 the entry cycles through C, D, DEP and SAQ and
    // alternates origin, and the tithe takes the other origin, so each kind meets each origin.
    for (QDate day(2024, 1, 1); day <= QDate(2024, 3, 31); day = day.addDays(3), ++n) {
        entry(isoDate(day), tipos[n % 4], origens[n % 2], QString::number(10 + n) + ",25", "CONTA", "CLASSE");
        tithe(isoDate(day), origens[(n + 1) % 2], QString::number(n) + ",10", "DIZIMOS SEDE");
    }
    // Each day's opening balance must equal the cash-book total from the opening date through the
    // day before; on Jan 1 that range is the opening day alone.
    for (QDate day(2024, 1, 1); day <= QDate(2024, 4, 1); day = day.addDays(1)) {
        const QDate before = day.addDays(-1);
        const Money cashBook =
            cashBookBalances(db(), BalanceScope::between(QDate(2023, 12, 31), before)).total;
        EXPECT_EQ(text(periodFigures(db(), day, day).saldoAnterior), text(cashBook))
            << day.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(ReportsTest, AnUnreadableAmountInTheRangeRaises)
{
    setOpening("10,00", "10,00", "0,00", "2024-01-01");
    // "12,3,4" is not an amount, so the whole period's figures throw rather than skip the row.
    entry("2024-01-05", "C", "DINHEIRO", "12,3,4", "A", "X");
    EXPECT_THROW(periodFigures(db(), {2024, 1, 1}, {2024, 1, 31}), std::exception);
    // Stored by an older version in forms that are still amounts.
    exec("UPDATE TBCaixa SET valor = '1234,5'");
    tithe("2024-01-06", "BANCO", "7", "DIZIMOS SEDE");
    EXPECT_EQ(text(periodFigures(db(), {2024, 1, 1}, {2024, 1, 31}).resultado), "1.241,50");
}

} // namespace
