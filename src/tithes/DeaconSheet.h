#pragma once
// The deacons' daily tithe sheet of one congregation: every tithe and offering of the day on one
// line, its amount under its kind and under the total, then the day's total, the place and date and
// the signatures of two deacons and the treasurer.
#include "common/Money.h"
#include "common/report/ChurchHeading.h"
#include "common/report/ReportFillAndShow.h"
#include "common/report/ReportLayout.h"

#include <QDate>
#include <QList>
#include <QString>

class Connection;

namespace tithes {

struct DeaconSheetLine {
    QString Dizimista;
    QString dizimo, Oferta, Ofertamissionaria, Ofertaespecial; // empty for a row of no known kind
    QString total;
};

struct DeaconSheetLines {
    QList<DeaconSheetLine> lines;
    Money total;
};

// The tithes of the day and congregation, in tither order (two gifts of one tither in stored order).
DeaconSheetLines deaconSheetLines(Connection &db, const QDate &day, const QString &congregacao);

struct DeaconSheetHeading {
    ChurchHeading church;
    QDate day;
    QString congregacao;
    QString diacono1, diacono2;
};

// The report table's rows: ten heading rows, the lines, and twenty-two closing rows.
QList<ReportRow> deaconSheetRows(const DeaconSheetHeading &heading, const DeaconSheetLines &lines);

report::ReportLayout DRDiaconos();

} // namespace tithes
