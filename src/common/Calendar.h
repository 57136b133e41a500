#pragma once
// Months by name, month ends and dates as the database keeps them.
#include <QDate>
#include <QString>
#include <QStringList>

// "JANEIRO" … "DEZEMBRO" ("MARÇO" with its cedilla); empty for a number outside 1..12.
QString NomeMes(int month);
// 1..12 for a month name written exactly as NomeMes gives it, 0 otherwise.
int NumeroMes(const QString &name);
const QStringList &monthNames();

bool isLeapYear(int year); // divisible by 4, except centuries not divisible by 400
int monthLength(int year, int month);
// The last day of the date's month.
QDate UltimoDia(const QDate &date);
// Days of the month named (by NomeMes) in the year written as text; 0 when either is not understood.
int Bissexto(const QString &monthName, const QString &yearText);

// Dates are stored as "yyyy-MM-dd" and shown as "dd/MM/yyyy".
QString isoDate(const QDate &date);
QDate fromIsoDate(const QString &text);
QString displayDate(const QDate &date);
// "yyyy/MM/dd": the shown date in the order a text sort keeps.
QString yearFirstDate(const QDate &date);
// A stored date as the lists show it ("dd/MM/yyyy") and as they sort it ("yyyy/MM/dd"); both empty
// when the text is not a date. Made straight from the stored "yyyy-MM-dd" text, since a list may
// show many thousands of rows.
struct ListedDay {
    QString shown;
    QString sortKey;
};
ListedDay listedDay(const QString &stored);
// A stored date shown as "dd/MM/yyyy" (empty when it is not a date).
QString displayStoredDate(const QString &stored);
// The long form printed on reports: "terça-feira, 15 de dezembro de 2026".
QString longDate(const QDate &date);
