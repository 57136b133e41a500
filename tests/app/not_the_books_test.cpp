#include "app/UsrLogin.h"
#include "db/AppPaths.h"
#include "db/Module1.h"
#include "support/FileFixtures.h"
#include "support/TestDatabase.h"

#include "BuildSettings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QLineEdit>
#include <QPushButton>

#include <random>

namespace {
// Another program's SQLite database, with the version it keeps in its header.
void writeAnotherProgramsDatabase(const QString &path)
{
    Connection other;
    other.create(path);
    other.executeScript("CREATE TABLE agenda (id INTEGER PRIMARY KEY, nome TEXT, telefone TEXT);"
                        "INSERT INTO agenda (nome, telefone) VALUES ('ANA', '1111-1111'), ('BENTO', '2222-2222');"
                        "PRAGMA user_version = 7");
}

// Another program's file whose tables bear the books' names, with columns of its own.
void writeTablesOfTheBooksNames(const QString &path)
{
    Connection other;
    other.create(path);
    other.executeScript("CREATE TABLE TBSenha (id INTEGER PRIMARY KEY, login TEXT, hash TEXT);"
                        "CREATE TABLE TBIgreja (id INTEGER PRIMARY KEY, nome TEXT);"
                        "CREATE TABLE TBCaixa (id INTEGER PRIMARY KEY, quando TEXT, quanto REAL);"
                        "CREATE TABLE TBContas (id INTEGER PRIMARY KEY, nome TEXT);"
                        "CREATE TABLE TBSaldoInicial (id INTEGER PRIMARY KEY, quanto REAL);"
                        "INSERT INTO TBSenha (login, hash) VALUES ('ana', 'x');"
                        "PRAGMA user_version = 7");
}

// The books with a column that every version of them has had taken out.
void writeBooksWithoutAColumnEveryVersionHad(const QString &path)
{
    ASSERT_TRUE(QFile::copy(deliveredDatabaseTemplate(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Connection other;
    other.open(path);
    other.execute("ALTER TABLE TBSaldoInicial DROP COLUMN SaldoBanco");
}

// Another program's database written through a log: its last changes are in the log beside it,
// and no index of the log is there (the program that wrote it has ended).
void writeADatabaseWithItsLog(const QString &path)
{
    const QString writing = path + ".escrevendo";
    Connection other;
    other.create(writing);
    other.executeScript("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                        "CREATE TABLE agenda (id INTEGER PRIMARY KEY, nome TEXT);"
                        "INSERT INTO agenda (nome) VALUES ('ANA'), ('BENTO')");
    ASSERT_TRUE(QFile::copy(writing, path));
    ASSERT_TRUE(QFile::copy(writing + "-wal", path + "-wal"));
    other.close();
    QFile::remove(writing);
    ASSERT_GT(QFileInfo(path + "-wal").size(), 0);
}

// A database written through a log whose file still holds the books' tables while its log drops one
// (no checkpoint has moved the log into the file).
void writeTheBooksTablesDroppedInTheLog(const QString &path)
{
    const QString writing = path + ".escrevendo";
    ASSERT_TRUE(QFile::copy(deliveredDatabaseTemplate(), writing));
    QFile::setPermissions(writing, QFile::ReadOwner | QFile::WriteOwner);
    Connection other;
    other.open(writing);
    other.executeScript("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; DROP TABLE TBSenha");
    ASSERT_TRUE(QFile::copy(writing, path));
    ASSERT_TRUE(QFile::copy(writing + "-wal", path + "-wal"));
    other.close();
    QFile::remove(writing);
    ASSERT_GT(QFileInfo(path + "-wal").size(), 0);
}

// Every file in the folder with its bytes.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, bytesOf(QDir(folder).filePath(name)));
    return files;
}

struct Foreign {
    const char *name;
    void (*write)(const QString &path);
};

const Foreign Files[] = {
    {"AnEmptyFile", [](const QString &path) { writeBytes(path, QByteArray()); }},
    {"AnotherProgramsDatabase", writeAnotherProgramsDatabase},
    {"AnotherProgramsDatabaseLeftHalfWritten",
     [](const QString &path) {
         const QString whole = path + ".inteiro";
         writeAnotherProgramsDatabase(whole);
         leaveHalfWritten(whole, path, [](Connection &c) {
             for (int i = 0; i < 400; ++i)
                 c.execute("INSERT INTO agenda (nome, telefone) VALUES (?, ?)", {QString(300, QLatin1Char('N')), i});
         });
         QFile::remove(whole);
     }},
    {"AnHtmlPage",
     [](const QString &path) {
         writeBytes(path, "<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><title>Livro caixa</title></head>"
                          "<body><p>Página salva no lugar do banco de dados.</p></body></html>\n");
     }},
    {"TablesOfTheBooksNames", writeTablesOfTheBooksNames},
    {"TheBooksWithoutAColumnEveryVersionHad", writeBooksWithoutAColumnEveryVersionHad},
    {"ADatabaseWrittenThroughALog", writeADatabaseWithItsLog},
    {"TheBooksTablesDroppedInTheLog", writeTheBooksTablesDroppedInTheLog},
    {"RandomBytes",
     [](const QString &path) {
         std::mt19937 noise(34);
         QByteArray bytes(3 * 4096, '\0');
         for (char &b : bytes)
             b = char(noise());
         writeBytes(path, bytes);
     }},
};

class NotTheBooksTest : public DatabaseTest, public ::testing::WithParamInterface<Foreign> {};

// The start on such a file and what the treasurer does next: the sign-in window's load (its
// column change among it), a sign-in, "Sair".
TEST_P(NotTheBooksTest, IsRefusedAsAFailureAndLeftByteForByte)
{
    ASSERT_TRUE(QFile::remove(dbPath()));
    GetParam().write(dbPath());
    const QMap<QString, QByteArray> before = filesIn(folder.path());

    {
        UsrLogin login;
        EXPECT_EQ(login.findChild<QComboBox *>("Combo5")->count(), 0);
        login.findChild<QLineEdit *>("txtSenha")->setText(TestFirstPassword);
        login.findChild<QPushButton *>("cmdLogin")->click();
        EXPECT_EQ(login.mainWindow(), nullptr);
    }
    closeBooksAtEnd();

    ASSERT_FALSE(scripted.boxes.isEmpty());
    EXPECT_EQ(scripted.boxes[0].request.text,
              QStringLiteral("Ocorreu um erro ao acessar o banco de dados\r\nPara maiores informações consulte o nosso "
                             "suporte:\r\n")
                  + QString::fromUtf8(BuildSettings::VendorSupportEmail));
    EXPECT_FALSE(scripted.exited());
    EXPECT_FALSE(GlobalConnection().isOpen());
    // The file, its journal or log, and nothing beside them.
    EXPECT_EQ(filesIn(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Files, NotTheBooksTest, ::testing::ValuesIn(Files),
                         [](const auto &info) { return std::string(info.param.name); });
}
