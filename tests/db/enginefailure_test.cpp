/*
 * Tests how engine failures are told. describeEngineFailure turns a sqlite result code, including
 * extended codes, into a Portuguese lead sentence and appends the engine's text in parentheses.
 * Texts raised by the program's own SQL function and triggers, and its own SQL slips, pass through
 * unchanged. A fixture runs one statement through the global connection after a preparing step,
 * catches the DbError, and checks the number and the description. A last test drives a failing
 * write through trapErrors and the recordset, so the error box shows the line, the number and the
 * Portuguese description.
 */
#include "common/ErrorReport.h"
#include "db/DbError.h"
#include "db/EngineFailure.h"
#include "db/Module1.h"
#include "support/TestDatabase.h"

#include <sqlite3.h>

#include <functional>

namespace {

TEST(EngineFailureTest, FailuresATreasurerCanMeetAreToldInPortugueseWithTheEngineTextAfter)
{
    // Only the lead is fixed for each code, so the explanation after it can change without
    // breaking the test. SQLITE_READONLY_DBMOVED expects a different lead than SQLITE_READONLY, so
    // an extended code is not always reduced to its primary one. For SQLITE_ERROR the quoted table
    // or column name is taken from the engine text, schema prefix included, as in "main.TBSenha".
    const struct {
        int code;
        const char *engineText;
        QString lead;
    } cases[] = {
        {SQLITE_FULL, "database or disk is full", QStringLiteral("O disco está cheio")},
        {SQLITE_READONLY, "attempt to write a readonly database", QStringLiteral("O banco de dados não pode ser gravado")},
        {SQLITE_READONLY_DIRECTORY, "attempt to write a readonly database",
         QStringLiteral("O banco de dados não pode ser gravado")},
        {SQLITE_READONLY_CANTLOCK, "attempt to write a readonly database",
         QStringLiteral("O banco de dados não pode ser gravado")},
        {SQLITE_READONLY_DBMOVED, "attempt to write a readonly database",
         QStringLiteral("O arquivo do banco de dados foi movido ou apagado")},
        {SQLITE_CANTOPEN, "unable to open database file",
         QStringLiteral("O arquivo do banco de dados não pôde ser aberto")},
        {SQLITE_CANTOPEN_ISDIR, "unable to open database file",
         QStringLiteral("O arquivo do banco de dados não pôde ser aberto")},
        {SQLITE_PERM, "access permission denied", QStringLiteral("O acesso ao banco de dados foi negado")},
        {SQLITE_BUSY, "database is locked", QStringLiteral("O banco de dados está bloqueado por outro programa")},
        {SQLITE_BUSY_SNAPSHOT, "database is locked", QStringLiteral("O banco de dados está bloqueado")},
        {SQLITE_LOCKED, "database table is locked", QStringLiteral("O banco de dados está bloqueado")},
        {SQLITE_CORRUPT, "database disk image is malformed",
         QStringLiteral("O arquivo do banco de dados está danificado")},
        {SQLITE_CORRUPT_INDEX, "database disk image is malformed",
         QStringLiteral("O arquivo do banco de dados está danificado")},
        {SQLITE_NOTADB, "file is not a database", QStringLiteral("O arquivo do banco de dados está danificado")},
        {SQLITE_IOERR, "disk I/O error", QStringLiteral("Erro de leitura ou gravação no disco")},
        {SQLITE_IOERR_WRITE, "disk I/O error", QStringLiteral("Erro de leitura ou gravação no disco")},
        {SQLITE_IOERR_FSYNC, "disk I/O error", QStringLiteral("Erro de leitura ou gravação no disco")},
        {SQLITE_NOMEM, "out of memory", QStringLiteral("Falta memória")},
        {SQLITE_ERROR, "no such table: TBSenha", QStringLiteral("A tabela \"TBSenha\" não existe")},
        {SQLITE_ERROR, "no such table: main.TBSenha", QStringLiteral("A tabela \"main.TBSenha\" não existe")},
        {SQLITE_ERROR, "no such column: Usuario", QStringLiteral("O campo \"Usuario\" não existe")},
        {SQLITE_ERROR, "table TBAcessos has no column named Quando",
         QStringLiteral("A tabela \"TBAcessos\" não tem o campo \"Quando\"")},
    };
    for (const auto &c : cases) {
        const QString engineText = QString::fromUtf8(c.engineText);
        const QString told = describeEngineFailure(c.code, engineText);
        SCOPED_TRACE(told.toStdString());
        // For example, SQLITE_FULL with "database or disk is full" must start "O disco está cheio"
        // and end ". (database or disk is full)".
        EXPECT_TRUE(told.startsWith(c.lead));
        EXPECT_TRUE(told.endsWith(QStringLiteral(". (") + engineText + QStringLiteral(")")));
    }
}

TEST(EngineFailureTest, OtherFailuresKeepTheTextTheyCameWith)
{
    // Our own SQL function and the triggers already raise Portuguese texts; a slip of the program's
    // own SQL is for support alone.
    const struct {
        int code;
        QString engineText;
    } cases[] = {
        {SQLITE_ERROR, QStringLiteral("Valor inválido: \"12,3x\"")},
        {SQLITE_CONSTRAINT_TRIGGER, QStringLiteral("falha simulada")},
        {SQLITE_ERROR, QStringLiteral("near \"SELEC\": syntax error")},
    };
    // Equality with the input means nothing is added, not even the parenthesised engine text.
    for (const auto &c : cases)
        EXPECT_EQ(describeEngineFailure(c.code, c.engineText), c.engineText);
}

// Each call opens the global connection anew, so settings from an earlier case's prepare step do
// not carry over once FechaDB has closed it.
class EngineFailureLayerTest : public DatabaseTest {
protected:
    // What the statement raised through the program's connection, after `prepare` ran on it.
    DbError failureOf(const std::function<void(Connection &)> &prepare, const QString &statement)
    {
        ConnectDB();
        prepare(GlobalConnection());
        try {
            GlobalConnection().execute(statement);
        } catch (const DbError &e) {
            return e;
        }
        // A statement that does not fail yields number 0 and a marker text, so the number and
        // description checks fail with a readable value.
        return DbError(0, QStringLiteral("<nenhuma falha>"));
    }
};

// No room is left for one more page, as on a full disk.
void fillTheDisk(Connection &c)
{
    // Capping max_page_count at the current page_count leaves no room for a new page. A file of,
    // say, 40 pages is capped at 40, so any write that needs a page fails with SQLITE_FULL.
    c.query(QStringLiteral("PRAGMA max_page_count = %1").arg(c.scalar(QStringLiteral("PRAGMA page_count")).toLongLong()));
}

// The file as one the program may only read (a root user writes any file whatever its permissions).
void onlyRead(Connection &c)
{
    // query_only is a setting of the connection, not of the file, so it lasts until this
    // connection closes.
    c.execute(QStringLiteral("PRAGMA query_only = ON"));
}

TEST_F(EngineFailureLayerTest, WhatTheConnectionRaisesIsToldInPortugueseAndKeepsTheEngineNumber)
{
    // printf('%.*c', 1000000, 'x') builds a million-character value inside SQL, far larger than
    // one page, so the insert must grow the file.
    const QString bigRow = QStringLiteral("INSERT INTO TBAcessos (Quem) VALUES (printf('%.*c', 1000000, 'x'))");
    const struct {
        const char *name;
        std::function<void(Connection &)> prepare;
        QString statement;
        int number;
        QString description;
    } cases[] = {
        {"full disk", fillTheDisk, bigRow, SQLITE_FULL,
         QStringLiteral("O disco está cheio: não há espaço para gravar no banco de dados. Libere espaço no disco e "
                        "repita a operação. (database or disk is full)")},
        {"read-only file", onlyRead, bigRow, SQLITE_READONLY,
         QStringLiteral("O banco de dados não pode ser gravado: o arquivo, ou a pasta onde ele está, permite apenas "
                        "leitura. Libere a gravação no arquivo e na pasta e repita a operação. (attempt to write a "
                        "readonly database)")},
        {"missing table", [](Connection &) {}, QStringLiteral("DELETE FROM TBNada"), SQLITE_ERROR,
         QStringLiteral("A tabela \"TBNada\" não existe: o banco de dados pode ser de uma versão antiga do programa "
                        "ou estar incompleto. Feche o programa e abra-o de novo para que ele atualize o banco; se o "
                        "erro continuar, procure o suporte. (no such table: TBNada)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const DbError e = failureOf(c.prepare, c.statement);
        EXPECT_EQ(e.number(), c.number);
        EXPECT_EQ(e.description(), c.description);
        FechaDB();
    }
    // None of the failing statements left a row behind in TBAcessos.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM TBAcessos")).toInt(), 0);
}

TEST_F(EngineFailureLayerTest, AWriteOnAFullDiskReachesTheErrorReportInPortuguese)
{
    // The lambda sets line before each stage, and the report names the last value set. The write
    // fails in update, after line became 20 and before 30, so the report must show 20.
    trapErrors(formLabel(QStringLiteral("USRLivro_Caixa")), QStringLiteral("Lanca_Click"), [](int &line) {
        line = 10;
        ConnectDB();
        // The disk is filled before the Transaction begins, so the failure comes from the row
        // write and commit is never reached.
        fillTheDisk(GlobalConnection());
        Transaction transaction;
        line = 20;
        Recordset &rs = GlobalRecordset();
        rs.openTable(GlobalConnection(), QStringLiteral("TBAcessos"), OpenMode::Writing);
        rs.addNew();
        rs.setField(QStringLiteral("Quem"), QString(1000000, QLatin1Char('x')));
        rs.update();
        line = 30;
        transaction.commit();
    });
    ASSERT_EQ(scripted.boxes.size(), 1);
    const QString text = scripted.boxes[0].request.text;
    EXPECT_TRUE(text.contains(QStringLiteral("Linha:\t\t20\r\n")));
    // 13 is SQLITE_FULL's code, so the report shows the engine number that the DbError kept.
    EXPECT_TRUE(text.contains(QStringLiteral("Número:\t\t13\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Descrição:\tO disco está cheio: não há espaço para gravar no banco de "
                                             "dados. Libere espaço no disco e repita a operação. (database or disk is "
                                             "full)\r\n")));
    // The failed million-character row is not present after the error is reported.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM TBAcessos")).toInt(), 0);
}

} // namespace
