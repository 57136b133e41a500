#include "db/OpeningCheck.h"
#include "db/ClosedFile.h"
#include "db/Collation.h"
#include "db/Connection.h"
#include "db/DamageMark.h"
#include "db/DbError.h"
#include "common/Platform.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <iterator>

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
    // "ok", or what the check (a PRAGMA) found wrong (empty when it could not run: `rc` says why).
    QByteArray check(const char *pragma, int &rc)
    {
        QByteArray value;
        rc = firstValue(pragma, value);
        return value;
    }
    // Two stored user names the running order holds equal (read past the index built in another order).
    QStringList sameUserNames()
    {
        sqlite3_stmt *stmt = nullptr;
        QStringList names;
        const char *sql = "SELECT a.Usuario, b.Usuario FROM TBSenha AS a NOT INDEXED, TBSenha AS b NOT INDEXED "
                          "WHERE b.Codigo > a.Codigo AND a.Usuario = b.Usuario ORDER BY a.Codigo, b.Codigo LIMIT 1";
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            for (int i = 0; i < 2; ++i)
                names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)));
        sqlite3_finalize(stmt);
        return names;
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

// Shown while a marked file with other bytes is read whole, which takes seconds on years of books.
const QString BooksBeingCheckedNotice = QStringLiteral(
    "Conferindo o banco de dados por inteiro, pois ele foi alterado depois de ter sido encontrado danificado.\n"
    "Aguarde, por favor: isso pode levar alguns instantes.");

QByteArray recordStatement()
{
    return "PRAGMA user_version = " + QByteArray::number(textOrderVersion());
}

bool isCorruption(int rc)
{
    return (rc & 0xFF) == SQLITE_CORRUPT;
}

// The start of the file's header: the magic text, then the page size and, at bytes 18 and 19, the
// versions that say whether the file is written through a write-ahead log.
QByteArray headerOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(20) : QByteArray();
}

bool startsAsSQLite(const QByteArray &header)
{
    static const QByteArray magic("SQLite format 3", 16); // with its closing zero byte
    return header.startsWith(magic);
}

bool isWrittenThroughALog(const QByteArray &header)
{
    return header.size() >= 20 && (header[18] == 2 || header[19] == 2);
}

// The columns the books have had in every version, in the tables every version has had: an upgrade
// adds the others. Another program's file with tables of these names has other columns.
constexpr const char *BooksColumns[][2] = {
    {"tbsenha", "codigo"},         {"tbsenha", "usuario"},          {"tbsenha", "senha"},
    {"tbsenha", "administrador"},  {"tbsenha", "igreja"},           {"tbsenha", "congregacoes"},
    {"tbsenha", "dizimistas"},     {"tbsenha", "pastores"},         {"tbsenha", "evangelistas"},
    {"tbsenha", "bolsistas"},      {"tbsenha", "funcionarios"},     {"tbsenha", "contas"},
    {"tbsenha", "subcontas"},      {"tbsenha", "orcamento"},        {"tbsenha", "caixa"},
    {"tbsenha", "dizimos"},        {"tbsenha", "relatorios"},       {"tbsenha", "senhas"},
    {"tbsenha", "acessos"},        {"tbsenha", "todos"},            {"tbsenha", "ativo"},
    {"tbigreja", "codigo"},        {"tbigreja", "igreja"},          {"tbigreja", "vesk"},
    {"tbigreja", "sinodo"},        {"tbigreja", "presbiterio"},     {"tbigreja", "endereco"},
    {"tbigreja", "numero"},        {"tbigreja", "complemento"},     {"tbigreja", "bairro"},
    {"tbigreja", "cidade"},        {"tbigreja", "uf"},              {"tbigreja", "cep"},
    {"tbigreja", "ddd"},           {"tbigreja", "telefone"},        {"tbigreja", "celular"},
    {"tbigreja", "email"},         {"tbigreja", "hpage"},           {"tbigreja", "cnpj"},
    {"tbigreja", "ordem"},         {"tbigreja", "tesoureiro"},      {"tbigreja", "data"},
    {"tbigreja", "sin"},           {"tbigreja", "presb"},           {"tbcaixa", "codigo"},
    {"tbcaixa", "data"},           {"tbcaixa", "ano"},              {"tbcaixa", "mes"},
    {"tbcaixa", "conta"},          {"tbcaixa", "historico"},        {"tbcaixa", "valor"},
    {"tbcaixa", "tipo"},           {"tbcaixa", "subconta"},         {"tbcaixa", "classificacao"},
    {"tbcaixa", "origem"},         {"tbcaixa", "registro"},         {"tbcontas", "codigo"},
    {"tbcontas", "conta"},         {"tbcontas", "tipo"},            {"tbcontas", "subconta"},
    {"tbcontas", "vinculo"},       {"tbcontas", "dizimos"},         {"tbcontas", "pastor"},
    {"tbcontas", "classificacao"}, {"tbcontas", "id"},              {"tbsaldoinicial", "codigo"},
    {"tbsaldoinicial", "saldoinicial"}, {"tbsaldoinicial", "saldodinheiro"}, {"tbsaldoinicial", "saldobanco"},
    {"tbsaldoinicial", "data"},
};

