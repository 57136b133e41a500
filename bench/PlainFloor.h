#pragma once
// The fair floor of a figure: the reads it needs, on the program's own tables and indexes, through
// the plain SQLite C API. The connection is opened as the program opens its own (read-write, the busy
// timeout, the names collation and CENTAVOS registered, the schema read once); CENTAVOS here is a
// plain C parse of the amount text, and every column of every row read is copied out as text.
#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

struct PlainRead {
    QString sql;
    QVariantList params; // texts, integers and dates (bound as ISO text)
};
using PlainReads = std::vector<PlainRead>;

// Runs the reads on one connection opened for them and closed after; returns the rows read. A read
// that fails (a text CENTAVOS does not read as an amount included) raises std::runtime_error.
qint64 plainReads(const QString &path, const PlainReads &reads);

// The milliseconds plainReads takes.
double timedPlainReads(const QString &path, const PlainReads &reads);

// The reads of the cash book's balances over the days from..to, both included: the opening amounts,
// and the amounts of the entries and tithes of those days summed by type and origin.
PlainReads balanceReads(const QDate &from, const QDate &to);

// The reads of the cash book's lists: a day's entries and tithes, a month's (by its name and year).
PlainReads dayListReads(const QDate &day);
PlainReads monthListReads(const QString &month, const QString &year);

// Appends `more` to `reads`.
PlainReads &operator+=(PlainReads &reads, const PlainReads &more);
