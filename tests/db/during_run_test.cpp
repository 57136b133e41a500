// The books while the program runs: what another program or the disk does to them meanwhile, what
// the program writes after the engine met damage, and what its end records of them.
#include "BooksFixture.h"

#include "cashbook/CashBookLists.h"
#include "db/ClosedFile.h"
#include "db/DamageMark.h"
#include "db/DbError.h"
#include "db/EngineFailure.h"
#include "db/Module1.h"
#include "db/OpeningCheck.h"

#include <QDateTime>
#include <QFileInfo>

#include <functional>
#include <optional>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // A later start, with nothing the earlier ones showed.
    void startAgain()
    {
        scripted.boxes.clear();
        scripted.exitCodes.clear();
        scripted.notices.clear();
        ConnectDB();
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

// What another program does to the books while the program is at its main window, between two
// steps of the program, neither of which reads the damaged page.
struct Meanwhile {
    const char *name;
    bool copyPutInPlace; // else bytes overwritten in a table's page
    bool programWritesAfter;
};

class AnotherProgramDuringTheRunTest : public DuringRunTest, public ::testing::WithParamInterface<Meanwhile> {};

TEST_P(AnotherProgramDuringTheRunTest, LeavesNoRecordAndNoWriteSoTheNextStartRefusesTheFile)
{
    fillTheAccessLog();
    db().close();
    programWrites("IGREJA CENTRAL");
    waitPastTimesOf(dbPath());
    if (GetParam().copyPutInPlace)
        damageACopyPutInPlace();
    else
        damageTheLastPage();
    const QByteArray damaged = bytesOf(dbPath());
    programReads();
    if (GetParam().programWritesAfter) {
        // The write looks at the file first, and goes into no damaged books.
        const std::optional<DbError> written = failureOf(
            [] { GlobalConnection().execute("INSERT INTO TBIgreja (igreja) VALUES ('IGREJA DO BAIRRO')"); });
        ASSERT_TRUE(written) << "the write went into the damaged books";
        EXPECT_EQ(written->description(), describeEngineFailure(SQLITE_CORRUPT, QString()));
        const std::optional<DbError> inATransaction = failureOf([] { Transaction transaction; });
        ASSERT_TRUE(inATransaction) << "nothing more is written in that run";
        EXPECT_FALSE(GlobalConnection().inTransaction());
        EXPECT_EQ(bytesOf(dbPath()), damaged);
    }
    EXPECT_TRUE(scripted.boxes.isEmpty());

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

// What is done to the books once the run that met their damage has ended: a touch, a change of
// permissions, the same bytes copied out and back (a new inode), another program's change, or a
// repair.
struct AfterTheDamage {
    const char *name;
    void (*change)(const QString &books, const QByteArray &sound);
    bool taken;  // else refused
    int entries; // the day's cash-book rows, when taken
    int tithes;  // and the tithes
};

void touch(const QString &books, const QByteArray &)
{
    waitPastTimesOf(books);
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(books).constData(), nullptr, 0), 0);
}

