#include "common/report/ReportFillAndShow.h"

#include "common/AppError.h"
#include "common/report/Paginator.h"
#include "common/report/ReportViewer.h"
#include "db/Module1.h"

namespace {

// Names come from our own code and are checked against the table, but are quoted all the same.
QString quoted(QString name)
{
    name.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

void checkColumns(const QString &table, const QList<ReportRow> &rows)
{
    const QStringList columns = GlobalConnection().columnsOf(table);
    if (columns.isEmpty())
        throw AppError(ErrorNumber::UnknownColumn,
                       QStringLiteral("O banco de dados não tem onde preparar este relatório."));
    for (const ReportRow &row : rows)
        for (const auto &cell : row)
            if (!columns.contains(cell.first, Qt::CaseInsensitive))
                throw AppError(ErrorNumber::UnknownColumn,
                               QStringLiteral("O banco de dados não tem o campo \"%1\" deste relatório.").arg(cell.first));
}

void append(const QString &table, const ReportRow &row)
{
    if (row.isEmpty()) {
        GlobalConnection().execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table)));
        return;
    }
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const auto &cell : row) {
        names << quoted(cell.first);
        marks << QStringLiteral("?");
        values << cell.second;
    }
    GlobalConnection().execute(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoted(table), names.join(u','), marks.join(u',')),
        values);
}

void deleteAll(const QString &table)
{
    GlobalConnection().execute(QStringLiteral("DELETE FROM %1").arg(quoted(table)));
}

void fill(const QString &table, const QList<ReportRow> &rows)
{
    checkColumns(table, rows);
    Transaction transaction;
    deleteAll(table);
    for (const ReportRow &row : rows)
        append(table, row);
    transaction.commit();
}

} // namespace

void ReportFillAndShow(const QString &table, const QList<ReportRow> &rows, const report::ReportLayout &layout,
                       const ReportSource &source, const std::function<void()> &onClose)
{
    ConnectDB();
    fill(table, rows);
    if (source.sql.isEmpty()) {
        const report::PageModel pages = report::paginate(
            layout, GlobalConnection().query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quoted(table))));
        report::showReport(pages, [&onClose] {
            FechaDB();
            if (onClose)
                onClose();
        });
        return;
    }
    // The query-fed layouts read through a connection of their own, opened anew.
    FechaDB();
    ConnectDB();
    report::showReport(report::paginate(layout, GlobalConnection().query(source.sql)), onClose);
}

void EmptyReportTable(const QString &table)
{
    ConnectDB();
    deleteAll(table);
    FechaDB();
}
