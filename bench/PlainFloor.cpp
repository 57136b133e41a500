/*
 * Replays the program's database reads and report writes through the bare SQLite C API to give the
 * benchmarks a floor. openAsTheProgram sets up a connection like the program's; readAll steps each
 * PlainRead and copies every text value out; writeReport replays a PlainWrite that plainWriteOf
 * captured from a table's current rows. plainReads ties these to one connection per call, the
 * *Reads builders supply the cash book's SQL, and any SQLite failure closes the connection and
 * throws.
 */
#include "PlainFloor.h"
#include "BenchFloor.h"

#include "db/Collation.h"
#include "db/Connection.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

namespace {
int collate(void *, int lenA, const void *a, int lenB, const void *b)
{
    // Byte-equal UTF-8 text is equal without decoding, so only differing strings pay for the
    // conversion and compareNames.
    if (lenA == lenB && std::memcmp(a, b, size_t(lenA)) == 0)
        return 0;
    return compareNames(QString::fromUtf8(static_cast<const char *>(a), lenA),
                        QString::fromUtf8(static_cast<const char *>(b), lenB));
}

bool isBlank(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// "1.234,56", "-12", "12,5": the amount forms the program reads, in plain C over the stored bytes.
bool parseAmount(const unsigned char *s, int n, long long &centavos)
{
    while (n > 0 && isBlank(s[0]))
        ++s, --n;
    while (n > 0 && isBlank(s[n - 1]))
        --n;
    const bool negative = n > 0 && s[0] == '-';
    if (negative)
        ++s, --n;
    long long units = 0;
    int digits = 0, group = 0, i = 0;
    bool grouped = false;
    // The integer part ends at the first comma. A dot separates groups: the first group holds 1 to
    // 3 digits and each later one exactly 3, so "1.234" reads 1234 while "12.34" and "1234.5"
    // fail; an ungrouped "1234" is fine.
    for (; i < n && s[i] != ','; ++i) {
        if (s[i] == '.') {
            if (group == 0 || (grouped ? group != 3 : group > 3))
                return false;
            grouped = true;
            group = 0;
        } else if (s[i] >= '0' && s[i] <= '9' && units < 92233720368547758LL / 10) {
            units = units * 10 + (s[i] - '0');
            ++group, ++digits;
        } else {
            return false;
        }
    }
    if (digits == 0 || (grouped && group != 3))
        return false;
    long long cents = 0;
    if (i < n) {
        // Only two decimals are kept, and the third rounds the magnitude half up before the sign
        // is applied; later digits must still be digits. E.g. "1.234,567" gives 1234 units and 56
        // + 1 cents, so 123457 centavos, and "-0,005" gives -1; "12," fails.
        const int first = ++i;
        if (first == n)
            return false;
        for (; i < n; ++i) {
            if (s[i] < '0' || s[i] > '9')
                return false;
            if (i == first)
                cents += (s[i] - '0') * 10;
            else if (i == first + 1)
                cents += s[i] - '0';
            else if (i == first + 2 && s[i] >= '5')
                ++cents;
        }
    }
    centavos = (negative ? -1 : 1) * (units * 100 + cents);
    return true;
}

void centavos(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    long long value = 0;
    // The text is fetched before its byte count, so the count is of the UTF-8 form. Any value that
    // does not parse makes the statement fail with "not an amount".
    if (!parseAmount(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]), value)) {
        sqlite3_result_error(ctx, "not an amount", -1);
        return;
    }
    sqlite3_result_int64(ctx, value);
}

[[noreturn]] void failed(sqlite3 *db)
{
    // The message is copied before closing, since closing frees it. The handle is closed even when
    // the open itself failed, because SQLite can still hand one back.
    const std::string message = sqlite3_errmsg(db);
    sqlite3_close_v2(db);
    throw std::runtime_error("floor: " + message);
}

sqlite3 *openAsTheProgram(const QString &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        failed(db);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_create_collation_v2(db, CollationName, SQLITE_UTF8, nullptr, collate, nullptr);
    sqlite3_create_function_v2(db, "CENTAVOS", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, centavos, nullptr,
                               nullptr, nullptr);
    // Reading the schema here puts its one load inside the timed span, and a file that is not a
    // database fails at once.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        failed(db);
    return db;
}

void bind(sqlite3 *db, sqlite3_stmt *stmt, const QVariantList &params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params[i];
        int rc;
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        } else {
            // A QDate binds as yyyy-MM-dd text. SQLITE_TRANSIENT makes SQLite copy the bytes,
            // since the array dies with this iteration.
            const QByteArray text = v.typeId() == QMetaType::QDate
                                        ? v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8()
                                        : v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            failed(db);
    }
}

