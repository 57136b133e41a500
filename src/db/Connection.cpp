/*
 * Wraps one SQLite handle for the program. Opening registers the PTBR collation, the CENTAVOS and
 * VALORTEXTO functions, and an authorizer that lets fault injection deny writes to named tables.
 * Every statement goes through prepare, which keeps prepared statements cached by their SQL text
 * and resets and rebinds them on each use. stepRows then runs the statement and tells the optional
 * WriteWatch when a write of the connection's own begins and ends. begin opens a transaction, and
 * commit or rollback closes it, each reporting the end to the watch. Failures become DbError, and
 * a corrupt or not-a-database code is reported to the watch first.
 */
#include "db/Connection.h"
#include "db/Collation.h"
#include "db/DbError.h"
#include "db/FaultInjection.h"
#include "common/AsciiAmount.h"
#include "common/Money.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <sqlite3.h>

#include <cstring>

namespace {
// The collation callback. Byte-equal texts are equal without decoding. Otherwise both sides are
// decoded from UTF-8 and ordered by compareNames, so the indexes built on PTBR columns follow the
// program's own order.
int collate(void *, int lenA, const void *a, int lenB, const void *b)
{
    if (lenA == lenB && std::memcmp(a, b, size_t(lenA)) == 0)
        return 0;
    const QString sa = QString::fromUtf8(static_cast<const char *>(a), lenA);
    const QString sb = QString::fromUtf8(static_cast<const char *>(b), lenB);
    return compareNames(sa, sb);
}

// CENTAVOS(text): an amount as integer centavos; a text that is not an amount is an SQL error.
void centavosFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // NULL in gives NULL out, so CENTAVOS over a NULL column yields NULL instead of failing as a
    // text that is not an amount.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const int bytes = sqlite3_value_bytes(argv[0]);
    // Every sum reads each stored amount: ASCII text (every amount the program writes) is read as it
    // is stored, since ASCII reads the same in UTF-8 and Latin-1.
    bool ascii = true;
    for (int i = 0; ascii && i < bytes; ++i)
        ascii = static_cast<unsigned char>(text[i]) < 0x80;
    // Non-ASCII text, such as one holding an accented character, is decoded from UTF-8 and read by
    // Money::parse instead.
    const auto money = ascii ? parseAsciiAmount(QLatin1String(text, bytes)) : Money::parse(QString::fromUtf8(text, bytes));
    if (!money) {
        // The statement fails with this message quoting the stored text, so one bad amount fails
        // the whole query it is read in.
        const QByteArray msg = QStringLiteral("Valor inválido: \"%1\"").arg(QString::fromUtf8(text, bytes)).toUtf8();
        sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
        return;
    }
    sqlite3_result_int64(ctx, money->centavos());
}

// VALORTEXTO(centavos): the stored text form of an amount.
void valorTextoFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The inverse of CENTAVOS. SQLITE_TRANSIENT has SQLite copy the bytes, since `text` is
    // destroyed on return.
    const QByteArray text = Money::fromCentavos(sqlite3_value_int64(argv[0])).toText().toUtf8();
    sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// openFile turns on extended result codes, so only the low byte holds the primary code. An
// extended corruption code therefore still counts as damage.
bool isDamage(int code)
{
    return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB;
}

// SQLite asks this while a statement is prepared. For an insert, update or delete, arg1 is the
// table, and SQLITE_DENY makes that prepare fail.
int authorizer(void *, int action, const char *arg1, const char *, const char *, const char *)
{
    if ((action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE) && arg1
        && FaultInjection::writesFailFor(QString::fromUtf8(arg1)))
        return SQLITE_DENY;
    return SQLITE_OK;
}
}

