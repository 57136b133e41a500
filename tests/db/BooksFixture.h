#pragma once
// The books as tests damage them or other programs write them, and the boxes that refuse them.
#include "db/AppPaths.h"
#include "db/Collation.h"
#include "db/DamageMark.h"
#include "support/FileFixtures.h"
#include "support/TestDatabase.h"

#include "BuildSettings.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

inline void execRaw(sqlite3 *db, const QByteArray &sql)
{
    char *error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error), SQLITE_OK) << error;
}

// Another program's change to the closed books, through SQLite without the program's text order.
inline void writeAsAnotherProgram(const QString &books, const QByteArray &sql)
{
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(books.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    execRaw(raw, sql);
    sqlite3_close_v2(raw);
}

// The order of a build whose collation sorted the other way round.
inline int reversedOrder(void *, int lenA, const void *a, int lenB, const void *b)
{
    return -compareNames(QString::fromUtf8(static_cast<const char *>(a), lenA),
                         QString::fromUtf8(static_cast<const char *>(b), lenB));
}

// Tithes written by a build of that order, which recorded `recorded`: the tither index is in that order.
inline void writeUnderAnotherOrder(const QString &books, int recorded)
{
    static const QStringList tithers = {"ANA",   "ÁGUA VIVA", "JOÃO",     "joão", "Zélia",  " BENTO",
                                        "ÇÃO",   "MARIA",     "ana paula", "Ébano", "ZACARIAS", "ÍRIS",
                                        "ÚRSULA", "ÔNIX",     "BEATRIZ",   "CÉLIA"};
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(books.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_create_collation_v2(raw, CollationName, SQLITE_UTF8, nullptr, reversedOrder, nullptr);
    execRaw(raw, "BEGIN");
    for (int i = 0; i < 400; ++i) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(raw, "INSERT INTO TBDizimos (Data, Dizimista, valor) VALUES ('2026-01-04', ?, '10,00')", -1,
                           &stmt, nullptr);
        const QByteArray name = (tithers[i % tithers.size()] + QString::number(i % 7)).toUtf8();
        sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_DONE);
        sqlite3_finalize(stmt);
    }
    execRaw(raw, "REINDEX " + QByteArray(CollationName));
    execRaw(raw, "PRAGMA user_version = " + QByteArray::number(recorded));
    execRaw(raw, "COMMIT");
    sqlite3_close_v2(raw);
}

class OpeningCheckTest : public DatabaseTest {
protected:
    QString damagedFileMessage() const
    {
        return QStringLiteral("O banco de dados está danificado e não foi alterado:\r\n") + QDir::toNativeSeparators(dbPath())
            + QStringLiteral("\r\nO sistema será encerrado. Substitua-o por uma cópia de segurança; a pasta de cópias é:\r\n")
            + QDir::toNativeSeparators(AppPaths::backupFolder())
            + QStringLiteral("\r\nPara maiores informações contate o nosso suporte:\r\n")
            + QString::fromUtf8(BuildSettings::VendorSupportEmail);
    }
    QString unreadableMarkMessage() const
    {
        return QStringLiteral("Não foi possível ler a marca de dano ao lado do banco de dados:\r\n")
            + QDir::toNativeSeparators(damageMarkPath(dbPath()))
            + QStringLiteral("\r\nEssa marca é deixada quando o sistema encontra o banco de dados danificado; por isso o "
                             "banco de dados não foi aberto nem alterado.\r\nO sistema será encerrado. Dê a este usuário "
                             "permissão de leitura da marca (ela pode ter sido criada por outro usuário do computador) e "
                             "abra o sistema novamente; se o banco de dados já foi substituído por uma cópia de segurança, "
                             "apague a marca.\r\nPara maiores informações contate o nosso suporte:\r\n")
            + QString::fromUtf8(BuildSettings::VendorSupportEmail);
    }
    // Access-log rows that fill pages of their own past the delivered tables'.
    void fillTheAccessLog()
    {
        for (int i = 0; i < 300; ++i)
            exec("INSERT INTO TBAcessos (Dia, Quem) VALUES ('2026-01-04', ?)", {QString(200, QChar(u'A' + i % 26))});
    }
    // The page size the file's header gives (bytes 16 and 17).
    int pageSize() const
    {
        const QByteArray header = bytesOf(dbPath()).left(18);
        return (quint8(header[16]) << 8) | quint8(header[17]);
    }
    // The last page holds the access log's rows: its page header becomes noise, the file's size stays.
    void damageTheLastPage()
    {
        db().close();
        const int pageSize = this->pageSize();
        QFile f(dbPath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 4 * pageSize);
        f.seek(f.size() - pageSize);
        f.write(QByteArray(64, '\x55'));
    }
};
