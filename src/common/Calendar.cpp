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
    return month >= 1 && month <= 12 ? monthNames()[month - 1] : QString();
}

int NumeroMes(const QString &name)
{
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
    if (!ok || month == 0)
        return 0;
    return monthLength(year, month);
}

QString isoDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QDate fromIsoDate(const QString &text)
{
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

QString displayDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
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
    return QStringLiteral("%1, %2 de %3 de %4")
        .arg(QString::fromUtf8(weekdays[date.dayOfWeek() - 1]))
        .arg(date.day())
        .arg(NomeMes(date.month()).toLower())
        .arg(date.year());
}
