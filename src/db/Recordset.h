#pragma once
// The row cursor every data step uses, over the global connection.
// Writing mode: a static set of rows that accepts appends, changes and deletes; fields assigned
// to a row are stored by update() or when the cursor moves to the next row.
// Reading mode: the same rows, read only.
#include "db/Row.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QString>
#include <QVariantList>

class Connection;

enum class OpenMode { Writing, Reading };

class Recordset {
public:
    // A table name alone, or a table name and a where condition with "?" parameters.
    void openTable(Connection &connection, const QString &table, OpenMode mode, const QString &where = QString(),
                   const QVariantList &params = {}, const QString &orderBy = QString());
    // A complete query; read only whatever the mode.
    void openQuery(Connection &connection, const QString &sql, const QVariantList &params = {},
                   OpenMode mode = OpenMode::Reading);
    void close();
    bool isOpen() const { return open_; }

    bool eof() const;
    void moveNext();
    int recordCount() const { return int(rows_.size()); }

    QString field(const QString &column) const;
    QVariant value(const QString &column) const;
    void setField(const QString &column, const QVariant &value);
    void addNew();
    void update();
    void deleteCurrent();

private:
    void requireRow() const;
    void requireWritable() const;
    void flush();
    Connection &conn() const;

    Connection *connection_ = nullptr;
    bool open_ = false;
    OpenMode mode_ = OpenMode::Reading;
    QString table_;
    Rows rows_;
    QList<qint64> rowids_;
    qsizetype position_ = 0;
    bool adding_ = false;
    // Assigned fields by lower-case name: the column's own name and the value.
    QMap<QString, std::pair<QString, QVariant>> pending_;
    QSet<qsizetype> deleted_;
    QStringList columns_;
};
