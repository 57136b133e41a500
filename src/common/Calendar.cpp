/*
 * Converts between month numbers and Portuguese month names, computes month lengths, and turns
 * dates into and out of the stored "yyyy-MM-dd" text and the shown forms. The common formats are
 * written and read character by character through writtenDate and digitsAt. QDate's toString and
 * fromString remain for the cases that path rejects.
 */
#include "common/Calendar.h"

const QStringList &monthNames()
{
    static const QStringList names = {
        QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),    QStringLiteral("ABRIL"),
        QStringLiteral("MAIO"),    QStringLiteral("JUNHO"),     QStringLiteral("JULHO"),    QStringLiteral("AGOSTO"),
        QStringLiteral("SETEMBRO"), QStringLiteral("OUTUBRO"),  QStringLiteral("NOVEMBRO"), QStringLiteral("DEZEMBRO")};
    return names;
}

QString NomeMes(int month)
{
    // Numbers outside 1..12 would index past the list, so they give an empty string.
    return month >= 1 && month <= 12 ? monthNames()[month - 1] : QString();
}

int NumeroMes(const QString &name)
{
    // indexOf gives -1 for an unknown name, which becomes 0; "MARÇO" matches only in capitals and
    // with its cedilla.
    return int(monthNames().indexOf(name)) + 1;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int monthLength(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    // February of a leap year is the one case the table does not hold: (2024, 2) gives 29, (1900,
    // 2) gives 28.
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

QDate UltimoDia(const QDate &date)
{
    return QDate(date.year(), date.month(), monthLength(date.year(), date.month()));
}

int Bissexto(const QString &monthName, const QString &yearText)
{
    bool ok = false;
    const int year = yearText.trimmed().toInt(&ok);
    const int month = NumeroMes(monthName);
    // An unreadable year or unknown month gives 0; ("FEVEREIRO", " 2024 ") trims the year and
    // gives 29.
    if (!ok || month == 0)
        return 0;
    return monthLength(year, month);
}

namespace {
// Lists convert a date per row: the common forms are written and read digit by digit, as
// QDate::toString and QDate::fromString would with their formats, which are kept for the rest.
void appendDigits(QString &out, int value, int width)
{
    // Only widths 4 and 2 are handled: 7 at width 2 writes "07", 987 at width 4 writes "0987".
    for (int power = width == 4 ? 1000 : 10; power > 0; power /= 10)
        out.append(QChar(u'0' + (value / power) % 10));
}

QString writtenDate(const QDate &date, bool yearFirst, QChar separator, const QString &format)
{
    if (!date.isValid())
        return QString();
    // Years outside 1..9999 do not fit four digits, so QDate::toString writes them.
    if (date.year() < 1 || date.year() > 9999)
        return date.toString(format);
    QString text;
    text.reserve(10);
    const int first = yearFirst ? date.year() : date.day(), last = yearFirst ? date.day() : date.year();
    appendDigits(text, first, yearFirst ? 4 : 2);
    text.append(separator);
    appendDigits(text, date.month(), 2);
    text.append(separator);
    appendDigits(text, last, yearFirst ? 2 : 4);
    return text;
}

int digitsAt(const QString &text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}
} // namespace

QString isoDate(const QDate &date)
{
    return writtenDate(date, true, u'-', QStringLiteral("yyyy-MM-dd"));
}

QDate fromIsoDate(const QString &text)
{
    // Only the first ten characters are read, so "2024-03-05 10:00" gives 5 March 2024; digits
    // forming no real date, such as month 13, give an invalid QDate.
    if (text.size() >= 10 && text[4] == u'-' && text[7] == u'-') {
        const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
        if (year >= 0 && month >= 0 && day >= 0)
            return QDate(year, month, day);
    }
    // Text the digit path cannot read is tried once more by QDate::fromString on its first ten
    // characters.
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

QString displayDate(const QDate &date)
{
    return writtenDate(date, false, u'/', QStringLiteral("dd/MM/yyyy"));
}

QString yearFirstDate(const QDate &date)
{
    return writtenDate(date, true, u'/', QStringLiteral("yyyy/MM/dd"));
}

ListedDay listedDay(const QString &stored)
{
    if (stored.size() < 10 || stored[4] != u'-' || stored[7] != u'-')
        return {};
    const int year = digitsAt(stored, 0, 4), month = digitsAt(stored, 5, 2), day = digitsAt(stored, 8, 2);
    // The numbers are checked as a real date before the original characters are reused, so
    // "2024-02-30" gives two empty strings.
    if (year < 0 || month < 0 || day < 0 || !QDate(year, month, day).isValid())
        return {};
    const QStringView y = QStringView(stored).mid(0, 4), m = QStringView(stored).mid(5, 2),
                     d = QStringView(stored).mid(8, 2);
    auto joined = [](QStringView a, QStringView b, QStringView c) {
        QString text;
        text.reserve(10);
        text.append(a).append(u'/').append(b).append(u'/').append(c);
        return text;
    };
    // "2024-03-05" gives shown "05/03/2024" and sortKey "2024/03/05".
    return {joined(d, m, y), joined(y, m, d)};
}

QString displayStoredDate(const QString &stored)
{
    return displayDate(fromIsoDate(stored));
}

QString longDate(const QDate &date)
{
    static const char *weekdays[] = {"segunda-feira", "terça-feira", "quarta-feira", "quinta-feira",
                                     "sexta-feira",   "sábado",      "domingo"};
    if (!date.isValid())
        return QString();
    // dayOfWeek counts Monday as 1, selecting "segunda-feira"; the month name is lowercased, so
    // March prints as "março".
    return QStringLiteral("%1, %2 de %3 de %4")
        .arg(QString::fromUtf8(weekdays[date.dayOfWeek() - 1]))
        .arg(date.day())
        .arg(NomeMes(date.month()).toLower())
        .arg(date.year());
}
