#include "PlainFloor.h"
#include "BenchFloor.h"

#include "db/Collation.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace {
int collate(void *, int lenA, const void *a, int lenB, const void *b)
{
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
    if (!parseAmount(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]), value)) {
        sqlite3_result_error(ctx, "not an amount", -1);
        return;
    }
    sqlite3_result_int64(ctx, value);
}

[[noreturn]] void failed(sqlite3 *db)
{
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
            const QByteArray text = v.typeId() == QMetaType::QDate
                                        ? v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8()
                                        : v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            failed(db);
    }
}
} // namespace

qint64 plainReads(const QString &path, const PlainReads &reads)
{
    sqlite3 *db = openAsTheProgram(path);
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
    sqlite3_close_v2(db);
    return rows;
}

double timedPlainReads(const QString &path, const PlainReads &reads)
{
    QElapsedTimer timer;
    timer.start();
    plainReads(path, reads);
    return msSince(timer);
}

PlainReads balanceReads(const QDate &from, const QDate &to)
{
    const QVariantList days = {from, to.addDays(1)};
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