QVariant toStored(const QVariant &v)
{
    switch (v.typeId()) {
    // An invalid date or time becomes NULL, not an empty text.
    case QMetaType::QDate: return v.toDate().isValid() ? QVariant(v.toDate().toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
    case QMetaType::QTime: return v.toTime().isValid() ? QVariant(v.toTime().toString(QStringLiteral("HH:mm:ss"))) : QVariant();
    case QMetaType::QDateTime:
        return v.toDateTime().isValid() ? QVariant(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant();
    default: return v;
    }
}

Connection::~Connection()
{
    close();
}

void Connection::openFile(const QString &path, int flags)
{
    // Opening again first closes the earlier handle, with its cache and any open transaction.
    close();
    sqlite3 *db = nullptr;
    // A connection is only ever used by the thread that opened it, so SQLite's own lock on every
    // call is left out.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open may still hand back a handle carrying the message, and that handle must be
        // closed. A null handle means SQLite could not allocate one.
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close_v2(db);
        throw DbError::fromEngine(rc, message);
    }
    db_ = db;
    path_ = path;
    // Extended codes let isDamage and DbError see the detailed failure.
    sqlite3_extended_result_codes(db_, 1);
    // Another program holding the file briefly (a backup copy, a second window) is waited for.
    sqlite3_busy_timeout(db_, BusyTimeoutMs);
    // Collation and functions belong to the handle, not the file, so they are registered on every
    // open.
    registerExtensions();
}

void Connection::open(const QString &path)
{
    openFile(path, SQLITE_OPEN_READWRITE);
    // A file that is not a database is only found out on the first read.
    try {
        // Forces that first read. On failure the handle is closed, so the connection is left
        // closed, and the DbError is rethrown.
        query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (...) {
        close();
        throw;
    }
}

void Connection::create(const QString &path)
{
    openFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void registerCollation(sqlite3 *db)
{
    sqlite3_create_collation_v2(db, CollationName, SQLITE_UTF8, nullptr, collate, nullptr);
}

void Connection::registerExtensions()
{
    registerCollation(db_);
    sqlite3_create_function_v2(db_, "CENTAVOS", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, centavosFunction,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db_, "VALORTEXTO", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, valorTextoFunction,
                               nullptr, nullptr, nullptr);
    sqlite3_set_authorizer(db_, authorizer, nullptr);
    // Records the fault-injection version the authorizer last saw; prepare compares against it.
    faultVersion_ = FaultInjection::version();
}

void Connection::clearCache()
{
    // Cached statements are finalized so that sqlite3_close_v2 can close the handle at once.
    for (sqlite3_stmt *stmt : std::as_const(cache_))
        sqlite3_finalize(stmt);
    cache_.clear();
}

void Connection::close()
{
    if (!db_)
        return;
    clearCache();
    // With autocommit off, a transaction is open.
    const bool writing = !sqlite3_get_autocommit(db_);
    if (writing)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // Inside a transaction the watch has looked at the file already, with the lock held since.
    else if (watch_)
        watch_->closeBegins();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    // The watch hears the end in both branches: after the rollback, or after closeBegins.
    writeEnded();
}

void Connection::fail(int code) const
{
    failWith(code, QString::fromUtf8(sqlite3_errmsg(db_)));
}

void Connection::failWith(int code, const QString &engineText) const
{
    // The watch learns of the damage before the error leaves the connection.
    if (watch_ && isDamage(code))
        watch_->damageMet();
    throw DbError::fromEngine(code, engineText);
}

void Connection::refuseWriteIfWatched(sqlite3_stmt *stmt) const
{
    // sqlite3_stmt_readonly tells each statement's kind, so reads still run while the watch
    // refuses writes.
    if (watch_ && watch_->refusesWrites() && !sqlite3_stmt_readonly(stmt))
        refuseAsDamaged();
}

void Connection::refuseAsDamaged() const
{
    // A refusal surfaces as SQLITE_CORRUPT with no engine text.
    failWith(SQLITE_CORRUPT, QString());
}

void Connection::ownWriteBegins() const
{
    if (!watch_->writeBegins())
        refuseAsDamaged();
}

void Connection::writeEnded()
{
    if (watch_)
        watch_->writeEnded();
}

sqlite3_stmt *Connection::prepare(const QString &sql, const QVariantList &params)
{
    if (!db_)
        throw DbError(ErrorNumber::ConnectionClosed,
                      QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    // Checked before the cache, so an injected failure also hits statements already prepared.
    if (FaultInjection::shouldFailStatement())
        throw DbError(SQLITE_IOERR, QStringLiteral("Falha simulada do banco de dados."));
    if (faultVersion_ != FaultInjection::version()) {
        // The authorizer is consulted when a statement is prepared, so prepared ones must go.
        clearCache();
        faultVersion_ = FaultInjection::version();
    }
    // The cache is keyed by the exact SQL text; the same statement spelled with other spacing is
    // prepared and kept separately.
    sqlite3_stmt *stmt = cache_.value(sql);
    if (!stmt) {
        const QByteArray utf8 = sql.toUtf8();
        const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                                          nullptr);
        if (rc != SQLITE_OK)
            fail(rc);
        // Text holding only blanks or comments prepares without error but yields no statement.
        if (!stmt)
            throw DbError(SQLITE_MISUSE, QStringLiteral("Comando vazio."));
        cache_.insert(sql, stmt);
    }
    // Checked on every use, cached or not, since the watch may begin refusing after the statement
    // was cached.
    refuseWriteIfWatched(stmt);
    // Reset and cleared, so that a cached statement's earlier run and values do not carry into
    // this one.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    bind(stmt, params);
    return stmt;
}

void Connection::bind(sqlite3_stmt *stmt, const QVariantList &params)
{
    // For example, two "?" with three values raises SQLITE_RANGE before anything is bound.
    if (params.size() != sqlite3_bind_parameter_count(stmt))
        throw DbError(SQLITE_RANGE, QStringLiteral("Número de parâmetros incorreto."));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant v = toStored(params[i]);
        int rc = SQLITE_OK;
        // toStored has already turned an invalid date or time into an invalid QVariant, so it
        // binds as NULL here.
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else {
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::Bool:
                // A Bool binds as 0 or 1.
                rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(stmt, i + 1, v.toDouble());
                break;
            default: {
                // Every other type, including the date texts toStored made, binds as UTF-8 text.
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
            }
        }
        if (rc != SQLITE_OK)
            fail(rc);
    }
}

int Connection::execute(const QString &sql, const QVariantList &params)
{
    sqlite3_stmt *stmt = prepare(sql, params);
    stepRows(stmt, [] {});
    // sqlite3_changes counts the rows of the latest insert, update or delete. A statement of
    // another kind leaves the earlier count in place.
    return sqlite3_changes(db_);
}

void Connection::executeScript(const QString &sql)
{
    if (!db_)
        throw DbError(ErrorNumber::ConnectionClosed,
                      QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    // A script's statements cannot be checked one by one before they run, so a refusing watch
    // refuses the whole script.
    if (watch_ && watch_->refusesWrites())
        refuseAsDamaged();
    // Outside a transaction, the whole script counts as one write of the connection's own, even a
    // script of reads.
    const bool ownWrite = watch_ && !inTransaction();
    if (ownWrite)
        ownWriteBegins();
    char *error = nullptr;
    // sqlite3_exec stops at the first failing statement. Outside a transaction, the statements
    // before it stay applied.
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // The watch hears the end before a failure is thrown.
    if (ownWrite)
        writeEnded();
    if (rc != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_free(error);
        failWith(rc, message);
    }
}

template <typename PerRow>
void Connection::stepRows(sqlite3_stmt *stmt, PerRow perRow)
{
    // A write outside a transaction is a transaction of its own.
    const bool ownWrite = watch_ && !inTransaction() && !sqlite3_stmt_readonly(stmt);
    if (ownWrite)
        ownWriteBegins();
    int rc;
    // Each row is handled while the statement stands on it; column values are only valid until the
    // next step.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        perRow();
    // The reset ends the statement's run before the watch is told the write ended.
    sqlite3_reset(stmt);
    if (ownWrite)
        writeEnded();
    // The failure is raised only after the watch has been told the end.
    if (rc != SQLITE_DONE)
        fail(rc);
}

Rows Connection::query(const QString &sql, const QVariantList &params)
{
    sqlite3_stmt *stmt = prepare(sql, params);
    // Column names are read once, before stepping, and shared by every row.
    const int n = sqlite3_column_count(stmt);
    QStringList names;
    names.reserve(n);
    for (int i = 0; i < n; ++i)
        names << QString::fromUtf8(sqlite3_column_name(stmt, i));
    Rows rows;
    stepRows(stmt, [&] {
        QList<QVariant> values;
        values.reserve(n);
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_INTEGER: values << QVariant(qint64(sqlite3_column_int64(stmt, i))); break;
            case SQLITE_FLOAT: values << QVariant(sqlite3_column_double(stmt, i)); break;
            case SQLITE_NULL: values << QVariant(); break;
            default:
                // Text and blob columns alike are read as UTF-8 text.
                values << QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)),
                                                     sqlite3_column_bytes(stmt, i)));
            }
        }
        rows.append(Row(names, std::move(values)));
    });
    return rows;
}

