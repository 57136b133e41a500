/*
 * Keeps an in-memory snapshot of rows from one Connection and writes changes back by SQL keyed on
 * SQLite's rowid. openTable reads every matching row at once and stores each rowid in rowids_ at
 * that row's index. openQuery gives read-only rows. Assignments wait in pending_ until flush,
 * which update, addNew and moveNext call. Deleted rows stay in rows_ and are only marked in
 * deleted_.
 */
#include "db/Recordset.h"
#include "db/Connection.h"
#include "db/DbError.h"

namespace {
// Names are refused rather than escaped: an empty name or one holding a double quote throws, so
// the quotes added below always enclose the whole name.
QString quoted(const QString &identifier)
{
    if (identifier.isEmpty() || identifier.contains(u'"'))
        throw DbError(ErrorNumber::UnknownColumn, QStringLiteral("Nome inválido: %1").arg(identifier));
    return u'"' + identifier + u'"';
}

// Alias of the rowid that openTable reads first in each row and then cuts off, so rows hold only
// the table's columns.
const QString RowidColumn = QStringLiteral("__rowid__");
}

Connection &Recordset::conn() const
{
    if (!open_ || !connection_ || !connection_->isOpen())
        throw DbError(ErrorNumber::ConnectionClosed,
                      QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    return *connection_;
}

void Recordset::openTable(Connection &connection, const QString &table, OpenMode mode, const QString &where,
                          const QVariantList &params, const QString &orderBy)
{
    // Closing first means a failing query leaves the cursor closed rather than holding the
    // previous rows.
    close();
    QString sql = QStringLiteral("SELECT rowid AS %1, * FROM %2").arg(RowidColumn, quoted(table));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY ") + (orderBy.isEmpty() ? QStringLiteral("rowid") : orderBy);
    Rows read = connection.query(sql, params);
    connection_ = &connection;
    table_ = table;
    mode_ = mode;
    for (Row &r : read) {
        // Column 0 is the rowid alias; rowids_[i] stays paired with rows_[i], which flush and
        // deleteCurrent rely on.
        rowids_.append(r.values().first().toLongLong());
        QStringList names = r.columns().mid(1);
        QList<QVariant> values = r.values().mid(1);
        rows_.append(Row(std::move(names), std::move(values)));
    }
    open_ = true;
}

void Recordset::openQuery(Connection &connection, const QString &sql, const QVariantList &params, OpenMode)
{
    close();
    rows_ = connection.query(sql, params);
    connection_ = &connection;
    // The mode argument is ignored and table_ stays empty, so requireWritable refuses every
    // change.
    mode_ = OpenMode::Reading;
    open_ = true;
}

void Recordset::close()
{
    open_ = false;
    connection_ = nullptr;
    table_.clear();
    rows_.clear();
    rowids_.clear();
    deleted_.clear();
    columns_.clear();
    position_ = 0;
    adding_ = false;
    pending_.clear();
}

bool Recordset::eof() const
{
    conn();
    return position_ >= rows_.size();
}

void Recordset::requireRow() const
{
    conn();
    if (position_ >= rows_.size() || deleted_.contains(position_))
        throw DbError(ErrorNumber::NoCurrentRow,
                      QStringLiteral("Não há registro atual."));
}

void Recordset::requireWritable() const
{
    conn();
    if (mode_ != OpenMode::Writing || table_.isEmpty())
        throw DbError(ErrorNumber::ReadOnlyRecordset,
                      QStringLiteral("O conjunto de registros não permite alterações."));
}

void Recordset::moveNext()
{
    conn();
    // While adding, flush inserts and places the cursor on the appended row, so the increment
    // leaves it past the end: with 3 rows, an add then moveNext gives position 4 and eof.
    if (!adding_ && position_ >= rows_.size())
        throw DbError(ErrorNumber::NoCurrentRow, QStringLiteral("Não há registro atual."));
    flush();
    ++position_;
}

QVariant Recordset::value(const QString &column) const
{
    // Unsaved assignments are read back first; during an add, columns not yet assigned read as an
    // invalid QVariant.
    const auto it = pending_.constFind(column.toLower());
    if (it != pending_.cend())
        return it.value().second;
    if (adding_)
        return QVariant();
    requireRow();
    const Row &row = rows_[position_];
    if (!row.has(column))
        throw DbError(ErrorNumber::UnknownColumn,
                      QStringLiteral("O item não foi encontrado na coleção: %1").arg(column));
    return row.value(column);
}

QString Recordset::field(const QString &column) const
{
    return storedText(value(column));
}

void Recordset::setField(const QString &column, const QVariant &v)
{
    requireWritable();
    if (!adding_)
        requireRow();
    if (columns_.isEmpty())
        columns_ = conn().columnsOf(table_);
    const auto known = std::find_if(columns_.cbegin(), columns_.cend(),
                                    [&](const QString &c) { return c.compare(column, Qt::CaseInsensitive) == 0; });
    if (known == columns_.cend())
        throw DbError(ErrorNumber::UnknownColumn,
                      QStringLiteral("O item não foi encontrado na coleção: %1").arg(column));
    // The key is lower case, so a second assignment to the same column in any case replaces the
    // first; the table's own spelling is kept for the SQL.
    pending_.insert(column.toLower(), {*known, toStored(v)});
}

void Recordset::addNew()
{
    requireWritable();
    // Pending changes of the current row, or of an earlier add, are stored before the new row
    // starts.
    flush();
    adding_ = true;
    pending_.clear();
}

void Recordset::update()
{
    requireWritable();
    flush();
}

void Recordset::flush()
{
    if (!adding_ && pending_.isEmpty())
        return;
    Connection &c = conn();
    QStringList names;
    QVariantList values;
    for (const auto &[name, value] : std::as_const(pending_)) {
        names << quoted(name);
        values << value;
    }
    if (adding_) {
        // An add with no assigned fields still inserts a row of column defaults.
        QString sql = names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table_))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted(table_), names.join(u','), QStringList(names.size(), QStringLiteral("?")).join(u','));
        c.execute(sql, values);
        const qint64 rowid = c.lastInsertId();
        // The new row is read back so that defaults and values set by the database show in the
        // cursor.
        const Rows inserted = c.query(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quoted(table_)), {rowid});
        adding_ = false;
        pending_.clear();
        rows_.append(inserted.value(0));
        rowids_.append(rowid);
        position_ = rows_.size() - 1;
        return;
    }
    if (position_ >= rows_.size() || deleted_.contains(position_))
        throw DbError(ErrorNumber::NoCurrentRow, QStringLiteral("Não há registro atual."));
    QStringList sets;
    for (const QString &n : std::as_const(names))
        sets << n + QStringLiteral(" = ?");
    values << rowids_[position_];
    const int changed = c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoted(table_), sets.join(u',')),
                                  values);
    // On failure pending_ is kept, so the assignments survive for another try.
    if (changed != 1)
        throw DbError(ErrorNumber::NoRowChanged, QStringLiteral("O registro a alterar não foi encontrado."));
    const Rows reread = c.query(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quoted(table_)), {rowids_[position_]});
    rows_[position_] = reread.value(0);
    pending_.clear();
}

void Recordset::deleteCurrent()
{
    requireWritable();
    if (adding_) {
        adding_ = false;
        pending_.clear();
        return;
    }
    requireRow();
    pending_.clear();
    const int changed = conn().execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(table_)),
                                       {rowids_[position_]});
    if (changed != 1)
        throw DbError(ErrorNumber::NoRowChanged, QStringLiteral("O registro a excluir não foi encontrado."));
    // The row stays in rows_ so positions and recordCount do not shift; reads of it throw
    // NoCurrentRow until moveNext.
    deleted_.insert(position_);
}
