#include "db/AppPaths.h"
#include "db/DatabaseFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

struct Start {
    const char *name;
    bool database, backup, templateThere;
    const char *databaseAfter, *backupAfter;
};

class FirstStartTest : public ::testing::TestWithParam<Start> {
protected:
    void SetUp() override { AppPaths::setProgramFolder(folder.path()); }
    void TearDown() override { AppPaths::setProgramFolder(QString()); }
    QTemporaryDir folder, share;
};

TEST_P(FirstStartTest, OnlyAFolderWithNoDatabaseAndNoBackupGetsTheTemplate)
{
    const Start &s = GetParam();
    const QString templatePath = QDir(share.path()).filePath(QString::fromLatin1(AppPaths::TemplateFileName));
    if (s.templateThere)
        write(templatePath, "empty template");
    if (s.database)
        write(AppPaths::databasePath(), "the church's books");
    if (s.backup)
        write(AppPaths::backupDatabasePath(), "last backup");

    installDeliveredDatabase(templatePath);

    EXPECT_EQ(contentOf(AppPaths::databasePath()), s.databaseAfter);
    EXPECT_EQ(contentOf(AppPaths::backupDatabasePath()), s.backupAfter);
    EXPECT_FALSE(QFile::exists(AppPaths::databasePath() + ".copiando"));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FirstStartTest,
    ::testing::Values(Start{"FreshFolder", false, false, true, "empty template", "empty template"},
                      Start{"DatabaseKept", true, false, true, "the church's books", "(missing)"},
                      Start{"BothKept", true, true, true, "the church's books", "last backup"},
                      // The user is asked to locate the missing file, not handed an empty one.
                      Start{"MissingDatabaseBesideItsBackup", false, true, true, "(missing)", "last backup"},
                      Start{"NoTemplate", false, false, false, "(missing)", "(missing)"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CopyWithoutReplacing, NeverReplacesAnExistingFile)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("a.mdb"), target = dir.filePath("b.mdb");
    write(source, "new");
    write(target, "books");
    EXPECT_FALSE(copyWithoutReplacing(source, target));
    EXPECT_EQ(contentOf(target), "books");
    QFile::remove(target);
    EXPECT_TRUE(copyWithoutReplacing(source, target));
    EXPECT_EQ(contentOf(target), "new");
}
}