// How many of those columns the file has: each one is found at most once, since SQLite tells
// table and column names apart only beyond ASCII letter case. Only those tables' columns are read.
const QByteArray &booksColumnsFound()
{
    static const QByteArray sql = [] {
        QSet<QByteArray> tables;
        QByteArrayList columns;
        for (const auto &[table, column] : BooksColumns) {
            tables << "'" + QByteArray(table) + "'";
            columns << "'" + QByteArray(table) + '.' + column + "'";
        }
        QByteArrayList tableList(tables.begin(), tables.end());
        return "SELECT count(*) FROM sqlite_master AS m, pragma_table_info(m.name) AS c WHERE m.type = 'table' AND "
               "lower(m.name) IN (" + tableList.join(", ") + ") AND lower(m.name) || '.' || lower(c.name) IN ("
            + columns.join(", ") + ")";
    }();
    return sql;
}

enum class Look { Books, NotBooks, Damaged, HalfWritten, SameUserNames };

// How much of the file a look reads.
enum class Depth {
    Schema,     // the header, the schema and the program's tables
    EveryPage,  // and every page, through SQLite's quick check
    EveryIndex, // and every index compared with its table, through SQLite's integrity check
};

// What a look found besides its verdict.
struct Found {
    int order = 0;             // the text order the books record, with Books
    QStringList sameUserNames; // with SameUserNames: the two names, as stored
};

// The program's tables with their columns, as a handle that cannot write the file reads them.
Look lookAtSchema(Handle &h)
{
    QByteArray columns;
    const int rc = h.firstValue(booksColumnsFound().constData(), columns);
    // Its journal must be played first, which only a handle that writes does.
    if (rc == SQLITE_READONLY_ROLLBACK)
        return Look::HalfWritten;
    if (isCorruption(rc))
        return Look::Damaged;
    if ((rc & 0xFF) == SQLITE_NOTADB || (rc == SQLITE_OK && columns.toInt() != int(std::size(BooksColumns))))
        return Look::NotBooks;
    if (rc != SQLITE_OK)
        h.fail(rc);
    return Look::Books;
}

[[noreturn]] void copyCouldNotBeChecked()
{
    throw AppError(ErrorNumber::Unexpected, QStringLiteral("Não foi possível conferir uma cópia do banco de dados."));
}

// The whole file through one of SQLite's checks: Damaged when it finds anything wrong.
Look lookWholeBy(Handle &h, const char *check)
{
    int rc = SQLITE_OK;
    const QByteArray found = h.check(check, rc);
    if (isCorruption(rc) || (rc == SQLITE_OK && found != "ok"))
        return Look::Damaged;
    if (rc != SQLITE_OK)
        h.fail(rc);
    return Look::Books;
}

