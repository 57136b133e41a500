/*
 * Writes a report's rows into its database table and then shows a layout over them. checkColumns
 * refuses any column name the table lacks before anything is written. fill then deletes the old
 * rows and inserts the new ones inside one Transaction, and Inserts builds one statement for each
 * distinct list of columns. ReportFillAndShow either paginates the filled table in rowid order,
 * with the connection closed by the viewer's close step, or reopens the connection and paginates
 * the source's SQL. EmptyReportTable only deletes the rows, on a connection it opens and closes.
 */
#include "common/report/ReportFillAndShow.h"

#include "common/AppError.h"
#include "common/report/Paginator.h"
#include "common/report/ReportViewer.h"
#include "db/Module1.h"

#include <QHash>

namespace {

// Names come from our own code and are checked against the table, but are quoted all the same.
QString quoted(QString name)
{
    // Doubling each embedded double quote keeps it inside the quoted identifier: the name a"b
    // becomes "a""b".
    name.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

void checkColumns(const QString &table, const QList<ReportRow> &rows)
{
    const QStringList columns = GlobalConnection().columnsOf(table);
    // An empty column list is refused with the UnknownColumn error before any cell is checked.
    if (columns.isEmpty())
        throw AppError(ErrorNumber::UnknownColumn,
                       QStringLiteral("O banco de dados não tem onde preparar este relatório."));
    for (const ReportRow &row : rows)
        for (const auto &cell : row)
            if (!columns.contains(cell.first, Qt::CaseInsensitive))
                throw AppError(ErrorNumber::UnknownColumn,
                               QStringLiteral("O banco de dados não tem o campo \"%1\" deste relatório.").arg(cell.first));
}

// The insert of a row that fills these columns. A report's rows fill a few sets of columns over
// and over (its lines, blanks, totals), so each statement is made once per fill.
class Inserts {
public:
    explicit Inserts(const QString &table) : table_(quoted(table)) {}

    const QString &of(const ReportRow &row)
    {
        // The key is the column names in order, each followed by a NUL character, so ("ab","c")
        // and ("a","bc") get different keys, and the same columns in another order get a statement
        // of their own.
        QString columns;
        for (const auto &cell : row)
            columns.append(cell.first).append(u'\0');
        auto found = statements_.constFind(columns);
        if (found == statements_.cend())
            found = statements_.insert(columns, statementFor(row));
        return *found;
    }

private:
    QString statementFor(const ReportRow &row) const
    {
        if (row.isEmpty())
            return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table_);
        QStringList names;
        QStringList marks;
        for (const auto &cell : row) {
            names << quoted(cell.first);
            marks << QStringLiteral("?");
        }
        // For cells named a and b on table T this gives INSERT INTO "T" ("a","b") VALUES (?,?).
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table_, names.join(u','), marks.join(u','));
    }

    QString table_;
    QHash<QString, QString> statements_;
};

void append(Inserts &inserts, const ReportRow &row)
{
    QVariantList values;
    values.reserve(row.size());
    for (const auto &cell : row)
        values << cell.second;
    GlobalConnection().execute(inserts.of(row), values);
}

void deleteAll(const QString &table)
{
    GlobalConnection().execute(QStringLiteral("DELETE FROM %1").arg(quoted(table)));
}

void fill(const QString &table, const QList<ReportRow> &rows)
{
    // The check runs before the transaction begins, so an unknown column throws before the old
    // rows are deleted.
    checkColumns(table, rows);
    Transaction transaction;
    deleteAll(table);
    Inserts inserts(table);
    for (const ReportRow &row : rows)
        append(inserts, row);
    // The delete and every insert are committed together, only after the last row has been
    // appended.
    transaction.commit();
}

} // namespace

void ReportFillAndShow(const QString &table, const QList<ReportRow> &rows, const report::ReportLayout &layout,
                       const ReportSource &source, const std::function<void()> &onClose)
{
    ConnectDB();
    fill(table, rows);
    // Bound layouts read back the rows just appended; rowid order is the order of append.
    if (source.sql.isEmpty()) {
        const report::PageModel pages = report::paginate(
            layout, GlobalConnection().query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quoted(table))));
        report::showReport(pages, [&onClose] {
            // The connection opened above stays open while the viewer shows and is closed here,
            // before onClose runs.
            FechaDB();
            if (onClose)
                onClose();
        });
        return;
    }
    // The query-fed layouts read through a connection of their own, opened anew.
    FechaDB();
    // The connection that filled the table is closed first, so the query runs on a freshly opened
    // one.
    ConnectDB();
    report::showReport(report::paginate(layout, GlobalConnection().query(source.sql)), onClose);
}

void EmptyReportTable(const QString &table)
{
    ConnectDB();
    deleteAll(table);
    FechaDB();
}
