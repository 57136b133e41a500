#pragma once
// The rows of the cash book's list LstCaixa: the entries of a day or a month, and the tithes beside
// them grouped by day, account and origin (tithes are never copied into TBCaixa).
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Connection;

// The list's columns, hidden ones included.
namespace CaixaColumn {
enum : int {
    Codigo,        // the entry's key; the day of a tithe row
    Ano,
    Mes,
    Data,          // "dd/MM/yyyy"
    Conta,
    Historico,     // a tithe row repeats its account here
    Valor,
    Tipo,
    Subconta,
    Classificacao,
    Origem,
    DataOrdem,     // "yyyy/MM/dd": the sort key
    Dizimos,       // "SIM" on the day list's tithe rows
    Count
};
}

using CaixaRows = QList<QStringList>;

// The entries dated on the day, in stored order.
CaixaRows dayEntryRows(Connection &db, const QDate &day);
// The day's tithes, one row per account and origin.
CaixaRows dayTitheRows(Connection &db, const QDate &day);
// The entries whose month name and year are these texts, in stored order.
CaixaRows monthEntryRows(Connection &db, const QString &monthName, const QString &year);
// The month's tithes, one row per day, account, accounting class, category and origin.
CaixaRows monthTitheRows(Connection &db, const QString &monthName, const QString &year);
