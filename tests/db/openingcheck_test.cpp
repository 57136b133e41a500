#include "db/AppPaths.h"
#include "db/ClosedFile.h"
#include "db/Collation.h"
#include "db/Module1.h"
#include "db/OpeningCheck.h"
#include "BooksFixture.h"
#include "support/FileFixtures.h"

#include "BuildSettings.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <cstring>

namespace {

// The order of a build that told letter case apart.
int caseSensitive(void *, int lenA, const void *a, int lenB, const void *b)
{
    // Compares the UTF-8 bytes, so 'Maria' and 'MARIA' differ; on an equal common prefix the
    // shorter text sorts first, for example lengths 3 and 5 give -2.
    const int common = std::memcmp(a, b, size_t(std::min(lenA, lenB)));
    return common != 0 ? common : lenA - lenB;
}

// A text order the books may record, different from the running one.
struct StaleOrder {
    const char *name;
    int recorded; // the version the file says its indexes were built in
};

class StaleOrderTest : public DatabaseTest, public ::testing::WithParamInterface<StaleOrder> {
protected:
    // How many stored tithes a lookup by name through the tither index misses that a plain scan finds.
    int missedByName(Connection &c)
    {
        int missed = 0;
        // Distinct names are taken COLLATE BINARY so each exact text is counted once; for each
        // name, the scan count minus the count through IxDizimosDizimista is what the index
        // misses, and a sound index misses nothing.
        for (const Row &r : c.query("SELECT DISTINCT Dizimista COLLATE BINARY AS nome FROM TBDizimos NOT INDEXED"))
            missed += c.scalar("SELECT count(*) FROM TBDizimos NOT INDEXED WHERE Dizimista = ?", {r["nome"]}).toInt()
                - c.scalar("SELECT count(*) FROM TBDizimos INDEXED BY IxDizimosDizimista WHERE Dizimista = ?", {r["nome"]})
                      .toInt();
        return missed;
    }
};

TEST_P(StaleOrderTest, TheFirstOpeningRebuildsTheIndexesSoEveryRowIsFoundByName)
{
    // The fixture must leave the index out of order, which the assertion below checks before
    // ConnectDB runs.
    writeUnderAnotherOrder(dbPath(), GetParam().recorded);
    {
        Connection before;
        before.open(dbPath());
        ASSERT_GT(missedByName(before), 0) << "the fixture's index is not out of order";
    }
    ConnectDB();
    ASSERT_TRUE(GlobalConnection().isOpen());
    EXPECT_EQ(missedByName(GlobalConnection()), 0);
    // After the rebuild the file records the running order, all 400 tithes remain, and no box or
    // exit occurred.
    EXPECT_EQ(GlobalConnection().scalar("PRAGMA user_version").toInt(), textOrderVersion());
    EXPECT_EQ(GlobalConnection().scalar("SELECT count(*) FROM TBDizimos").toInt(), 400);
    EXPECT_TRUE(scripted.boxes.isEmpty());
    EXPECT_FALSE(scripted.exited());
}

// Three recorded values, none equal to the running one: zero, one bit flipped with ^ 0x0100, and 1
// << 24 added.
INSTANTIATE_TEST_SUITE_P(Recorded, StaleOrderTest,
                         ::testing::Values(StaleOrder{"ByABuildThatRecordedNone", 0},
                                           StaleOrder{"UnderAnotherQt", textOrderVersion() ^ 0x0100},
                                           StaleOrder{"UnderAnotherCollationVersion", textOrderVersion() + (1 << 24)}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(OpeningCheckTest, TheDeliveredDatabaseIsInTheRunningOrderAndIsOnlyReadWhileAnotherProgramWrites)
{
    EXPECT_EQ(scalar("PRAGMA user_version").toInt(), textOrderVersion());
    const QByteArray before = bytesOf(dbPath());
    Connection other;
    other.open(dbPath());
    // other keeps a transaction open during ConnectDB; the opening still succeeds and, as the file
    // already records the running order, writes nothing, so its bytes match after the rollback.
    other.begin();
    ConnectDB();
    ASSERT_TRUE(GlobalConnection().isOpen());
    EXPECT_EQ(GlobalConnection().scalar("SELECT count(*) FROM TBSenha").toInt(), 1);
    FechaDB();
    other.rollback();
    EXPECT_TRUE(scripted.boxes.isEmpty());
    EXPECT_EQ(bytesOf(dbPath()), before);
}

TEST_F(OpeningCheckTest, ADamagedFileIsReportedAndLeftAsItWas)
{
    fillTheAccessLog();
    damageTheLastPage();
    const QByteArray damaged = bytesOf(dbPath());

    ConnectDB();

    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_EQ(scripted.boxes[0].request.text, damagedFileMessage());
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
    EXPECT_EQ(scripted.exitCodes, QList<int>{1});
    EXPECT_FALSE(GlobalConnection().isOpen());
    // The refused file keeps the bytes it had and gets no journal.
    EXPECT_EQ(bytesOf(dbPath()), damaged);
    EXPECT_FALSE(QFile::exists(dbPath() + "-journal"));
    // A file refused at its opening is not recorded as closed: the next start reads it whole again.
    closeBooksAtEnd();
    EXPECT_FALSE(QFile::exists(closedRecordPath(dbPath())));
}

// What a damaged disk, a tool or a failed copy does to the books while the program is closed.
struct ChangeWhileClosed {
    const char *name;
    bool cutShort; // else bytes inside a table's page are changed
};

class ChangedWhileClosedTest : public OpeningCheckTest, public ::testing::WithParamInterface<ChangeWhileClosed> {
protected:
    void cutShort()
    {
        db().close();
        QFile f(dbPath());
        // Drops the last three pages; the connection is closed first so the file can be resized.
        ASSERT_TRUE(f.resize(f.size() - 3 * pageSize()));
    }
};

TEST_P(ChangedWhileClosedTest, BooksChangedSinceTheProgramClosedThemAreReadWholeAndTheDamageReported)
{
    fillTheAccessLog();
    // A full open and close followed by closeBooksAtEnd records the file as closed; isAsLastClosed
    // confirms this before the file is altered.
    db().close();
    // A session that ends as the program ends.
    ConnectDB();
    FechaDB();
    closeBooksAtEnd();
    ASSERT_TRUE(isAsLastClosed(dbPath()));
    // Lets time pass the file's recorded times before the change below.
    waitPastTimesOf(dbPath());
    if (GetParam().cutShort)
        cutShort();
    else
        damageTheLastPage();
    const QByteArray damaged = bytesOf(dbPath());

    // Even a file recorded as closed is read whole once changed, and the damage gets the same
    // report and exit as at the first opening.
    ConnectDB();

    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_EQ(scripted.boxes[0].request.text, damagedFileMessage());
    EXPECT_EQ(scripted.exitCodes, QList<int>{1});
    EXPECT_FALSE(GlobalConnection().isOpen());
    EXPECT_EQ(bytesOf(dbPath()), damaged);
    EXPECT_FALSE(QFile::exists(dbPath() + "-journal"));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedWhileClosedTest,
    ::testing::Values(ChangeWhileClosed{"BytesChangedInsideATablesPage", false}, ChangeWhileClosed{"CutShort", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OpeningCheckTest, BooksAStoppedProgramLeftHalfWrittenOpenAsBeforeThatWrite)
{
    exec("INSERT INTO TBCongregação (congregacao) VALUES ('SEDE')");
    db().close();
    // The sound file is moved aside so that leaveHalfWritten can put the half-written version
    // under the books' own path.
    const QString whole = dbPath() + ".inteiro";
    ASSERT_TRUE(QFile::rename(dbPath(), whole));
    leaveHalfWritten(whole, dbPath(), [](Connection &c) {
        for (int i = 0; i < 400; ++i)
            c.execute("INSERT INTO TBCongregação (congregacao, Cidade) VALUES (?, ?)",
                      {QStringLiteral("PELA METADE %1").arg(i), QString(200, QLatin1Char('X'))});
    });

    ConnectDB();

    EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join(" | ").toStdString();
    ASSERT_TRUE(GlobalConnection().isOpen());
    // Only SEDE remains: the 400 rows of the interrupted write are undone.
    EXPECT_EQ(GlobalConnection().scalar("SELECT group_concat(congregacao) FROM TBCongregação").toString(), "SEDE");
    FechaDB();
    // After closing, neither the journal nor the settling copy or its journal remains.
    EXPECT_FALSE(QFile::exists(dbPath() + "-journal"));
    EXPECT_FALSE(QFile::exists(settlingCopyPath(dbPath())));
    EXPECT_FALSE(QFile::exists(settlingCopyPath(dbPath()) + "-journal"));
}

// Another tool put the books in log mode and ended, its last change still in the log.
TEST_F(OpeningCheckTest, BooksWrittenThroughALogOpenWithTheirLastChange)
{
    const QString writing = dbPath() + ".escrevendo";
    ASSERT_TRUE(QFile::rename(dbPath(), writing));
    {
        Connection tool;
        tool.open(writing);
        // With checkpoints off, the insert lives only in the -wal; both files are copied while the
        // tool is still open, so the books get their last change only from the log.
        tool.executeScript("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                           "INSERT INTO TBCongregação (congregacao) VALUES ('SEDE')");
        ASSERT_TRUE(QFile::copy(writing, dbPath()));
        ASSERT_TRUE(QFile::copy(writing + "-wal", dbPath() + "-wal"));
    }

    ConnectDB();

    EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join(" | ").toStdString();
    ASSERT_TRUE(GlobalConnection().isOpen());
    EXPECT_EQ(GlobalConnection().scalar("SELECT group_concat(congregacao) FROM TBCongregação").toString(), "SEDE");
    FechaDB();
}

// Books an earlier run met damaged, and changed since, are named so too: their check needs the
// indexes rebuilt first.
class SameUserNamesTest : public OpeningCheckTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SameUserNamesTest, UserNamesTheRunningOrderMakesOneAreNamedAndTheFileIsLeftAsItWas)
{
    const bool markedEarlier = GetParam();
    db().close();
    // The damage mark set here must survive: after ConnectDB its presence equals markedEarlier.
    if (markedEarlier)
        markDamaged(dbPath());
    {
        sqlite3 *raw = nullptr;
        // The raw C API binds the collation name to caseSensitive, so the REINDEX stores 'Maria'
        // and 'MARIA' as distinct names; the user_version raised by 1 << 24 then makes ConnectDB
        // rebuild under the running order, which folds case and finds the two equal.
        ASSERT_EQ(sqlite3_open_v2(dbPath().toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        sqlite3_create_collation_v2(raw, CollationName, SQLITE_UTF8, nullptr, caseSensitive, nullptr);
        execRaw(raw, "INSERT INTO TBSenha (Usuario) VALUES ('Maria'), ('JOSÉ'), ('MARIA')");
        execRaw(raw, "REINDEX " + QByteArray(CollationName));
        execRaw(raw, "PRAGMA user_version = " + QByteArray::number(textOrderVersion() + (1 << 24)));
        sqlite3_close_v2(raw);
    }
    const QByteArray before = bytesOf(dbPath());

    ConnectDB();

    ASSERT_EQ(scripted.boxes.size(), 1);
    // The message names the two colliding users, the unchanged file's native path and the support
    // address.
    EXPECT_EQ(scripted.boxes[0].request.text,
              QStringLiteral("Os usuários \"Maria\" e \"MARIA\" passaram a ter o mesmo nome com a atualização do sistema "
                             "(a comparação de textos mudou), e o banco de dados não pôde ser preparado para ela.\r\n"
                             "O banco de dados não foi alterado:\r\n")
                  + QDir::toNativeSeparators(dbPath())
                  + QStringLiteral("\r\nO sistema será encerrado. Para continuar, um dos dois usuários precisa receber "
                                   "outro nome; contate o nosso suporte:\r\n")
                  + QString::fromUtf8(BuildSettings::VendorSupportEmail));
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
    EXPECT_EQ(scripted.exitCodes, QList<int>{1});
    EXPECT_FALSE(GlobalConnection().isOpen());
    // The failed preparation leaves the file exactly as it was before ConnectDB.
    EXPECT_EQ(bytesOf(dbPath()), before);
    EXPECT_FALSE(QFile::exists(dbPath() + "-journal"));
    EXPECT_EQ(QFile::exists(damageMarkPath(dbPath())), markedEarlier);
}

INSTANTIATE_TEST_SUITE_P(Marked, SameUserNamesTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "MarkedDamagedEarlier" : "NeverMarked"; });
}
