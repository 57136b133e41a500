// The books while the program runs: what another program or the disk does to them meanwhile, what
// the program writes after the engine met damage, and what its end records of them.
#include "BooksFixture.h"

#include "db/ClosedFile.h"
#include "db/DbError.h"
#include "db/EngineFailure.h"
#include "db/Module1.h"
#include "db/OpeningCheck.h"

#include <QFileInfo>

#include <functional>
#include <optional>

#include <sqlite3.h>

namespace {

class DuringRunTest : public OpeningCheckTest {
protected:
    // One step of the program: it opens the books, reads or writes, and closes them, as windows do.
    void programReads()
    {
        ConnectDB();
        ASSERT_TRUE(GlobalConnection().isOpen());
        GlobalConnection().query("SELECT count(*) FROM TBSenha");
        FechaDB();
    }
    // Into a page of its own, far from the access log's.
    void programWrites(const QString &church)
    {
        ConnectDB();
        ASSERT_TRUE(GlobalConnection().isOpen());
        GlobalConnection().execute("INSERT INTO TBIgreja (igreja) VALUES (?)", {church});
        FechaDB();
    }
    // How a step of the program on the books fails; none when it does not.
    static std::optional<DbError> failureOf(const std::function<void()> &step)
    {
        ConnectDB();
        try {
            step();
        } catch (const DbError &e) {
            FechaDB();
            return e;
        }
        FechaDB();
        return std::nullopt;
    }
    // "Sair", then the next start's opening; the bytes the end left.
    QByteArray endAndStartAgain()
    {
        closeBooksAtEnd();
        EXPECT_FALSE(QFile::exists(closedRecordPath(dbPath())));
        const QByteArray left = bytesOf(dbPath());
        ConnectDB();
        return left;
    }
    void expectRefusedAsDamaged(const QByteArray &left)
    {
        ASSERT_EQ(scripted.boxes.size(), 1) << scripted.boxTexts().join(" | ").toStdString();
        EXPECT_EQ(scripted.boxes[0].request.text, damagedFileMessage());
        EXPECT_EQ(scripted.exitCodes, QList<int>{1});
        EXPECT_FALSE(GlobalConnection().isOpen());
        EXPECT_EQ(bytesOf(dbPath()), left);
    }
    void damageACopyPutInPlace()
    {
        const QString copy = dbPath() + ".copia";
        ASSERT_TRUE(QFile::copy(dbPath(), copy));
        QFile f(copy);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() - pageSize());
        f.write(QByteArray(16, '\x55'));
        f.close();
        ASSERT_TRUE(QFile::remove(dbPath()));
        ASSERT_TRUE(QFile::rename(copy, dbPath()));
    }
};

// What another program does to the books while the program is at its main window, and the program's
// own steps after it, none of which reads the damaged page.
struct Meanwhile {
    const char *name;
    bool copyPutInPlace; // else bytes overwritten in a table's page
    bool programWritesAfter;
};

class AnotherProgramDuringTheRunTest : public DuringRunTest, public ::testing::WithParamInterface<Meanwhile> {};

TEST_P(AnotherProgramDuringTheRunTest, LeavesNoRecordSoTheNextStartReadsTheWholeFileAndRefusesIt)
{
    fillTheAccessLog();
    db().close();
    programReads();
    waitPastTimesOf(dbPath());
    if (GetParam().copyPutInPlace)
        damageACopyPutInPlace();
    else
        damageTheLastPage();
    programReads();
    if (GetParam().programWritesAfter)
        programWrites("IGREJA CENTRAL");
    EXPECT_TRUE(scripted.boxes.isEmpty()) << "the program's own steps never met the damage";

    expectRefusedAsDamaged(endAndStartAgain());
}