void changePermissions(const QString &books, const QByteArray &)
{
    waitPastTimesOf(books);
    ASSERT_TRUE(QFile::setPermissions(books, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
}

void putInPlace(const QString &books, const QByteArray &bytes, const QDateTime &modified)
{
    const QString copy = books + ".copia";
    writeBytes(copy, bytes);
    if (modified.isValid()) {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QFile::remove(books));
    ASSERT_TRUE(QFile::rename(copy, books));
}

// As `cp -p` out and back: the bytes and the modification time kept.
void copyOutAndBack(const QString &books, const QByteArray &)
{
    putInPlace(books, bytesOf(books), QFileInfo(books).fileTime(QFileDevice::FileModificationTime));
}

void putASoundCopyInPlace(const QString &books, const QByteArray &sound)
{
    putInPlace(books, sound, QDateTime());
}

void addARowToAnotherTable(const QString &books, const QByteArray &)
{
    writeAsAnotherProgram(books, "INSERT INTO TBAcessos (Dia, Hora) VALUES ('2024-12-21', '10:00:00')");
}

void rebuildTheDamagedIndex(const QString &books, const QByteArray &)
{
    writeAsAnotherProgram(books, "REINDEX IxCaixaData");
}

// Sound, but for the indexes on names, which a build of another text order rebuilt.
void putASoundCopyOfAnotherOrderInPlace(const QString &books, const QByteArray &sound)
{
    putASoundCopyInPlace(books, sound);
    writeUnderAnotherOrder(books, textOrderVersion() + (1 << 24));
}

class IndexDamageTest : public DuringRunTest, public ::testing::WithParamInterface<AfterTheDamage> {};

// A write torn by a disk that lost some pages: the date index still lists two cash-book rows that
// the table no longer holds. Only reads through that index, and integrity_check, can tell.
TEST_P(IndexDamageTest, TheCashBookMeetsItAndLaterStartsRefuseTheFileWhileItHoldsTheSameBytes)
{
    for (int i = 0; i < 6; ++i)
        exec("INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, origem) VALUES ('2024-03-15', "
             "'2024', 'MARÇO', 'ENERGIA', ?, '10,00', 'D', 'DINHEIRO')",
             {QStringLiteral("CONTA %1").arg(i)});
    const qint64 indexPage = scalar("SELECT rootpage FROM sqlite_master WHERE name = 'IxCaixaData'").toLongLong();
    db().close();
    const QByteArray sound = bytesOf(dbPath());
    db().open(dbPath());
    exec("DELETE FROM TBCaixa WHERE Historico IN ('CONTA 2', 'CONTA 3')");
    db().close();
    {
        QFile books(dbPath());
        ASSERT_TRUE(books.open(QIODevice::ReadWrite));
        books.seek((indexPage - 1) * pageSize());
        books.write(sound.mid((indexPage - 1) * pageSize(), pageSize()));
    }
    db().open(dbPath());
    EXPECT_EQ(scalar("PRAGMA quick_check").toString(), "ok");
    EXPECT_NE(scalar("PRAGMA integrity_check").toString(), "ok");
    db().close();

    const std::optional<DbError> load = failureOf([] { dayEntryRows(GlobalConnection(), QDate(2024, 3, 15)); });
    ASSERT_TRUE(load) << "the cash book's load met no damage";
    EXPECT_EQ(load->number() & 0xFF, SQLITE_CORRUPT);
    ASSERT_TRUE(scripted.boxes.isEmpty()) << "the start took the file";
    const QByteArray damaged = endAndStartAgain();
    expectRefusedAsDamaged(damaged);

    GetParam().change(dbPath(), sound);
    const QByteArray changed = bytesOf(dbPath());
    startAgain();
    // Only other bytes are read whole, which the user is told while it runs.
    EXPECT_EQ(scripted.notices.size(), changed == damaged ? 0 : 1);
    if (GetParam().taken) {
        EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join(" | ").toStdString();
        ASSERT_TRUE(GlobalConnection().isOpen());
        EXPECT_EQ(dayEntryRows(GlobalConnection(), QDate(2024, 3, 15)).size(), GetParam().entries);
        EXPECT_EQ(GlobalConnection().scalar("SELECT count(*) FROM TBDizimos").toInt(), GetParam().tithes);
        FechaDB();
        EXPECT_FALSE(QFile::exists(damageMarkPath(dbPath())));
        return;
    }
    expectRefusedAsDamaged(changed);
    closeBooksAtEnd();
    EXPECT_FALSE(QFile::exists(closedRecordPath(dbPath())));
    // The mark now names the file as it stands, and the next start refuses it at once.
    startAgain();
    expectRefusedAsDamaged(changed);
    EXPECT_TRUE(scripted.notices.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, IndexDamageTest,
    ::testing::Values(AfterTheDamage{"OnlyTouched", touch, false, 0, 0},
                      AfterTheDamage{"OnlyItsPermissionsChanged", changePermissions, false, 0, 0},
                      AfterTheDamage{"TheSameBytesCopiedOutAndBack", copyOutAndBack, false, 0, 0},
                      AfterTheDamage{"AnotherProgramsRowInAnotherTable", addARowToAnotherTable, false, 0, 0},
                      AfterTheDamage{"ASoundCopyPutInPlace", putASoundCopyInPlace, true, 6, 0},
                      AfterTheDamage{"TheDamagedIndexRebuiltByAnotherTool", rebuildTheDamagedIndex, true, 4, 0},
                      AfterTheDamage{"ASoundCopyWhoseNamesIndexesAreInAnotherOrder",
                                     putASoundCopyOfAnotherOrderInPlace, true, 6, 400}),
    [](const auto &info) { return std::string(info.param.name); });

// What stands at the name of a file the program writes beside the books when it writes it there:
// a link to the books (a synchronising tool or a person left one), or a folder.
struct AtTheName {
    const char *name;
    QString (*beside)(const QString &books);
    bool damageMet; // the mark is written when damage is met; the record at the end of a normal run
    bool folder;    // else a link to the books
};

class BesideTheBooksTest : public DuringRunTest, public ::testing::WithParamInterface<AtTheName> {};

TEST_P(BesideTheBooksTest, WhatIsWrittenThereNeverReachesTheBooks)
{
    const AtTheName &at = GetParam();
    const QString name = at.beside(dbPath());
    if (at.damageMet) {
        fillTheAccessLog();
        damageTheLastPage();
        recordClosedFile(dbPath());
    }
    if (at.folder)
        ASSERT_TRUE(QDir().mkdir(name));
    else
        ASSERT_TRUE(QFile::link(dbPath(), name));
    programWrites("IGREJA CENTRAL");
    if (at.damageMet) {
        ASSERT_TRUE(failureOf([] { GlobalConnection().query("SELECT * FROM TBAcessos"); }));
    }
    FechaDB();
    const QByteArray books = bytesOf(dbPath());

    closeBooksAtEnd();

    EXPECT_EQ(bytesOf(dbPath()), books);
    EXPECT_EQ(QFileInfo(name).isDir(), at.folder);
    EXPECT_FALSE(QFileInfo(name).isSymLink());
    EXPECT_EQ(isAsLastClosed(dbPath()), !at.folder && !at.damageMet);
    // Nothing left under a name of its own.
    QStringList expected = {QStringLiteral("BKP_Dados"), QFileInfo(dbPath()).fileName(), QFileInfo(name).fileName()};
    QStringList found =
        QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    expected.sort();
    found.sort();
    EXPECT_EQ(found.join(" | ").toStdString(), expected.join(" | ").toStdString());
    if (at.damageMet && !at.folder) {
        ConnectDB();
        expectRefusedAsDamaged(books);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, BesideTheBooksTest,
                         ::testing::Values(AtTheName{"ALinkAtTheClosingRecord", closedRecordPath, false, false},
                                           AtTheName{"AFolderAtTheClosingRecord", closedRecordPath, false, true},
                                           AtTheName{"ALinkAtTheDamageMark", damageMarkPath, true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Runs a step as a user who cannot read the files of the user running the tests: as root, which
// reads every file, by another user id; otherwise as the user, once the file is made unreadable.
class AsAnotherUser {
public:
    AsAnotherUser(const QString &unreadable, const QString &folder) : folder_(folder)
    {
        EXPECT_TRUE(QFile::setPermissions(unreadable, {}));
        if (::geteuid() != 0)
            return;
        // The folder open to that user, as a home folder is.
        EXPECT_EQ(::chmod(QFile::encodeName(folder_).constData(), 0755), 0);
        EXPECT_EQ(::seteuid(Nobody), 0);
    }
    ~AsAnotherUser()
    {
        if (::getuid() != 0)
            return;
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::chmod(QFile::encodeName(folder_).constData(), 0700), 0);
    }
    AsAnotherUser(const AsAnotherUser &) = delete;
    AsAnotherUser &operator=(const AsAnotherUser &) = delete;

private:
    static constexpr uid_t Nobody = 65534;
    QString folder_;
};

// What stands at the damage mark's name at the start: a mark another user left (files beside the
// books are only for their owner), or a folder.
struct AtTheMarksName {
    const char *name;
    bool folder; // else a mark that cannot be read
};

class AtTheMarksNameTest : public DuringRunTest, public ::testing::WithParamInterface<AtTheMarksName> {};

TEST_P(AtTheMarksNameTest, AMarkThatCannotBeReadRefusesTheFileAndAFolderMarksNothing)
{
    const QString mark = damageMarkPath(dbPath());
    if (GetParam().folder)
        ASSERT_TRUE(QDir().mkdir(mark));
    else
        markDamaged(dbPath());
    db().close();
    const QByteArray books = bytesOf(dbPath());
    {
        std::optional<AsAnotherUser> another;
        if (!GetParam().folder)
            another.emplace(mark, folder.path());
        ConnectDB();
    }

    if (GetParam().folder) {
        EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join(" | ").toStdString();
        EXPECT_TRUE(GlobalConnection().isOpen());
        FechaDB();
        EXPECT_TRUE(QFileInfo(mark).isDir());
        return;
    }
    ASSERT_EQ(scripted.boxes.size(), 1) << scripted.boxTexts().join(" | ").toStdString();
    EXPECT_EQ(scripted.boxes[0].request.text, unreadableMarkMessage());
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
    EXPECT_EQ(scripted.exitCodes, QList<int>{1});
    EXPECT_FALSE(GlobalConnection().isOpen());
    EXPECT_EQ(bytesOf(dbPath()), books);
    EXPECT_TRUE(QFile::exists(mark));
}

INSTANTIATE_TEST_SUITE_P(Names, AtTheMarksNameTest,
                         ::testing::Values(AtTheMarksName{"AMarkThatCannotBeRead", false},
                                           AtTheMarksName{"AFolder", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The books in the journal mode another tool may have left them in; the program keeps it.
struct JournalMode {
    const char *name;
    const char *pragma;
    char headerVersion; // bytes 18 and 19 of the file's header
};

class TwoProgramsAtOnceTest : public DuringRunTest, public ::testing::WithParamInterface<JournalMode> {};

TEST_P(TwoProgramsAtOnceTest, EachOnesEntriesAreKeptTheNextStartReadsTheFileOnceAndARunAloneIsRecorded)
{
    exec(QStringLiteral("PRAGMA journal_mode = %1").arg(QLatin1String(GetParam().pragma)));
    db().close();
    programWrites("IGREJA CENTRAL");
    waitPastTimesOf(dbPath());
    // With the program's connection open, the other's write stays in a log until the program's close.
    ConnectDB();
    {
        Connection other;
        other.open(dbPath());
        other.execute("INSERT INTO TBIgreja (igreja) VALUES ('IGREJA DO OUTRO PROGRAMA')");
    }
    if (GetParam().headerVersion == 2) {
        ASSERT_GT(QFileInfo(dbPath() + "-wal").size(), 0) << "the other's write is not in the log";
    }
    FechaDB();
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
    EXPECT_EQ(bytesOf(dbPath()).mid(18, 2), QByteArray(2, GetParam().headerVersion));

    // The next start reads them in place: with no temporary folder to copy them into, it still opens them.
    const std::optional<QByteArray> temporaryFolder =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    qputenv("TMPDIR", QFile::encodeName(dbPath()));
    ConnectDB();
    if (temporaryFolder)
        qputenv("TMPDIR", *temporaryFolder);
    else
        qunsetenv("TMPDIR");
    EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join(" | ").toStdString();
    ASSERT_TRUE(GlobalConnection().isOpen());
    EXPECT_EQ(GlobalConnection().scalar("SELECT count(*) FROM TBIgreja WHERE igreja = 'IGREJA NOVA'").toInt(), 1);
    FechaDB();
}

INSTANTIATE_TEST_SUITE_P(Modes, TwoProgramsAtOnceTest,
                         ::testing::Values(JournalMode{"Rollback", "DELETE", 1}, JournalMode{"WriteAheadLog", "WAL", 2}),
                         [](const auto &info) { return std::string(info.param.name); });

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
