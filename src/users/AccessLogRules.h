#pragma once
// Reading the access log TBAcessos for the viewer and its report.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

enum class AccessFilter { None, All, Module, User };

struct AccessQuery {
    QDate from;
    QDate to; // both days included; an end before the start selects nothing
    AccessFilter filter = AccessFilter::None;
    QString picked; // the module text or the user name the filter compares with
};

// The viewer's list columns, in order.
namespace AccessColumn {
inline constexpr int Codigo = 0;
inline constexpr int Data = 1;
inline constexpr int Hora = 2;
inline constexpr int Acesso = 3;
inline constexpr int Modulo = 4;
inline constexpr int Usuario = 5;
inline constexpr int SortKey = 6; // date and time year first, so that a text sort is chronological
inline constexpr int Count = 7;
}

// The period's accesses as the list shows them, one text per column: every access newest first,
// or those of one module or one user oldest first.
QList<QStringList> readAccesses(const AccessQuery &query);

// The module texts that access rows carry (the sign-in's and each module's), in alphabetical order.
QStringList moduleFilterTexts();
// The registered user names, in alphabetical order.
QStringList userFilterNames();
