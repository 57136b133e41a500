/*
 * Tests the first-start steps that put the database and its backup in the program folder chosen
 * through AppPaths::setProgramFolder. installDeliveredDatabase copies the template only into a
 * folder holding neither file, and copyWithoutReplacing refuses an existing target.
 * readyProgramFolder first carries books and backup over from an earlier build's folder and falls
 * back to the template only when there is nothing to carry. Copies pass through a temporary name
 * ending in .copiando, which no test may find left behind. Each fixture clears the program folder
 * override in TearDown, and CarryOverTest also resets FaultInjection, which makes chosen copies
 * fail so that interrupted starts can be checked.
 */
#include "common/AppError.h"
#include "db/AppPaths.h"
#include "db/Collation.h"
#include "db/DatabaseFiles.h"
#include "db/FaultInjection.h"
#include "support/FileFixtures.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// One folder state before the first start: which of database, backup and template exist, and the
// bytes expected in database and backup afterwards, where "(missing)" is what bytesOf gives for an
// absent file.
struct Start {
    const char *name;
    bool database, backup, templateThere;
    const char *databaseAfter, *backupAfter;
};

class FirstStartTest : public ::testing::TestWithParam<Start> {
protected:
    void SetUp() override { AppPaths::setProgramFolder(folder.path()); }
    void TearDown() override { AppPaths::setProgramFolder(QString()); }
    // folder is the program folder; share keeps the template outside it.
    QTemporaryDir folder, share;
};

TEST_P(FirstStartTest, OnlyAFolderWithNoDatabaseAndNoBackupGetsTheTemplate)
{
    const Start &s = GetParam();
    const QString templatePath = QDir(share.path()).filePath(QString::fromLatin1(AppPaths::TemplateFileName));
    if (s.templateThere)
        writeBytes(templatePath, "empty template");
    if (s.database)
        writeBytes(AppPaths::databasePath(), "the church's books");
    if (s.backup)
        writeBytes(AppPaths::backupDatabasePath(), "last backup");

    // Runs on every prepared combination; only FreshFolder expects the template in both places.
    installDeliveredDatabase(templatePath);

    EXPECT_EQ(bytesOf(AppPaths::databasePath()), s.databaseAfter);
    EXPECT_EQ(bytesOf(AppPaths::backupDatabasePath()), s.backupAfter);
    // Whatever the case, no temporary copy may remain beside the database.
    EXPECT_FALSE(QFile::exists(AppPaths::databasePath() + ".copiando"));
}

// Each case's name becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(
    Folders, FirstStartTest,
    ::testing::Values(Start{"FreshFolder", false, false, true, "empty template", "empty template"},
                      Start{"DatabaseKept", true, false, true, "the church's books", "(missing)"},
                      Start{"BothKept", true, true, true, "the church's books", "last backup"},
                      // The user is asked to locate the missing file, not handed an empty one.
                      Start{"MissingDatabaseBesideItsBackup", false, true, true, "(missing)", "last backup"},
                      Start{"NoTemplate", false, false, false, "(missing)", "(missing)"}),
    [](const auto &info) { return std::string(info.param.name); });

// The copy returns false and leaves an existing target as it was, and succeeds once the target is
// gone.
TEST(CopyWithoutReplacing, NeverReplacesAnExistingFile)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("a.mdb"), target = dir.filePath("b.mdb");
    writeBytes(source, "new");
    writeBytes(target, "books");
    EXPECT_FALSE(copyWithoutReplacing(source, target));
    EXPECT_EQ(bytesOf(target), "books");
    QFile::remove(target);
    EXPECT_TRUE(copyWithoutReplacing(source, target));
    EXPECT_EQ(bytesOf(target), "new");
}

