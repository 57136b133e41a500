#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// One row read from the database. Columns are found by name ignoring case;
// a column without a value reads as the empty text, every value reads as text.
class Row {
public:
    Row() = default;
    Row(QStringList names, QList<QVariant> values) : names_(std::move(names)), values_(std::move(values)) {}

    QString text(const QString &column) const;
    QString operator[](const QString &column) const { return text(column); }
    QVariant value(const QString &column) const;
    qint64 integer(const QString &column) const { return value(column).toLongLong(); }
    bool has(const QString &column) const { return indexOf(column) >= 0; }
    const QStringList &columns() const { return names_; }
    const QList<QVariant> &values() const { return values_; }
    qsizetype indexOf(const QString &column) const;

private:
    QStringList names_;
    QList<QVariant> values_;
};

using Rows = QList<Row>;
// Text form of a stored value: NULL reads as "", dates as written.
QString storedText(const QVariant &v);
