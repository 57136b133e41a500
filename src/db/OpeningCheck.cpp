#include "db/OpeningCheck.h"
#include "db/Collation.h"
#include "db/Connection.h"
#include "db/DbError.h"

#include <sqlite3.h>

namespace {
// A handle of its own, so that the check runs apart from the program's connection and its
// statements (and the faults tests inject into them).
class Handle {
public:
    Handle(const QString &path, int flags)
    {
        const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) {
            const QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
            sqlite3_close_v2(db_);
            throw DbError::fromEngine(rc, message);
        }
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, Connection::BusyTimeoutMs);
        registerCollation(db_);
    }
    ~Handle() { sqlite3_close_v2(db_); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    // The first column of the first row; the SQLite result code when the statement failed.
    int firstValue(const char *sql, QByteArray &value)
    {
        sqlite3_stmt *stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                value = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(stmt);
        return rc;
    }
    int textOrder()
    {
        QByteArray value;
        const int rc = firstValue("PRAGMA user_version", value);
        if (rc != SQLITE_OK)
            fail(rc);
        return value.toInt();
    }
    // "ok", or what the check found wrong (empty when it could not run: `rc` says why).
    QByteArray quickCheck(int &rc)
    {
        QByteArray value;
        rc = firstValue("PRAGMA quick_check", value);
        return value;
    }
    void execute(const QByteArray &sql)
    {
        const int rc = sqlite3_exec(db_, sql.constData(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            fail(rc);
    }
    void rollback()
    {
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    [[noreturn]] void fail(int rc) const
    {
        throw DbError::fromEngine(rc, QString::fromUtf8(sqlite3_errmsg(db_)));
    }

private:
    sqlite3 *db_ = nullptr;
};

QByteArray recordStatement()
{
    return "PRAGMA user_version = " + QByteArray::number(textOrderVersion());
}

bool isCorruption(int rc)
{
    return (rc & 0xFF) == SQLITE_CORRUPT;
}
}

FileState checkAtOpening(const QString &path)
{
    Handle h(path, SQLITE_OPEN_READWRITE);
    int rc = SQLITE_OK;
    const QByteArray found = h.quickCheck(rc);
    if (isCorruption(rc) || (rc == SQLITE_OK && found != "ok"))
        return FileState::Damaged;
    if (rc != SQLITE_OK)
        h.fail(rc);
    if (h.textOrder() == textOrderVersion())
        return FileState::Sound;
    try {
        h.execute("BEGIN IMMEDIATE");
        // Another program may have rebuilt them while this one waited for the lock.
        if (h.textOrder() != textOrderVersion()) {
            h.execute(QByteArray("REINDEX ") + CollationName);
            h.execute(recordStatement());
        }
        h.execute("COMMIT");
    } catch (...) {
        h.rollback();
        throw;
    }
    return FileState::Sound;
}

bool settleCopiedJournal(const QString &copy)
{
    try {
        Handle h(copy, SQLITE_OPEN_READWRITE);
        QByteArray value;
        return h.firstValue("SELECT count(*) FROM sqlite_master", value) == SQLITE_OK;
    } catch (const DbError &) {
        return false;
    }
}

bool isIntactDatabase(const QString &path)
{
    try {
        Handle h(path, SQLITE_OPEN_READONLY);
        int rc = SQLITE_OK;
        // Not integrity_check: it looks rows up through the indexes, which a file written under
        // another text order cannot pass until they are rebuilt at its first opening.
        return h.quickCheck(rc) == "ok" && rc == SQLITE_OK;
    } catch (const DbError &) {
        return false;
    }
}

void recordTextOrder(Connection &c)
{
    c.executeScript(QString::fromLatin1(recordStatement()));
}
