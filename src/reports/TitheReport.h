#pragma once
// The tithes and offerings report of one congregation for a month or a year: the total of each
// account, each tither's total on each account and the grand total, in integer centavos, and the
// lines of TBRelDizimos that print them. A stored amount that is not an amount raises.
#include "common/Money.h"
#include "common/report/ReportFillAndShow.h"
#include "reports/StatementLines.h"

#include <QList>
#include <QString>

class Connection;

// The rows of one congregation in one period, by the texts of the boxes as they stand.
struct TitheSelection {
    QString congregacao;
    QString ano;
    QString mes;         // the month name, for a monthly report
    bool annual = false; // no condition on the month
};

struct TitherLine {
    QString dizimista;
    QString conta;
    Money amount;
};

struct TitheReport {
    QList<SummedLine> accounts; // ascending by account
    QList<TitherLine> tithers;  // ascending by tither, then account
    Money total;                // the sum of the tithers' lines
};

TitheReport titheReport(Connection &db, const TitheSelection &selection);

// The lines of TBRelDizimos (columns Dizimista, Mes, dizimo, Oferta) in printing order.
QList<ReportRow> titheReportRows(const StatementChurch &church, const TitheSelection &selection,
                                 const TitheReport &report);