INSTANTIATE_TEST_SUITE_P(Damage, AnotherProgramDuringTheRunTest,
                         ::testing::Values(Meanwhile{"BytesOverwrittenInATablePage", false, false},
                                           Meanwhile{"BytesOverwrittenThenTheProgramWrites", false, true},
                                           Meanwhile{"ADamagedCopyPutInPlace", true, false},
                                           Meanwhile{"ADamagedCopyPutInPlaceThenTheProgramWrites", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// A failing disk damages a page and shows it in no time of the file: the start takes the books as
// closed, and only the engine's read finds the damage.
TEST_F(DuringRunTest, DamageTheEngineMeetsStopsEveryWriteAndTheNextStartRefusesTheFile)
{
    fillTheAccessLog();
    damageTheLastPage();
    recordClosedFile(dbPath());
    const QByteArray damaged = bytesOf(dbPath());
    programReads();
    ASSERT_TRUE(scripted.boxes.isEmpty());

    const std::optional<DbError> read = failureOf([] { GlobalConnection().query("SELECT * FROM TBAcessos"); });
    ASSERT_TRUE(read) << "the damaged page was read";
    EXPECT_EQ(read->number(), SQLITE_CORRUPT);
    EXPECT_FALSE(isAsLastClosed(dbPath())) << "a start after a stop now reads the whole file";

    const QString refused = describeEngineFailure(SQLITE_CORRUPT, QString());
    const std::optional<DbError> written = failureOf(
        [] { GlobalConnection().execute("INSERT INTO TBIgreja (igreja) VALUES ('IGREJA CENTRAL')"); });
    ASSERT_TRUE(written) << "a write went into the damaged books";
    EXPECT_EQ(written->description(), refused);
    const std::optional<DbError> inATransaction = failureOf([] {
        Transaction transaction;
        GlobalConnection().execute("UPDATE TBSenha SET Ativo = 'SIM'");
        transaction.commit();
    });
    ASSERT_TRUE(inATransaction) << "a write went into the damaged books";
    EXPECT_EQ(inATransaction->description(), refused);
    ConnectDB();
    EXPECT_EQ(GlobalConnection().scalar("SELECT count(*) FROM TBSenha").toInt(), 1) << "what is left can be read";
    FechaDB();
    EXPECT_EQ(bytesOf(dbPath()), damaged);

    expectRefusedAsDamaged(endAndStartAgain());
}

TEST_F(DuringRunTest, TwoProgramsAtOnceKeepEachOnesEntriesAndTheNextStartReadsTheFileOnce)
{
    programWrites("IGREJA CENTRAL");
    waitPastTimesOf(dbPath());
    {
        Connection other;
        other.open(dbPath());
        other.execute("INSERT INTO TBIgreja (igreja) VALUES ('IGREJA DO OUTRO PROGRAMA')");
    }
    programWrites("IGREJA DO BAIRRO");
    closeBooksAtEnd();
    EXPECT_FALSE(isAsLastClosed(dbPath()));

    ConnectDB();
    ASSERT_TRUE(GlobalConnection().isOpen());
    EXPECT_EQ(GlobalConnection().scalar("SELECT group_concat(igreja, '|') FROM (SELECT igreja FROM TBIgreja "
                                        "ORDER BY Codigo)")
                  .toString(),
              "IGREJA CENTRAL|IGREJA DO OUTRO PROGRAMA|IGREJA DO BAIRRO");
    FechaDB();
    EXPECT_TRUE(scripted.boxes.isEmpty());
    // A run of the program alone is recorded again.
    programWrites("IGREJA NOVA");
    closeBooksAtEnd();
    EXPECT_TRUE(isAsLastClosed(dbPath()));
}

TEST_F(DuringRunTest, BooksBehindALinkAreSettledAndRecordedWhereTheyAre)
{
    exec("INSERT INTO TBCongregação (congregacao) VALUES ('SEDE')");
    db().close();
    const QString whole = dbPath() + ".inteiro";
    const QString books = QDir(folder.path()).filePath("livros/BDABRESSOMIREL.mdb");
    ASSERT_TRUE(QDir(folder.path()).mkdir("livros"));
    ASSERT_TRUE(QFile::rename(dbPath(), whole));
    leaveHalfWritten(whole, books, [](Connection &c) {
        for (int i = 0; i < 400; ++i)
            c.execute("INSERT INTO TBCongregação (congregacao, Cidade) VALUES (?, ?)",
                      {QStringLiteral("PELA METADE %1").arg(i), QString(200, QLatin1Char('X'))});
    });
    ASSERT_TRUE(QFile::link(books, dbPath()));

    ConnectDB();

    EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join(" | ").toStdString();
    ASSERT_TRUE(GlobalConnection().isOpen());
    EXPECT_EQ(GlobalConnection().scalar("SELECT group_concat(congregacao) FROM TBCongregação").toString(), "SEDE");
    FechaDB();
    EXPECT_FALSE(QFile::exists(books + "-journal"));
    for (const QString &beside : {books, dbPath()}) {
        EXPECT_FALSE(QFile::exists(settlingCopyPath(beside)));
        EXPECT_FALSE(QFile::exists(settlingCopyPath(beside) + "-journal"));
    }
    closeBooksAtEnd();
    EXPECT_TRUE(isAsLastClosed(books));
    EXPECT_FALSE(QFile::exists(closedRecordPath(dbPath())));
    EXPECT_TRUE(QFileInfo(dbPath()).isSymLink());
}
}