qint64 readAll(sqlite3 *db, const PlainReads &reads)
{
    qint64 rows = 0;
    std::string copied;
    for (const PlainRead &read : reads) {
        const QByteArray sql = read.sql.toUtf8();
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
            failed(db);
        bind(db, stmt, read.params);
        const int columns = sqlite3_column_count(stmt);
        int rc;
        // Each non-NULL column is appended to one growing buffer, NUL-terminated, so every value
        // is really read out as text. The returned count covers the rows of all reads.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                if (const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)))
                    copied.append(text, size_t(sqlite3_column_bytes(stmt, c))).push_back('\0');
            ++rows;
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            failed(db);
    }
    return rows;
}

void exec(sqlite3 *db, const std::string &sql)
{
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        failed(db);
}

std::string quoted(const std::string &name)
{
    std::string q = "\"";
    for (const char c : name)
        q.append(c == '"' ? 2 : 1, c);
    return q + '"';
}

void writeReport(sqlite3 *db, const PlainWrite &w)
{
    // These are the program connection's journal mode and synchronous level, so the commit costs
    // what the program's commit costs.
    exec(db, "PRAGMA journal_mode = " + w.journalMode);
    exec(db, "PRAGMA synchronous = " + std::to_string(w.synchronous));
    // There is one statement slot per column set, prepared on first use and all finalized
    // together; finalizing a slot never prepared does nothing.
    std::vector<sqlite3_stmt *> inserts(w.inserts.size(), nullptr);
    const auto finalizeAll = [&] {
        for (sqlite3_stmt *stmt : inserts)
            sqlite3_finalize(stmt);
    };
    exec(db, "BEGIN");
    // The delete and all the inserts share one transaction, so the disk sync is paid once, at
    // COMMIT.
    exec(db, "DELETE FROM " + quoted(w.table));
    for (const PlainWrite::Row &row : w.rows) {
        sqlite3_stmt *&stmt = inserts[row.insert];
        const std::string &sql = w.inserts[row.insert];
        if (!stmt && sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
            finalizeAll();
            failed(db);
        }
        for (size_t v = 0; v < row.values.size(); ++v)
            sqlite3_bind_text(stmt, int(v + 1), row.values[v].data(), int(row.values[v].size()), SQLITE_STATIC);
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE) {
            finalizeAll();
            failed(db);
        }
    }
    finalizeAll();
    exec(db, "COMMIT");
}
} // namespace

qint64 plainReads(const QString &path, const PlainReads &reads, const PlainWrite *write)
{
    // A new connection is opened on every call, so its opening and schema load are part of every
    // timed run.
    sqlite3 *db = openAsTheProgram(path);
    const qint64 rows = readAll(db, reads);
    if (write)
        writeReport(db, *write);
    sqlite3_close_v2(db);
    return rows;
}

double timedPlainReads(const QString &path, const PlainReads &reads, const PlainWrite *write)
{
    QElapsedTimer timer;
    timer.start();
    plainReads(path, reads, write);
    return msSince(timer);
}

PlainWrite plainWriteOf(const QString &path, const QString &table, Connection &program)
{
    PlainWrite w;
    w.journalMode = program.scalar(QStringLiteral("PRAGMA journal_mode")).toString().toStdString();
    w.synchronous = program.scalar(QStringLiteral("PRAGMA synchronous")).toInt();
    w.table = table.toStdString();
    sqlite3 *db = openAsTheProgram(path);
    const std::string sql = "SELECT * FROM " + quoted(w.table) + " ORDER BY rowid";
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        failed(db);
    const int columns = sqlite3_column_count(stmt);
    std::vector<std::string> names;
    std::vector<bool> isKey;
    for (int c = 0; c < columns; ++c) {
        names.push_back(sqlite3_column_name(stmt, c));
        int primaryKey = 0;
        const char *type = nullptr;
        sqlite3_table_column_metadata(db, nullptr, w.table.c_str(), names.back().c_str(), &type, nullptr, nullptr,
                                      &primaryKey, nullptr);
        // Only an INTEGER primary key, the rowid alias, is skipped, so the table assigns it
        // afresh. When the metadata call fails the type stays null and the column is kept.
        isKey.push_back(primaryKey && type && sqlite3_stricmp(type, "INTEGER") == 0);
    }
    std::map<std::vector<int>, size_t> insertOf;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<int> filled;
        PlainWrite::Row row{0, {}};
        for (int c = 0; c < columns; ++c) {
            if (isKey[size_t(c)] || sqlite3_column_type(stmt, c) == SQLITE_NULL)
                continue;
            filled.push_back(c);
            row.values.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                    size_t(sqlite3_column_bytes(stmt, c)));
        }
        // Rows that fill the same set of columns share one INSERT. E.g. with columns (id INTEGER
        // PRIMARY KEY, a, b), the row (1,'x',NULL) gets statement 0 on ("a"), the row (2,'y','z')
        // gets statement 1 on ("a","b"), and a row of only NULLs gets DEFAULT VALUES.
        const auto [at, isNew] = insertOf.try_emplace(filled, w.inserts.size());
        if (isNew) {
            std::string columnList, marks;
            for (const int c : filled) {
                columnList += (columnList.empty() ? "" : ",") + quoted(names[size_t(c)]);
                marks += marks.empty() ? "?" : ",?";
            }
            w.inserts.push_back(filled.empty() ? "INSERT INTO " + quoted(w.table) + " DEFAULT VALUES"
                                               : "INSERT INTO " + quoted(w.table) + " (" + columnList + ") VALUES (" +
                                                     marks + ")");
        }
        row.insert = at->second;
        w.rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        failed(db);
    sqlite3_close_v2(db);
    return w;
}