QList<QStringList> Connection::textRows(const QString &sql, const QVariantList &params, int room)
{
    sqlite3_stmt *stmt = prepare(sql, params);
    const int n = sqlite3_column_count(stmt);
    QList<QStringList> rows;
    stepRows(stmt, [&] {
        QStringList texts;
        // Reserving room for the caller's extra texts avoids growing each list again after it is
        // returned.
        texts.reserve(n + room);
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(stmt, i)) {
            // Integers become plain digits, e.g. 1500 gives "1500". Floats take storedText's form.
            case SQLITE_INTEGER: texts << QString::number(sqlite3_column_int64(stmt, i)); break;
            case SQLITE_FLOAT: texts << storedText(QVariant(sqlite3_column_double(stmt, i))); break;
            case SQLITE_NULL: texts << QString(); break;
            default:
                texts << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)),
                                           sqlite3_column_bytes(stmt, i));
            }
        }
        rows.append(std::move(texts));
    });
    return rows;
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params)
{
    const Rows rows = query(sql, params);
    // No row, or a row with no columns, gives an invalid QVariant.
    if (rows.isEmpty() || rows.first().values().isEmpty())
        return QVariant();
    return rows.first().values().first();
}

qint64 Connection::lastInsertId() const
{
    // Gives 0 when closed.
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

void Connection::begin()
{
    // IMMEDIATE takes the write lock at once, so writeBegins is called only once the lock is held,
    // as the watch expects.
    execute(QStringLiteral("BEGIN IMMEDIATE"));
    if (watch_ && !watch_->writeBegins()) {
        // Rolled back first, so that the lock is released and the watch hears the end before the
        // refusal is thrown.
        rollback();
        refuseAsDamaged();
    }
}

void Connection::commit()
{
    execute(QStringLiteral("COMMIT"));
    // Reached only when COMMIT succeeded; a failing COMMIT throws before the watch is told.
    writeEnded();
}

void Connection::rollback()
{
    // Does nothing when closed or outside a transaction, so it can be called after any failure.
    if (db_ && !sqlite3_get_autocommit(db_)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        writeEnded();
    }
}

bool Connection::inTransaction() const
{
    return db_ && !sqlite3_get_autocommit(db_);
}

QStringList Connection::columnsOf(const QString &table)
{
    QStringList names;
    for (const Row &r : query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
        names << r.text(QStringLiteral("name"));
    return names;
}

bool Connection::indexExists(const QString &index)
{
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"), {index})
               .toLongLong()
        > 0;
}

bool Connection::tableExists(const QString &table)
{
    // NOCASE matches ASCII case only, so "tbsenha" finds TBSenha. indexExists matches the name
    // exactly.
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                  {table})
               .toLongLong()
        > 0;
}