// Earlier builds kept the books beside the program; the first start of this one carries them over.
class CarryOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program folder is a subfolder of data that does not exist yet, so whatever writes
        // there has to create it.
        AppPaths::setProgramFolder(QDir(data.path()).filePath("Bressomirel"));
        writeBytes(templatePath, "empty template");
    }
    void TearDown() override
    {
        FaultInjection::reset();
        AppPaths::setProgramFolder(QString());
    }

    // The build folder plays the earlier build's program folder that is passed to
    // readyProgramFolder.
    QString earlier(const QString &name) const { return QDir(build.path()).filePath(name); }
    // A database with one congregation row that names the file.
    void writeBooks(const QString &path, const QString &marker)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Copying the real delivered template yields a sound database; QFile::copy carries the
        // source's permissions over, so write access is granted afterwards.
        ASSERT_TRUE(QFile::copy(deliveredDatabaseTemplate(), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        Connection c;
        c.open(path);
        // The marker row tells which file a later copy came from.
        c.execute("INSERT INTO TBCongregação (congregacao) VALUES (?)", {marker});
    }
    static QStringList congregations(const QString &path)
    {
        // An absent file reads as "(missing)", as bytesOf does, so database and backup checks
        // compare alike; a present file lists its names in Codigo order.
        if (!QFileInfo::exists(path))
            return {"(missing)"};
        Connection c;
        c.open(path);
        QStringList names;
        for (const Row &r : c.query("SELECT congregacao FROM TBCongregação ORDER BY Codigo"))
            names << r["congregacao"];
        return names;
    }

    QTemporaryDir data, build, share;
    const QString templatePath = QDir(share.path()).filePath(QString::fromLatin1(AppPaths::TemplateFileName));
    const QString earlierDatabase = earlier("BDABRESSOMIREL.mdb");
    // The earlier backup sits in a BKP_Dados subfolder beside the earlier database.
    const QString earlierBackup = earlier("BKP_Dados/BDABRESSOMIREL.mdb");
};

TEST_F(CarryOverTest, TheEarlierBooksAndBackupAreCopiedOnceAndLeftUntouched)
{
    writeBooks(earlierDatabase, "LIVROS");
    writeBooks(earlierBackup, "COPIA");
    // Snapshots to prove that the carry-over only reads the earlier files.
    const QByteArray database = bytesOf(earlierDatabase), backup = bytesOf(earlierBackup);

    readyProgramFolder(build.path(), templatePath);

    EXPECT_EQ(congregations(AppPaths::databasePath()), QStringList{"LIVROS"});
    EXPECT_EQ(congregations(AppPaths::backupDatabasePath()), QStringList{"COPIA"});
    EXPECT_EQ(bytesOf(earlierDatabase), database);
    EXPECT_EQ(bytesOf(earlierBackup), backup);
    EXPECT_FALSE(QFile::exists(AppPaths::databasePath() + ".copiando"));

    // Once the books are in the data folder, what an earlier build still writes stays where it is.
    {
        Connection c;
        c.open(earlierDatabase);
        // A row added to the earlier file after the carry-over must not reach the data folder: the
        // second start leaves existing books alone.
        c.execute("INSERT INTO TBCongregação (congregacao) VALUES ('DEPOIS')");
    }
    readyProgramFolder(build.path(), templatePath);
    EXPECT_EQ(congregations(AppPaths::databasePath()), QStringList{"LIVROS"});
}

TEST_F(CarryOverTest, BooksLeftHalfWrittenByAStoppedProgramAreCarriedOverAsBeforeThatWrite)
{
    // The earlier program stopped inside a write: its file holds part of the change, and the
    // journal beside it holds what undoes it.
    const QString staging = earlier("staging.mdb");
    writeBooks(staging, "LIVROS");
    // The 400 rows, each with a 200-character city, make the interrupted change span many pages,
    // so the half-written file differs from its state before the write.
    leaveHalfWritten(staging, earlierDatabase, [](Connection &c) {
        for (int i = 0; i < 400; ++i)
            c.execute("INSERT INTO TBCongregação (congregacao, Cidade) VALUES (?, ?)",
                      {QStringLiteral("PELA METADE %1").arg(i), QString(200, QLatin1Char('X'))});
    });
    // The earlier file and its journal are both snapshotted: recovery may happen only on the copy.
    const QByteArray database = bytesOf(earlierDatabase), journal = bytesOf(earlierDatabase + "-journal");

    readyProgramFolder(build.path(), templatePath);

    // Only LIVROS comes through, so the copy was rolled back to its state before the interrupted
    // write while the earlier files kept their bytes.
    EXPECT_EQ(congregations(AppPaths::databasePath()), QStringList{"LIVROS"});
    EXPECT_EQ(bytesOf(earlierDatabase), database);
    EXPECT_EQ(bytesOf(earlierDatabase + "-journal"), journal);
    // The temporary copy's own journal must be gone too.
    EXPECT_FALSE(QFile::exists(AppPaths::databasePath() + ".copiando-journal"));
}