PlainReads balanceReads(const QDate &from, const QDate &to)
{
    // ISO text compares in date order. An exclusive bound on the day after `to` also takes
    // last-day values that carry more text after the date.
    const QVariantList days = {from, to.addDays(1)};
    // The unary plus keeps SQLite from using an index on Data for the range, and COLLATE BINARY
    // groups by exact bytes rather than by any collation the columns declare.
    return {
        {QStringLiteral("SELECT SUM(CENTAVOS(SaldoInicial)), SUM(CENTAVOS(SaldoDinheiro)), SUM(CENTAVOS(SaldoBanco)) "
                        "FROM TBSaldoInicial"),
         {}},
        {QStringLiteral("SELECT tipo, origem, SUM(CENTAVOS(valor)) FROM TBCaixa WHERE +Data >= ? AND +Data < ? "
                        "GROUP BY tipo COLLATE BINARY, origem COLLATE BINARY"),
         days},
        {QStringLiteral("SELECT origem, SUM(CENTAVOS(valor)) FROM TBDizimos WHERE +Data >= ? AND +Data < ? "
                        "GROUP BY origem COLLATE BINARY"),
         days},
    };
}

PlainReads dayListReads(const QDate &day)
{
    // Here Data has no unary plus, so an index on it can narrow the scan to the day's rows.
    const QVariantList days = {day, day.addDays(1)};
    return {
        {QStringLiteral("SELECT Codigo, ano, mes, Data, conta, Historico, valor, tipo, subconta, Classificacao, origem "
                        "FROM TBCaixa WHERE Data >= ? AND Data < ? ORDER BY Codigo"),
         days},
        {QStringLiteral("SELECT Data, origem, Conta, Ano, Mes, SUM(CENTAVOS(valor)) FROM TBDizimos "
                        "WHERE Data >= ? AND Data < ? GROUP BY Data, origem COLLATE BINARY, Conta COLLATE BINARY, "
                        "Ano COLLATE BINARY, Mes COLLATE BINARY"),
         days},
    };
}

PlainReads monthListReads(const QString &month, const QString &year)
{
    return {
        {QStringLiteral("SELECT Codigo, ano, mes, Data, conta, Historico, valor, tipo, subconta, Classificacao, origem "
                        "FROM TBCaixa WHERE mes = ? AND ano = ? ORDER BY Codigo"),
         {month, year}},
        {QStringLiteral("SELECT Data, Conta, SubConta, Mes, Ano, Classificacao, origem, SUM(CENTAVOS(valor)) "
                        "FROM TBDizimos WHERE mes = ? AND ano = ? GROUP BY Data, Conta COLLATE BINARY, "
                        "SubConta COLLATE BINARY, Classificacao COLLATE BINARY, origem COLLATE BINARY"),
         {month, year}},
    };
}

PlainReads &operator+=(PlainReads &reads, const PlainReads &more)
{
    reads.insert(reads.end(), more.begin(), more.end());
    return reads;
}

double timedPlainWrite(const QString &path, const PlainRead &statement)
{
    // This is a one-statement read list on its own connection. The write commits in autocommit
    // mode as it steps, and the open and close are timed with it.
    return timedPlainReads(path, {statement});
}
