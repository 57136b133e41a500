/*
 * Keeps the report window's pickers as one ReportPickers value and applies each user pick to it,
 * so that the start, end, day-before and balance dates follow the year and month boxes. atOpening
 * builds the first value. Each pick handler then rewrites only the fields that pick touches, and
 * several call Bissexto after moving the start or end so the end lands on the month box's last
 * day. Year texts are read through yearOf, and a handler that needs a year moves no date when the
 * box holds none.
 */
#include "reports/ReportPickers.h"
#include "common/Calendar.h"

#include <algorithm>

namespace {
// A date's year replaced, its day kept where the month has it (29 February falls back to the 28th).
QDate inYear(const QDate &date, int year)
{
    // An invalid date or a year of 0 or less is returned as given; otherwise the day is clamped to
    // the target month's length, e.g. 2024-02-29 into 2023 gives 2023-02-28.
    if (!date.isValid() || year <= 0)
        return date;
    return QDate(year, date.month(), std::min(date.day(), monthLength(year, date.month())));
}

// The balance period spans the whole year, from 1 January to the last day of December.
void setBalancePeriod(ReportPickers &p, int year)
{
    p.balancoInicio = QDate(year, 1, 1);
    p.balancoFinal = UltimoDias(QDate(year, 12, 1));
}
}

int yearOf(const QString &text)
{
    bool ok = false;
    const int year = text.trimmed().toInt(&ok);
    // Only 100..9999 after trimming is accepted, so " 2024 " gives 2024 while "99", "abc" or an
    // empty text give 0, the value callers test for "no year".
    return ok && year >= 100 && year <= 9999 ? year : 0;
}

QDate UltimoDias(const QDate &datax)
{
    return UltimoDia(datax);
}

ReportPickers ReportPickers::atOpening(const QDate &today)
{
    ReportPickers p;
    p.data = today;
    p.mesSelecionado = QString::number(today.month());
    p.mes = NomeMes(today.month());
    p.ano = QString::number(today.year());
    p.anoSeguinte = QString::number(today.year() + 1);
    p.inicio = QDate(today.year(), today.month(), 1);
    p.final_ = p.inicio;
    // The end starts equal to the start so that Bissexto, reading the month and year texts just
    // written, moves it to that month's last day.
    p.Bissexto();
    p.diaAnterior = p.inicio.addDays(-1);
    setBalancePeriod(p, today.year());
    return p;
}

void ReportPickers::Bissexto()
{
    // When no month is named (0) or the end is invalid and has no month to keep, the end is left
    // as it is.
    const int days = ::Bissexto(mes, ano);
    if (days == 0 || !final_.isValid())
        return;
    // The month box may name a longer month than the end's own: the end then stays a real date.
    final_ = QDate(final_.year(), final_.month(), std::min(days, monthLength(final_.year(), final_.month())));
}

bool ReportPickers::periodInYearBox()
{
    const int y = yearOf(ano);
    if (y == 0)
        return false;
    // The report date and the start keep their month and day and take only the new year; the end
    // is rebuilt from the start, so an end chosen in another month is dropped.
    data = inYear(data, y);
    inicio = inYear(inicio, y);
    final_ = inicio;
    diaAnterior = inicio.addDays(-1);
    Bissexto();
    return true;
}

void ReportPickers::yearPicked(const QString &year)
{
    ano = year;
    // ano is written before the check, so a text that is no year still replaces the stored year
    // text while every date stays.
    if (!periodInYearBox())
        return;
    const int y = yearOf(year);
    // Example: picking "2024" sets anoSeguinte to "2025" and the balance period to 2024-01-01 ..
    // 2024-12-31.
    anoSeguinte = QString::number(y + 1);
    setBalancePeriod(*this, y);
}

void ReportPickers::monthPicked(int position)
{
    if (position < 0 || position > 11)
        return;
    // The year comes from the report date, not from the year box, and the year text is reset to
    // match it.
    ano = QString::number(data.year());
    // Position 0..11 maps to month 1..12; e.g. position 1 with a 2024 report date gives start
    // 2024-02-01, end 2024-02-29 and day before 2024-01-31.
    inicio = QDate(data.year(), position + 1, 1);
    final_ = UltimoDias(inicio);
    diaAnterior = inicio.addDays(-1);
    mes = NomeMes(position + 1);
    mesSelecionado = QString::number(position + 1);
    // The report date moves to the end of the picked month.
    data = final_;
}

void ReportPickers::reportDateClicked(const QDate &day)
{
    // Only the report date and the year and month texts follow the click; the period dates stay.
    data = day;
    ano = QString::number(day.year());
    mesSelecionado = QString::number(day.month());
    mes = NomeMes(day.month());
}

void ReportPickers::startChanged(const QDate &day)
{
    inicio = day;
    // The start moves before Bissexto runs, but Bissexto adjusts the end within the end's own
    // month and year, not the new start's.
    Bissexto();
    mesSelecionado = QString::number(day.month());
    mes = NomeMes(day.month());
    diaAnterior = day.addDays(-1);
}

bool ReportPickers::wholeYearForBalance()
{
    const int y = yearOf(ano);
    if (y == 0)
        return false;
    setBalancePeriod(*this, y);
    return true;
}
