#pragma once
// A connection to the SQLite database file, with the collation and the amount function registered.
// Every value from outside is bound as a parameter: callers pass SQL text with "?" and a list of values.
#include "db/Row.h"

#include <QHash>
#include <QString>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

// Keeps account of what a connection does to its file: told when each write of the connection
// begins and ends, and when the engine reports the file damaged; it may refuse every further write.
class WriteWatch {
public:
    virtual ~WriteWatch() = default;
    // Before the write (within a transaction, once its lock is taken); false when the file was found
    // damaged, so that the write must not go on.
    virtual bool writeBegins() = 0;
    virtual void writeEnded() = 0; // committed or rolled back, or the connection closed
    // Before the connection closes, outside a transaction: the close may move what a write-ahead log
    // holds into the file, a write of the program's own; writeEnded follows it.
    virtual void closeBegins() = 0;
    virtual void damageMet() = 0;
    virtual bool refusesWrites() const = 0;
};

class Connection {
public:
    // How long a statement waits for a file locked by another connection before failing.
    static constexpr int BusyTimeoutMs = 5000;

    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens an existing database file (never creates one); raises DbError on failure.
    void open(const QString &path);
    // Creates (or opens) the file; for building the delivered database and fixtures.
    void create(const QString &path);
    // Closes the connection; an open transaction is rolled back.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const QString &path() const { return path_; }
    // The watch of the files this connection opens from now on; none by default.
    void setWatch(WriteWatch *watch) { watch_ = watch; }

    // A statement that returns no rows; returns the number of rows it changed.
    int execute(const QString &sql, const QVariantList &params = {});
    // Several statements separated by ";" without parameters (schema scripts).
    void executeScript(const QString &sql);
    Rows query(const QString &sql, const QVariantList &params = {});
    // The rows as texts by position, in the SELECT's order, each value as storedText reads it; for
    // lists of many rows. Each row keeps room for `room` texts its caller adds.
    QList<QStringList> textRows(const QString &sql, const QVariantList &params = {}, int room = 0);
    // The first column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString &sql, const QVariantList &params = {});
    qint64 lastInsertId() const;

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    QStringList columnsOf(const QString &table);
    bool tableExists(const QString &table);
    bool indexExists(const QString &index);

private:
    void openFile(const QString &path, int flags);
    sqlite3_stmt *prepare(const QString &sql, const QVariantList &params);
    void bind(sqlite3_stmt *stmt, const QVariantList &params);
    template <typename PerRow> void stepRows(sqlite3_stmt *stmt, PerRow perRow);
    [[noreturn]] void fail(int code) const;
    [[noreturn]] void failWith(int code, const QString &engineText) const;
    // A write while the watch refuses them fails as the damage that made it refuse.
    void refuseWriteIfWatched(sqlite3_stmt *stmt) const;
    [[noreturn]] void refuseAsDamaged() const;
    // Tells the watch a write of its own (outside a transaction) begins; refused when it found damage.
    void ownWriteBegins() const;
    void writeEnded();
    void registerExtensions();
    void clearCache();

    sqlite3 *db_ = nullptr;
    QString path_;
    QHash<QString, sqlite3_stmt *> cache_;
    int faultVersion_ = 0;
    WriteWatch *watch_ = nullptr;
};

// Registers the collation on a handle of its own (the opening check reads a file apart from the
// program's connection).
void registerCollation(sqlite3 *db);

// Values written to the database: QDate as "yyyy-MM-dd", QTime as "HH:mm:ss",
// QDateTime as "yyyy-MM-dd HH:mm:ss".
QVariant toStored(const QVariant &v);