// The file and its log copied into a folder apart; the copy's path, which the program may write.
QString copyApart(const QString &path, const QTemporaryDir &apart)
{
    const QString copy = QDir(apart.path()).filePath(QFileInfo(path).fileName());
    const QString log = path + QStringLiteral("-wal");
    if (!apart.isValid() || !QFile::copy(path, copy)
        || (QFileInfo::exists(log) && !QFile::copy(log, copy + QStringLiteral("-wal"))))
        copyCouldNotBeChecked();
    for (const QString &file : {copy, copy + QStringLiteral("-wal")})
        if (QFileInfo::exists(file) && !QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner))
            copyCouldNotBeChecked();
    return copy;
}

// Indexes built under another text order do not match their tables under the running one, though
// nothing is damaged, and the start rebuilds them before anything reads through them: every index is
// compared with its table in a copy apart where they are rebuilt first.
Look lookAtRebuiltCopy(const QString &path, Found &found)
{
    const QTemporaryDir apart;
    Handle h(copyApart(path, apart), SQLITE_OPEN_READWRITE);
    try {
        h.execute(QByteArray("REINDEX ") + CollationName);
    } catch (const DbError &e) {
        if (isCorruption(e.number()))
            return Look::Damaged;
        // A unique index cannot be rebuilt while two user names are one under the running order.
        found.sameUserNames = h.sameUserNames();
        if (!found.sameUserNames.isEmpty())
            return Look::SameUserNames;
        throw;
    }
    return lookWholeBy(h, "PRAGMA integrity_check");
}

// The schema and the program's tables through a handle that cannot write the file, and as much more
// as `depth` says.
Look lookThrough(const QString &path, Depth depth, Found &found)
{
    Handle h(path, SQLITE_OPEN_READONLY);
    Look look = lookAtSchema(h);
    // Not integrity_check at every start: it looks rows up through the indexes, which a file written
    // under another text order cannot pass until they are rebuilt, and it reads far longer.
    if (look == Look::Books && depth == Depth::EveryPage)
        look = lookWholeBy(h, "PRAGMA quick_check");
    if (look == Look::Books)
        found.order = h.textOrder();
    if (look == Look::Books && depth == Depth::EveryIndex)
        look = found.order == textOrderVersion() ? lookWholeBy(h, "PRAGMA integrity_check")
                                                 : lookAtRebuiltCopy(path, found);
    return look;
}

// Reading through a log makes SQLite put its index of the log beside the file: the file and its log
// are read in a copy apart from their folder, so that a file refused gains nothing beside it.
Look lookAtLoggedCopy(const QString &path, Depth depth, Found &found)
{
    const QTemporaryDir apart;
    return lookThrough(copyApart(path, apart), depth, found);
}

// What the file shows to a handle that cannot write it: the header, the schema and the program's
// tables, and as much more as `depth` says. Books as the program last closed them are known to be
// the books, and read in place even through a log: a copy at every start would grow with them.
Look lookAt(const QString &path, Depth depth, Found &found, bool asLastClosed = false)
{
    const QByteArray header = headerOf(path);
    if (!startsAsSQLite(header))
        return Look::NotBooks;
    if (isWrittenThroughALog(header) && !asLastClosed)
        return lookAtLoggedCopy(path, depth, found);
    return lookThrough(path, depth, found);
}

bool looksLikeBooks(const QString &path, Depth depth)
{
    try {
        Found found;
        return lookAt(path, depth, found) == Look::Books;
    } catch (const DbError &) {
        return false;
    }
}

// The copy in which a half-written file's journal is played, and its journal; gone when it goes.
class SettlingCopy {
public:
    explicit SettlingCopy(const QString &path) : path_(settlingCopyPath(path)) { remove(); }
    ~SettlingCopy() { remove(); }
    SettlingCopy(const SettlingCopy &) = delete;
    SettlingCopy &operator=(const SettlingCopy &) = delete;
    const QString &path() const { return path_; }

private:
    void remove()
    {
        QFile::remove(path_);
        QFile::remove(path_ + QStringLiteral("-journal"));
    }
    QString path_;
};

