#pragma once
// The blank tithe collection sheet of a congregation (report table TBRelDizimistas, layout
// DRDizimistas): the church's heading lines, the congregation, a line for the date, the column
// titles, one line per tither with empty cells for the amounts, five spare lines, the totals line and
// the deacons' two signatures.
#include "common/report/ReportFillAndShow.h"
#include "common/report/ReportLayout.h"

#include <QStringList>

struct ChurchHeading;

namespace registers {

report::ReportLayout DRDizimistas();

QList<ReportRow> titherSheetRows(const ChurchHeading &heading, const QString &congregacao, const QStringList &tithers);

} // namespace registers
