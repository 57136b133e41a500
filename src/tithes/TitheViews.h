#pragma once
// The rows of the tithes window's lists: the tithes of a day or of a month (LstDizimos) and their
// totals per account and congregation (LstResumoDizimos).
#include "common/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Connection;

// The columns of LstDizimos, hidden ones included.
namespace DizimosColumn {
enum : int {
    Codigo,
    Ano,
    Mes,
    Data,      // "dd/MM/yyyy"
    Nome,
    Tipo,
    Valor,
    Conta,
    Origem,
    Subconta,
    Categoria, // the row's congregation
    Total,
    Dizimos,
    Ofertas,
    Missionarias,
    Especificas,
    Outras,
    Id,
    DataOrdem, // "yyyy/MM/dd": the sort key
    Count
};
}

// The columns of LstResumoDizimos: eighteen, of which the first three are filled.
namespace ResumoColumn {
enum : int { Codigo, Tipo, Valor, Count = 18 };
}

using ListRows = QList<QStringList>;

namespace tithes {

// The tithes of the day, whatever time a stored date may carry, in stored order.
ListRows dayTithes(Connection &db, const QDate &day);
// The tithes whose month name and year are these texts, in stored order.
ListRows monthTithes(Connection &db, const QString &monthName, const QString &year);

// One row per account and congregation, in account order; a missing amount counts as 0,00.
struct TitheSummary {
    ListRows rows;
    Money total;
};
TitheSummary daySummary(Connection &db, const QDate &day);
TitheSummary monthSummary(Connection &db, const QString &monthName, const QString &year);

} // namespace tithes