// A program stopped in the middle of a write left the journal that undoes it, which SQLite plays
// (writing the file) at the first read of a handle that writes. It is played first in a copy, whose
// look tells whether the file may be written.
Look lookAtSettledCopy(const QString &path, Depth depth, Found &found)
{
    const SettlingCopy copy(path);
    const bool settled = QFile::copy(path, copy.path())
        && QFile::copy(path + QStringLiteral("-journal"), copy.path() + QStringLiteral("-journal"))
        && settleCopiedJournal(copy.path());
    const Look look = settled ? lookAt(copy.path(), std::max(depth, Depth::EveryPage), found) : Look::HalfWritten;
    if (look == Look::HalfWritten)
        copyCouldNotBeChecked();
    return look;
}
}

QString settlingCopyPath(const QString &path)
{
    return path + QStringLiteral(".conferindo");
}

CheckedFile checkAtOpening(const QString &path)
{
    const DamageMark mark = damageMarkOf(path);
    switch (mark) {
    case DamageMark::Marked: return {FileState::Damaged, {}};
    case DamageMark::Unreadable: return {FileState::UnreadableDamageMark, {}};
    case DamageMark::OtherBytes:
    case DamageMark::None: break;
    }
    // Other bytes than those met damaged may still hold that damage (another program added a row, say):
    // they are taken only when the check that compares every index with its table passes.
    const bool otherBytes = mark == DamageMark::OtherBytes;
    const bool asLastClosed = !otherBytes && isAsLastClosed(path);
    const Depth depth = otherBytes ? Depth::EveryIndex : asLastClosed ? Depth::Schema : Depth::EveryPage;
    Found found;
    Look look = Look::Books;
    bool halfWritten = false;
    const auto lookAtTheFile = [&] {
        look = lookAt(path, depth, found, asLastClosed);
        halfWritten = look == Look::HalfWritten;
        if (halfWritten)
            look = lookAtSettledCopy(path, depth, found);
    };
    if (otherBytes) {
        platform().whileShowingNotice(BooksBeingCheckedNotice, lookAtTheFile);
        // The mark names the bytes now refused, so that the next start with them refuses at once.
        if (look == Look::Damaged)
            markDamaged(path);
        if (look == Look::Books)
            dropDamageMark(path);
    } else {
        lookAtTheFile();
    }
    if (look == Look::NotBooks)
        return {FileState::NotBooks, {}};
    if (look == Look::Damaged)
        return {FileState::Damaged, {}};
    if (look == Look::SameUserNames)
        return {FileState::SameUserNames, found.sameUserNames};
    if (!halfWritten && found.order == textOrderVersion())
        return {};
    // The books, sound: from here the file may be written (a half-written one's journal is played now).
    Handle h(path, SQLITE_OPEN_READWRITE);
    if (h.textOrder() == textOrderVersion())
        return {};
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
        // A unique index cannot be rebuilt while two user names are one under the running order.
        if (const QStringList names = h.sameUserNames(); !names.isEmpty())
            return {FileState::SameUserNames, names};
        throw;
    }
    return {};
}

bool failsCheckWhileOpen(const QString &path)
{
    // Only through SQLite, which keeps the locks of the program's connection when this handle closes.
    try {
        Found found;
        const Look look = lookThrough(path, Depth::EveryPage, found);
        return look == Look::NotBooks || look == Look::Damaged;
    } catch (const DbError &) {
        // Not known to be damaged (locked too long, say): the write goes on and meets what it meets.
        return false;
    }
}

bool isProgramDatabase(const QString &path)
{
    return looksLikeBooks(path, Depth::Schema);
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
    return looksLikeBooks(path, Depth::EveryPage);
}

void recordTextOrder(Connection &c)
{
    c.executeScript(QString::fromLatin1(recordStatement()));
}