// The first start carried the books over but not their BKP_Dados copy: the copy failed (a full disk),
// or the program was stopped while making it. A later start makes it.
TEST_F(CarryOverTest, ABackupCopyLostOnTheWayIsCarriedOverAtTheNextStart)
{
    const QString stray = AppPaths::backupDatabasePath() + ".copiando";
    writeBooks(earlierDatabase, "LIVROS");
    writeBooks(earlierBackup, "COPIA");
    // Two routes to the same state, a copy failed by injection or the leftovers of a stopped start
    // written by hand; both end with books in place and no backup.
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "the program was stopped" : "the copy failed");
        QDir(AppPaths::programFolder()).removeRecursively();
        if (stopped) {
            // What the stopped start left: the books in place, half a copy under its temporary name.
            writeBooks(AppPaths::databasePath(), "LIVROS");
            // The first 4096 bytes of the backup under the temporary name, plus a journal beside
            // it, are what a stopped copy leaves.
            writeBytes(stray, bytesOf(earlierBackup).left(4096));
            writeBytes(stray + "-journal", "half a journal");
        } else {
            FaultInjection::failCopiesTo(AppPaths::backupDatabasePath());
            // The failed backup copy throws after the books were carried over, and the temporary
            // file is removed.
            EXPECT_THROW(readyProgramFolder(build.path(), templatePath), AppError);
            FaultInjection::reset();
            EXPECT_EQ(congregations(AppPaths::databasePath()), QStringList{"LIVROS"});
            EXPECT_FALSE(QFile::exists(stray));
        }
        // Both routes must leave no backup before the next start.
        ASSERT_FALSE(QFile::exists(AppPaths::backupDatabasePath()));
        const QByteArray books = bytesOf(AppPaths::databasePath());

        // The next start carries over only the missing backup, leaves the books byte for byte as
        // they were, and clears the stray copy and its journal.
        readyProgramFolder(build.path(), templatePath);

        EXPECT_EQ(congregations(AppPaths::backupDatabasePath()), QStringList{"COPIA"});
        EXPECT_EQ(bytesOf(AppPaths::databasePath()), books);
        EXPECT_FALSE(QFile::exists(stray));
        EXPECT_FALSE(QFile::exists(stray + "-journal"));
    }
}

TEST_F(CarryOverTest, BooksInTheDataFolderAreNeverReplaced)
{
    writeBooks(earlierDatabase, "ANTIGOS");
    writeBooks(AppPaths::databasePath(), "ATUAIS");
    readyProgramFolder(build.path(), templatePath);
    EXPECT_EQ(congregations(AppPaths::databasePath()), QStringList{"ATUAIS"});
    // With books already in the data folder nothing is carried and the template is not put in as a
    // backup either.
    EXPECT_EQ(bytesOf(AppPaths::backupDatabasePath()), "(missing)");
}

TEST_F(CarryOverTest, AnEarlierBackupAloneIsCarriedOverAndTheTemplateIsNotPutInPlace)
{
    writeBooks(earlierBackup, "COPIA");
    readyProgramFolder(build.path(), templatePath);
    EXPECT_EQ(congregations(AppPaths::backupDatabasePath()), QStringList{"COPIA"});
    // The connection asks the user to locate the database, as it did beside the program.
    EXPECT_EQ(bytesOf(AppPaths::databasePath()), "(missing)");
}

TEST_F(CarryOverTest, WithNoEarlierBooksTheTemplateIsPutInPlace)
{
    readyProgramFolder(build.path(), templatePath);
    // With no earlier files the template becomes both database and backup.
    EXPECT_EQ(bytesOf(AppPaths::databasePath()), "empty template");
    EXPECT_EQ(bytesOf(AppPaths::backupDatabasePath()), "empty template");
}

// A copy that does not check out stops the start: the books are neither lost nor replaced by the
// empty template, and the next start tries again.
TEST_F(CarryOverTest, AnEarlierFileThatIsNoSoundDatabaseStopsTheStartAndLeavesTheDataFolderEmpty)
{
    struct Case {
        const char *name;
        QByteArray content;
    };
    // A sound file cut to its first 12388 bytes (3 * 4096 + 100), so it begins like a database but
    // is incomplete.
    QByteArray truncated = [&] {
        writeBooks(earlier("whole.mdb"), "LIVROS");
        return bytesOf(earlier("whole.mdb")).left(3 * 4096 + 100);
    }();
    // 8192 'x' bytes are no database at all; the truncated file starts validly.
    for (const Case &c : {Case{"not a database", QByteArray(8192, 'x')}, Case{"cut short", truncated}}) {
        writeBytes(earlierDatabase, c.content);
        // Each case must throw, leave the earlier file untouched, and leave no database, backup or
        // temporary copy in the data folder, so the next start tries again.
        EXPECT_THROW(readyProgramFolder(build.path(), templatePath), AppError) << c.name;
        EXPECT_EQ(bytesOf(earlierDatabase), c.content) << c.name;
        EXPECT_FALSE(QFile::exists(AppPaths::databasePath())) << c.name;
        EXPECT_FALSE(QFile::exists(AppPaths::backupDatabasePath())) << c.name;
        EXPECT_FALSE(QFile::exists(AppPaths::databasePath() + ".copiando")) << c.name;
    }
}
}
