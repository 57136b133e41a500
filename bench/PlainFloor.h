#pragma once
// The fair floor of a figure: the reads it needs, on the program's own tables and indexes, through
// the plain SQLite C API. The connection is opened as the program opens its own (read-write, the busy
// timeout, the names collation and CENTAVOS registered, the schema read once); CENTAVOS here is a
// plain C parse of the amount text, and every column of every row read is copied out as text.
#include <QDate>
#include <QString>
#include <QVariant>

#include <string>
#include <vector>

class Connection;

struct PlainRead {
    QString sql;
    QVariantList params; // texts, integers and dates (bound as ISO text)
};
using PlainReads = std::vector<PlainRead>;

// The write a report makes after its reads: every row of its report table deleted and the report's
// rows appended, in one transaction committed as the program's connection commits (its journal mode
// and synchronous setting, so that the commit's disk sync is in both).
struct PlainWrite {
    struct Row {
        size_t insert; // into `inserts`: the statement of the columns this row fills
        std::vector<std::string> values;
    };
    std::string journalMode;
    int synchronous = 2;
    std::string table;
    std::vector<std::string> inserts; // one per set of columns the rows fill
    std::vector<Row> rows;
};

// Runs the reads on one connection opened for them and closed after, then the write when one is given;
// returns the rows read. A read that fails (a text CENTAVOS does not read as an amount included), or
// the write, raises std::runtime_error.
qint64 plainReads(const QString &path, const PlainReads &reads, const PlainWrite *write = nullptr);

// The milliseconds plainReads takes.
double timedPlainReads(const QString &path, const PlainReads &reads, const PlainWrite *write = nullptr);

// The milliseconds of one statement that writes (an entry appended), run as a read is run and
// committed on its own.
double timedPlainWrite(const QString &path, const PlainRead &statement);

// The write of the rows `table` holds now, in their order, each filling the columns it holds a value
// in (Null left out, as a report's row leaves a column out; the row key left to the table), committed
// as `program`, a connection of the program's, commits.
PlainWrite plainWriteOf(const QString &path, const QString &table, Connection &program);

// The reads of the cash book's balances over the days from..to, both included: the opening amounts,
// and the amounts of the entries and tithes of those days summed by type and origin.
PlainReads balanceReads(const QDate &from, const QDate &to);

// The reads of the cash book's lists: a day's entries and tithes, a month's (by its name and year).
PlainReads dayListReads(const QDate &day);
PlainReads monthListReads(const QString &month, const QString &year);

// Appends `more` to `reads`.
PlainReads &operator+=(PlainReads &reads, const PlainReads &more);
