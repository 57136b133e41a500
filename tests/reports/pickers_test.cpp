/*
 * Exercises ReportPickers, the plain value that holds the report window's month, year, period and
 * balance sheet dates, without any window. Each test builds it with atOpening from a given day,
 * then calls one reaction (a month, year or report date pick, a moved start, Bissexto or
 * periodInYearBox) and checks every field it should or should not change. Dates are compared as
 * dd/MM/yyyy text so failures read like the pickers.
 */
#include "reports/ReportPickers.h"

#include <gtest/gtest.h>

namespace {

std::string d(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
}

TEST(ReportPickers, OpeningSetsTheMonthOfTodayAndTheYearOfTheBalanceSheet)
{
    struct Case {
        QDate today;
        const char *mes, *inicio, *final_, *anterior;
    };
    // February ends on the 29th in 2024 and 2016 and on the 28th in 2023 and 2100; 2100 is a
    // century year not divisible by 400, so it is not a leap year. In January the previous day
    // falls in the previous year.
    const Case cases[] = {
        {{2024, 2, 15}, "FEVEREIRO", "01/02/2024", "29/02/2024", "31/01/2024"},
        {{2023, 2, 15}, "FEVEREIRO", "01/02/2023", "28/02/2023", "31/01/2023"},
        {{2100, 2, 1}, "FEVEREIRO", "01/02/2100", "28/02/2100", "31/01/2100"},
        {{2016, 2, 10}, "FEVEREIRO", "01/02/2016", "29/02/2016", "31/01/2016"},
        {{2025, 1, 10}, "JANEIRO", "01/01/2025", "31/01/2025", "31/12/2024"},
        {{2024, 4, 30}, "ABRIL", "01/04/2024", "30/04/2024", "31/03/2024"},
    };
    for (const Case &c : cases) {
        const ReportPickers p = ReportPickers::atOpening(c.today);
        EXPECT_EQ(p.mes.toStdString(), c.mes);
        EXPECT_EQ(p.mesSelecionado, QString::number(c.today.month()));
        EXPECT_EQ(p.ano, QString::number(c.today.year()));
        EXPECT_EQ(p.anoSeguinte, QString::number(c.today.year() + 1));
        EXPECT_EQ(p.data, c.today);
        EXPECT_EQ(d(p.inicio), c.inicio);
        EXPECT_EQ(d(p.final_), c.final_);
        EXPECT_EQ(d(p.diaAnterior), c.anterior);
        EXPECT_EQ(p.balancoInicio, QDate(c.today.year(), 1, 1));
        EXPECT_EQ(p.balancoFinal, QDate(c.today.year(), 12, 31));
    }
}

TEST(ReportPickers, AMonthPickTakesTheReportDatesYearAndEndsOnTheCalendarsLastDay)
{
    ReportPickers p = ReportPickers::atOpening({2024, 7, 15});
    p.ano = QStringLiteral("2031"); // typed, not picked
    // The month index counts from zero: 2 picks March. The year comes from the report date, 2024,
    // and not from the 2031 typed in the box, and the report date moves to the month's last day.
    p.monthPicked(2);
    EXPECT_EQ(p.ano, QStringLiteral("2024"));
    EXPECT_EQ(d(p.inicio), "01/03/2024");
    EXPECT_EQ(d(p.final_), "31/03/2024");
    EXPECT_EQ(d(p.diaAnterior), "29/02/2024");
    EXPECT_EQ(p.mesSelecionado, QStringLiteral("3"));
    EXPECT_EQ(p.mes, QStringLiteral("MARÇO"));
    EXPECT_EQ(d(p.data), "31/03/2024");

    ReportPickers leap = ReportPickers::atOpening({2016, 5, 3});
    // Index 1 is February, and 2016 is a leap year, so the period ends on the 29th.
    leap.monthPicked(1);
    EXPECT_EQ(d(leap.final_), "29/02/2016");
}

TEST(ReportPickers, AYearPickMovesThePeriodAndTheBalanceSheetToThatYear)
{
    struct Case {
        const char *year, *final_;
    };
    // The period stays in February, the month opened on, and only its year moves, so its end
    // follows that year's leap rule.
    for (const Case &c : {Case{"2024", "29/02/2024"}, Case{"2016", "29/02/2016"}, Case{"2023", "28/02/2023"}}) {
        ReportPickers p = ReportPickers::atOpening({2023, 2, 1});
        p.yearPicked(QString::fromLatin1(c.year));
        const int y = QString::fromLatin1(c.year).toInt();
        EXPECT_EQ(p.inicio, QDate(y, 2, 1)) << c.year;
        EXPECT_EQ(d(p.final_), c.final_) << c.year;
        EXPECT_EQ(p.diaAnterior, QDate(y, 1, 31)) << c.year;
        EXPECT_EQ(p.anoSeguinte, QString::number(y + 1)) << c.year;
        EXPECT_EQ(p.balancoInicio, QDate(y, 1, 1)) << c.year;
        EXPECT_EQ(p.balancoFinal, QDate(y, 12, 31)) << c.year;
        EXPECT_EQ(p.mes, QStringLiteral("FEVEREIRO")) << c.year;
    }
}

TEST(ReportPickers, TheReportDateNamesItsMonthAndLeavesThePeriod)
{
    ReportPickers p = ReportPickers::atOpening({2024, 3, 5});
    // Only the year and month fields follow the clicked date; the period keeps March 2024 and the
    // following year stays 2025, from the opening year rather than the clicked 2023.
    p.reportDateClicked({2023, 5, 10});
    EXPECT_EQ(p.ano, QStringLiteral("2023"));
    EXPECT_EQ(p.mesSelecionado, QStringLiteral("5"));
    EXPECT_EQ(p.mes, QStringLiteral("MAIO"));
    EXPECT_EQ(d(p.inicio), "01/03/2024");
    EXPECT_EQ(d(p.final_), "31/03/2024");
    EXPECT_EQ(d(p.diaAnterior), "29/02/2024");
    EXPECT_EQ(p.anoSeguinte, QStringLiteral("2025"));
}

TEST(ReportPickers, AStartMovedToAnotherMonthLeavesTheEndInItsMonth)
{
    ReportPickers p = ReportPickers::atOpening({2024, 3, 5});
    // The month fields and the previous day follow the new start, 10/04 giving 09/04, while the
    // end stays 31/03 as it was.
    p.startChanged({2024, 4, 10});
    EXPECT_EQ(p.mesSelecionado, QStringLiteral("4"));
    EXPECT_EQ(p.mes, QStringLiteral("ABRIL"));
    EXPECT_EQ(d(p.diaAnterior), "09/04/2024");
    EXPECT_EQ(d(p.final_), "31/03/2024");

    // The month box names a longer month than the end's: the end stays a real date.
    ReportPickers q = ReportPickers::atOpening({2024, 2, 5});
    q.mes = QStringLiteral("JANEIRO");
    q.Bissexto();
    EXPECT_EQ(d(q.final_), "29/02/2024");
}

TEST(ReportPickers, TheCashBookReportTakesThePeriodFromTheYearBoxAndAStartMovedByHand)
{
    struct Case {
        QDate inicio;
        const char *ano, *inicioAfter, *final_, *anterior;
    };
    // The start keeps its day and month in the typed year and the end becomes that month's last
    // day; 29/02/2024 moved to 2023 falls back to 28/02, so the period is a single day and starts
    // after 27/02.
    const Case cases[] = {
        {{2024, 2, 10}, "2016", "10/02/2016", "29/02/2016", "09/02/2016"},
        {{2024, 2, 29}, "2023", "28/02/2023", "28/02/2023", "27/02/2023"}, // no 29th that year
        {{2024, 2, 1}, "2024", "01/02/2024", "29/02/2024", "31/01/2024"},
    };
    for (const Case &c : cases) {
        ReportPickers p = ReportPickers::atOpening({2024, 2, 20});
        p.inicio = c.inicio;
        p.ano = QString::fromLatin1(c.ano);
        ASSERT_TRUE(p.periodInYearBox());
        EXPECT_EQ(d(p.inicio), c.inicioAfter) << c.ano;
        EXPECT_EQ(d(p.final_), c.final_) << c.ano;
        EXPECT_EQ(d(p.diaAnterior), c.anterior) << c.ano;
    }
    ReportPickers p = ReportPickers::atOpening({2024, 2, 20});
    // A year box that does not read as a number makes periodInYearBox return false.
    p.ano = QStringLiteral("20x6");
    EXPECT_FALSE(p.periodInYearBox());
}

} // namespace
