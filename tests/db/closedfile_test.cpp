/*
 * Checks the record left when the program closes the books, and whether isAsLastClosed still
 * accepts the books after something happened to them. Each Meanwhile case starts from books
 * written, closed and recorded. It then does one thing to the file, and the test expects
 * isAsLastClosed to report whether the content is still as the program left it. A close while a
 * transaction is open must write no record.
 */
#include "db/ClosedFile.h"
#include "db/Module1.h"
#include "support/FileFixtures.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QFileInfo>

namespace {
// What may happen to the books between the program's end and its next start.
struct Meanwhile {
    const char *name;
    // The answer isAsLastClosed must give after happen has run.
    bool stillAsClosed;
    void (*happen)(const QString &books);
};

void nothing(const QString &) {}

// Opening, reading and closing through the program's own calls must still count as closed.
void openedAndReadAgain(const QString &)
{
    ConnectDB();
    GlobalConnection().query("SELECT * FROM TBSenha");
    FechaDB();
}

void writtenByAnotherProgram(const QString &books)
{
    Connection other;
    other.open(books);
    other.execute("INSERT INTO TBAcessos (Quem) VALUES ('OUTRO')");
}

// A tool changes bytes in place and puts the modification time back.
void bytesChangedAndTimePutBack(const QString &books)
{
    const QDateTime modified = QFileInfo(books).fileTime(QFileDevice::FileModificationTime);
    QFile f(books);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Overwrites one byte 100 from the end, so the file's size is unchanged.
    f.seek(f.size() - 100);
    f.write("X");
    // Closing flushes the written byte before the time is set, so no later write moves the time
    // again.
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

// An older copy put in its place with its times kept (cp -p).
void replacedByACopyKeepingItsTimes(const QString &books)
{
    const QString copy = books + ".copia";
    ASSERT_TRUE(QFile::copy(books, copy));
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The copy's content and modification time equal the original's, yet it must not count as
    // closed.
    ASSERT_TRUE(f.setFileTime(QFileInfo(books).fileTime(QFileDevice::FileModificationTime),
                              QFileDevice::FileModificationTime));
    f.close();
    ASSERT_TRUE(QFile::remove(books));
    ASSERT_TRUE(QFile::rename(copy, books));
}

void recordRemoved(const QString &books)
{
    ASSERT_TRUE(QFile::remove(closedRecordPath(books)));
}

// Another program stopped in the middle of a write.
void journalLeftBeside(const QString &books)
{
    writeBytes(books + "-journal", QByteArray(512, '\x01'));
}

class ClosedFileTest : public DatabaseTest, public ::testing::WithParamInterface<Meanwhile> {};

TEST_P(ClosedFileTest, OnlyBooksLeftAsTheProgramClosedThemAreTakenAsClosed)
{
    ConnectDB();
    GlobalConnection().execute("INSERT INTO TBAcessos (Quem) VALUES ('ANA')");
    FechaDB();
    closeBooksAtEnd();
    ASSERT_TRUE(QFileInfo::exists(closedRecordPath(dbPath())));
    // Runs between the recorded close and the case, so anything the case does happens after the
    // recorded state.
    waitPastTimesOf(dbPath());

    GetParam().happen(dbPath());

    EXPECT_EQ(isAsLastClosed(dbPath()), GetParam().stillAsClosed);
}

INSTANTIATE_TEST_SUITE_P(Meanwhile, ClosedFileTest,
                         ::testing::Values(Meanwhile{"Nothing", true, nothing},
                                           Meanwhile{"OpenedAndReadAgain", true, openedAndReadAgain},
                                           Meanwhile{"WrittenByAnotherProgram", false, writtenByAnotherProgram},
                                           Meanwhile{"BytesChangedAndTimePutBack", false, bytesChangedAndTimePutBack},
                                           Meanwhile{"ReplacedByACopyKeepingItsTimes", false, replacedByACopyKeepingItsTimes},
                                           Meanwhile{"RecordRemoved", false, recordRemoved},
                                           Meanwhile{"JournalLeftBeside", false, journalLeftBeside}),
                         [](const auto &info) { return std::string(info.param.name); });

class ClosingTest : public DatabaseTest {};

TEST_F(ClosingTest, BooksClosedInTheMiddleOfAWriteAreNotRecorded)
{
    ConnectDB();
    Transaction transaction;
    GlobalConnection().execute("INSERT INTO TBAcessos (Quem) VALUES ('ANA')");
    // Runs with the transaction still open on the global connection.
    closeBooksAtEnd();
    EXPECT_FALSE(QFileInfo::exists(closedRecordPath(dbPath())));
    EXPECT_TRUE(GlobalConnection().inTransaction());
}
}
