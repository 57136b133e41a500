#include "app/UsrLogin.h"
#include "db/AppPaths.h"
#include "db/ClosedFile.h"
#include "db/Module1.h"
#include "support/FileFixtures.h"
#include "support/TestDatabase.h"

#include "BuildSettings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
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
    const QByteArray file = bytesOf(dbPath()), journal = bytesOf(dbPath() + "-journal");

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
    EXPECT_EQ(bytesOf(dbPath()), file);
    EXPECT_EQ(bytesOf(dbPath() + "-journal"), journal);
    EXPECT_FALSE(QFile::exists(closedRecordPath(dbPath())));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), journal == "(missing)" ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Files, NotTheBooksTest, ::testing::ValuesIn(Files),
                         [](const auto &info) { return std::string(info.param.name); });
}
