#include "common/AppError.h"
#include "db/AppPaths.h"
#include "db/FaultInjection.h"
#include "db/MAlterarBD.h"
#include "db/Module1.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QFile>

#include <chrono>
#include <thread>

namespace {
class UpgradeTest : public DatabaseTest {
protected:
    void useOlderDatabase()
    {
        // The file is deleted before create, so the older schema is built on an empty file and not
        // over the database the fixture provides.
        QFile::remove(AppPaths::databasePath());
        QFile script(QStringLiteral(TEST_SOURCE_DIR "/support/older_schema.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        Connection c;
        c.create(AppPaths::databasePath());
        c.executeScript(QString::fromUtf8(script.readAll()));
    }
    QString schemaText()
    {
        // Joins every stored CREATE statement sorted by object name, so two snapshots are equal
        // exactly when tables, indexes and their definitions match; objects with NULL sql are
        // skipped.
        QStringList parts;
        for (const Row &r : rows("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY name"))
            parts << r["sql"];
        return parts.join('\n');
    }
    bool hasColumn(const QString &table, const QString &column)
    {
        // COLLATE NOCASE matches the column name without regard to case, and a count of exactly
        // one means the column exists.
        return scalar("SELECT count(*) FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, column}).toInt() == 1;
    }
    QString columnType(const QString &table, const QString &column)
    {
        return scalar("SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, column}).toString();
    }
};

TEST_F(UpgradeTest, OlderDatabaseGetsTheNewTablesAndColumnsAndKeepsItsRows)
{
    useOlderDatabase();
    ASSERT_FALSE(hasColumn("TBIgreja", "siglasinodo"));
    ASSERT_FALSE(hasColumn("TBFAP", "Codigo"));
    AlterarBDIgreja();
    AlterarBDSiglaPresbiterio();
    AlterarBD();
    AlterarColunaDataRelCaixa();
    // After these calls the routines must leave the global connection closed.
    EXPECT_FALSE(GlobalConnection().isOpen());
    for (const char *column : {"Codigo", "Data", "Nome", "Historico", "Valor", "Tipo"}) {
        EXPECT_TRUE(hasColumn("TBFAP", column)) << column;
        EXPECT_TRUE(hasColumn("TBAdiantamentos", column)) << column;
    }
    EXPECT_TRUE(hasColumn("TBCreditados", "Nome"));
    for (const char *column : {"Ano", "Conta", "Orcado", "Executado"})
        EXPECT_TRUE(hasColumn("TBExecucao", column)) << column;
    for (const char *column : {"NovoTesoureiro", "siglasinodo", "siglapresbiterio", "Usuario", "dataorganizacao"})
        EXPECT_TRUE(hasColumn("TBIgreja", column)) << column;
    for (const char *column : {"Nacional", "Sinodo", "Presbiterio", "Igreja", "Periodo", "Origem", "DataOrdem"})
        EXPECT_TRUE(hasColumn("TBRelCaixa", column)) << column;
    EXPECT_TRUE(hasColumn("TBSustento", "total"));
    EXPECT_TRUE(hasColumn("TBDizimos", "mes"));
    // The Data column of TBRelCaixa must end up declared as DATE, not merely present.
    EXPECT_EQ(columnType("TBRelCaixa", "Data"), "DATE");
    EXPECT_EQ(columnType("TBIgreja", "dataorganizacao"), "DATE");
    for (const char *index : {"IxCaixaAno", "IxDizimosAno", "IxDizimosRelatorio"})
        EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?", {index}).toInt(), 1)
            << index;
    // These counts and the stored password come from the older script, which shows the upgrade
    // kept the existing data.
    EXPECT_EQ(scalar("SELECT count(*) FROM TBCaixa").toInt(), 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM TBIgreja").toInt(), 1);
    EXPECT_EQ(scalar("SELECT senha FROM TBSenha WHERE Usuario = 'ANTIGO'").toString(), "velha");
    // A successful upgrade raises no message box.
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

TEST_F(UpgradeTest, RunningTwiceGivesTheSameDatabaseAsOnce)
{
    useOlderDatabase();
    AlterarBD();
    AlterarColunaDataRelCaixa();
    // Snapshot after one pass; a second pass of all four routines, run in another order, must
    // reproduce it exactly.
    const QString once = schemaText();
    AlterarBD();
    AlterarBDIgreja();
    AlterarBDSiglaPresbiterio();
    AlterarColunaDataRelCaixa();
    EXPECT_EQ(schemaText(), once);
}

TEST_F(UpgradeTest, DeliveredDatabaseLacksOnlyTheFourUpgradeTables)
{
    // These four tables start out absent from the database the fixture provides.
    for (const char *table : {"TBAdiantamentos", "TBCreditados", "TBExecucao", "TBFAP"})
        EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name = ?", {table}).toInt(), 0) << table;
    AlterarBD();
    AlterarBDIgreja();
    AlterarBDSiglaPresbiterio();
    AlterarColunaDataRelCaixa();
    const QString upgraded = schemaText();
    // Repeating AlterarBD alone after a full upgrade must change nothing.
    AlterarBD();
    EXPECT_EQ(schemaText(), upgraded);
    EXPECT_EQ(columnType("TBRelCaixa", "Data"), "DATE");
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

TEST_F(UpgradeTest, ARealFailureReachesTheCallerAndChangesNothing)
{
    useOlderDatabase();
    const QString before = schemaText();
    // Fails one statement partway through AlterarBD; the schema comparison afterwards shows that
    // the statements before it were undone as well.
    FaultInjection::failStatement(12);
    EXPECT_THROW(AlterarBD(), AppError);
    // Reset before reading the schema back, so the injected fault cannot hit the checking queries.
    FaultInjection::reset();
    EXPECT_EQ(schemaText(), before);
    EXPECT_FALSE(GlobalConnection().isOpen());
}

TEST_F(UpgradeTest, AnUpToDateDatabaseIsNotLockedForWritingSoAnotherProgramsLockStopsNothing)
{
    AlterarBD();
    // A second connection holds a transaction open on the same file; all four routines must finish
    // within one second without throwing, so none of them may wait on that connection.
    Connection other;
    other.open(dbPath());
    other.begin();
    QElapsedTimer clock;
    clock.start();
    EXPECT_NO_THROW(AlterarBDIgreja());
    EXPECT_NO_THROW(AlterarBDSiglaPresbiterio());
    EXPECT_NO_THROW(AlterarBD());
    EXPECT_NO_THROW(AlterarColunaDataRelCaixa());
    EXPECT_LT(clock.elapsed(), 1000) << "nothing waited for the lock";
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

TEST_F(UpgradeTest, AFileLockedForAMomentIsWaitedFor)
{
    useOlderDatabase();
    Connection other;
    other.open(dbPath());
    other.begin();
    // The holder commits after three seconds; AlterarBDIgreja must wait through that time and
    // still apply its change, not fail.
    std::thread holder([&] {
        // A copy or a second window holds the file for a few seconds.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        other.commit();
    });
    EXPECT_NO_THROW(AlterarBDIgreja());
    holder.join();
    EXPECT_TRUE(hasColumn("TBIgreja", "siglasinodo"));
}
}
