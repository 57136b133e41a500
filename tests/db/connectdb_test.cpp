/*
 * Checks ConnectDB and FechaDB, which open and close the global connection to the books, and what
 * they show when the file is missing or unreadable. Message boxes, file dialogs and the program's
 * exit are recorded in scripted, and dialog answers come from a queue that the tests fill. When
 * the file is missing, a picked backup that opens is copied into the program's place and used. A
 * bad pick is refused and the dialog comes back, and a cancel ends the program.
 */
#include "db/AppPaths.h"
#include "db/Module1.h"
#include "support/TestDatabase.h"

#include "BuildSettings.h"

#include <QDir>
#include <QFile>

namespace {
class ConnectDbTest : public DatabaseTest {
protected:
    QString backup(const QString &name) { return QDir(AppPaths::backupFolder()).filePath(name); }
    void moveDatabaseToBackup()
    {
        // Moves the books into the backup folder under the name a later test picks, so
        // databasePath no longer exists.
        ASSERT_TRUE(QFile::rename(AppPaths::databasePath(), backup("BDABRESSOMIREL.mdb")));
    }
    const QString support = QString::fromUtf8(BuildSettings::VendorSupportEmail);
};

// Opening twice and closing twice must show no box.
TEST_F(ConnectDbTest, PresentFileOpensWithoutAMessageAndAReopenLeavesOneConnection)
{
    ConnectDB();
    EXPECT_TRUE(GlobalConnection().isOpen());
    ConnectDB();
    EXPECT_TRUE(GlobalConnection().isOpen());
    EXPECT_TRUE(scripted.boxes.isEmpty());
    FechaDB();
    EXPECT_FALSE(GlobalConnection().isOpen());
    FechaDB();
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

TEST_F(ConnectDbTest, MissingFileAndCancelledDialogEndsTheProgram)
{
    moveDatabaseToBackup();
    ConnectDB();
    // The first box asks for the file before the dialog opens; the second reports the failure once
    // the dialog is cancelled.
    ASSERT_EQ(scripted.boxes.size(), 2);
    EXPECT_EQ(scripted.boxes[0].request.text,
              QStringLiteral("O banco de dados não foi encontrado, por favor localize-o em BKP_Dados e clique."));
    EXPECT_EQ(scripted.boxes[0].title(), "DUNVARRICK SISTEMAS");
    EXPECT_EQ(scripted.boxes[1].request.text,
              QStringLiteral("O banco de dados não foi localizado!\r\nPara maiores informações contate o nosso suporte:\r\n") + support);
    EXPECT_EQ(scripted.boxes[1].request.icon, MsgIcon::Exclamation);
    ASSERT_EQ(scripted.fileDialogs.size(), 1);
    EXPECT_EQ(scripted.fileDialogs[0].title, "Procurar Arquivos .mdb");
    EXPECT_EQ(scripted.fileDialogs[0].folder, AppPaths::backupFolder());
    EXPECT_TRUE(scripted.exited());
    EXPECT_FALSE(GlobalConnection().isOpen());
    EXPECT_FALSE(QFile::exists(AppPaths::databasePath()));
}

TEST_F(ConnectDbTest, MissingFileAndAGoodBackupIsCopiedIntoPlaceAndUsedFromThenOn)
{
    moveDatabaseToBackup();
    // The only answer queued, so a second dialog would be cancelled.
    scripted.fileDialogAnswers.enqueue(backup("BDABRESSOMIREL.mdb"));
    ConnectDB();
    EXPECT_TRUE(GlobalConnection().isOpen());
    EXPECT_TRUE(QFile::exists(AppPaths::databasePath()));
    EXPECT_FALSE(scripted.exited());
    GlobalConnection().execute("INSERT INTO TBAcessos (Quem) VALUES ('ANA')");
    FechaDB();
    // What this opening wrote is in the program's own file, not in the backup.
    EXPECT_EQ(scalar("SELECT count(*) FROM TBAcessos").toInt(), 1);
    // The books are now in place, so no dialog opens.
    ConnectDB();
    EXPECT_EQ(scripted.fileDialogs.size(), 1) << "the copy serves without asking again";
}

TEST_F(ConnectDbTest, MissingFileAndABadPickIsRefusedAndNothingIsCopied)
{
    moveDatabaseToBackup();
    QFile junk(backup("lixo.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a database at all");
    junk.close();
    scripted.fileDialogAnswers.enqueue(backup("lixo.mdb"));
    // Boxes in order: the request, a Critical refusal of the pick, and the final message once the
    // second dialog is cancelled.
    ConnectDB(); // the second dialog is cancelled
    EXPECT_EQ(scripted.fileDialogs.size(), 2);
    EXPECT_FALSE(QFile::exists(AppPaths::databasePath()));
    ASSERT_EQ(scripted.boxes.size(), 3);
    EXPECT_EQ(scripted.boxes[1].request.icon, MsgIcon::Critical);
    EXPECT_TRUE(scripted.exited());
}

TEST_F(ConnectDbTest, UnreadableFileShowsTheAccessMessageAndLeavesTheConnectionClosed)
{
    QFile::remove(AppPaths::databasePath());
    QFile bad(AppPaths::databasePath());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Text that is not a database, so opening fails. One box is shown, the connection stays closed
    // and the program keeps running.
    bad.write(QByteArray(4096, 'x'));
    bad.close();
    ConnectDB();
    EXPECT_FALSE(GlobalConnection().isOpen());
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_EQ(scripted.boxes[0].request.text,
              QStringLiteral("Ocorreu um erro ao acessar o banco de dados\r\nPara maiores informações consulte o nosso suporte:\r\n") + support);
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Exclamation);
    EXPECT_FALSE(scripted.exited());
}

TEST_F(ConnectDbTest, ReconnectKeepsAConnectionThatHoldsATransaction)
{
    ConnectDB();
    {
        Transaction transaction;
        GlobalConnection().execute("INSERT INTO TBAcessos (Quem) VALUES ('ANA')");
        // Reconnecting and closing while the transaction is open must keep the connection and the
        // transaction. The later commit then keeps the row, so the count is 1.
        ConnectDB();
        FechaDB();
        EXPECT_TRUE(GlobalConnection().inTransaction());
        transaction.commit();
    }
    FechaDB();
    EXPECT_EQ(scalar("SELECT count(*) FROM TBAcessos").toInt(), 1);
}
}
