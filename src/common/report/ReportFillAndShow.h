#pragma once
// The one way every report is printed: empty the report's table, append its rows in order,
// then show its layout over them in the modal viewer.
#include "common/report/ReportLayout.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

// One printed line: (column name, text) pairs; a column the row leaves out stays Null and prints nothing.
using ReportRow = QList<QPair<QString, QString>>;

// Where the layout reads its rows from once the table is filled.
struct ReportSource {
    QString sql; // empty: bound to every row of the report table, in the order appended

    // The line reports: the viewer holds the database open and closes it (FechaDB) when it closes.
    static ReportSource bound() { return {}; }
    // The query-fed layouts: rows read by a fixed SQL text on a reopened connection, left open afterwards.
    static ReportSource query(const QString &sql) { return {sql}; }
};

// Fills `table` with `rows` in one transaction and shows `layout` modally; returns when the viewer has
// closed, after its closing steps (FechaDB for a bound layout, then `onClose` when given). Failures are
// raised to the caller (AppError, DbError), and a failure before the viewer means no viewer is shown.
// A column name that the table does not have is refused before anything is written.
void ReportFillAndShow(const QString &table, const QList<ReportRow> &rows, const report::ReportLayout &layout,
                       const ReportSource &source = ReportSource::bound(),
                       const std::function<void()> &onClose = {});

// Deletes every row of a report's table, on a connection opened for it: a report refused for want of
// lines leaves none of the report before it. Failures are raised.
void EmptyReportTable(const QString &table);
