/*
 * Checks the calendar helpers: month names to numbers and back, leap years and month lengths, and
 * the ISO and day-first date strings. Month names are upper-case Portuguese with the cedilla, and
 * any other spelling looks up as 0.
 */
#include "common/Calendar.h"

#include <gtest/gtest.h>

namespace {
TEST(Calendar, MonthNamesAndNumbersGoBothWays)
{
    EXPECT_EQ(NomeMes(1), "JANEIRO");
    EXPECT_EQ(NomeMes(3), QStringLiteral("MARÇO"));
    EXPECT_EQ(NomeMes(12), "DEZEMBRO");
    // Months outside 1 to 12 have an empty name.
    EXPECT_EQ(NomeMes(0), "");
    EXPECT_EQ(NomeMes(13), "");
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(NumeroMes(NomeMes(m)), m);
    // Both the spelling without the cedilla and the lower-case name give 0, so only the exact
    // upper-case spelling matches.
    EXPECT_EQ(NumeroMes("MARCO"), 0);
    EXPECT_EQ(NumeroMes("março"), 0);
}

TEST(Calendar, LeapYearsFollowTheRealCalendar)
{
    // 1900 and 2100 divide by 100 but not 400, so they are not leap years; 2000 and 2400 divide by
    // 400, so they are.
    const std::pair<int, bool> years[] = {{2024, true}, {2023, false}, {2000, true}, {1900, false},
                                          {2100, false}, {2400, true},  {2016, true}, {2064, true}};
    for (const auto &[year, leap] : years) {
        EXPECT_EQ(isLeapYear(year), leap) << year;
        EXPECT_EQ(UltimoDia(QDate(year, 2, 10)), QDate(year, 2, leap ? 29 : 28)) << year;
        EXPECT_EQ(Bissexto(QStringLiteral("FEVEREIRO"), QString::number(year)), leap ? 29 : 28) << year;
    }
}

TEST(Calendar, MonthEnds)
{
    EXPECT_EQ(UltimoDia(QDate(2026, 12, 15)), QDate(2026, 12, 31));
    EXPECT_EQ(UltimoDia(QDate(2026, 4, 1)), QDate(2026, 4, 30));
    EXPECT_EQ(Bissexto(QStringLiteral("ABRIL"), "2026"), 30);
    EXPECT_EQ(Bissexto(QStringLiteral("MARÇO"), "2026"), 31);
    // A year that is not a number, or an unknown month name, gives 0 days.
    EXPECT_EQ(Bissexto(QStringLiteral("ABRIL"), "ano"), 0);
    EXPECT_EQ(Bissexto(QStringLiteral("ABRILL"), "2026"), 0);
}

TEST(Calendar, DatesAreStoredIsoAndShownDayFirst)
{
    EXPECT_EQ(isoDate(QDate(2026, 3, 5)), "2026-03-05");
    EXPECT_EQ(fromIsoDate("2026-03-05"), QDate(2026, 3, 5));
    EXPECT_EQ(displayDate(QDate(2026, 3, 5)), "05/03/2026");
    EXPECT_EQ(displayStoredDate("2026-03-05"), "05/03/2026");
    EXPECT_EQ(displayStoredDate(""), "");
    EXPECT_EQ(longDate(QDate(2026, 12, 15)), QStringLiteral("terça-feira, 15 de dezembro de 2026"));
    EXPECT_EQ(longDate(QDate(2026, 3, 1)), QStringLiteral("domingo, 1 de março de 2026"));
}

TEST(Calendar, DatesAreWrittenAndReadAsTheirFormatsSay)
{
    for (const QDate &date : {QDate(2026, 3, 5), QDate(2024, 2, 29), QDate(5, 1, 9), QDate(999, 12, 31),
                              QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-44, 3, 15), QDate()}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        // The helpers must match QDate's own formats for every date, including one-digit,
        // five-digit and negative years; an invalid date gives an empty string.
        EXPECT_EQ(isoDate(date), date.isValid() ? date.toString("yyyy-MM-dd") : QString());
        EXPECT_EQ(displayDate(date), date.isValid() ? date.toString("dd/MM/yyyy") : QString());
        EXPECT_EQ(yearFirstDate(date), date.isValid() ? date.toString("yyyy/MM/dd") : QString());
    }
    for (const char *stored : {"2026-03-05", "2026-03-05 10:20:30", "0005-01-09", "2023-02-29", "2026-13-01",
                               "2026-3-05", "2026/03/05", "26-03-05", "abcd-ef-gh", "", "2026-03-0x"})
        EXPECT_EQ(fromIsoDate(stored), QDate::fromString(QString(stored).left(10), "yyyy-MM-dd")) << stored;
}
}
