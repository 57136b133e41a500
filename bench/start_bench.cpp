// Times the program's start, from the first step of main to the sign-in window shown, on a fresh
// database and on the synthetic church of 1 and 10 years. Every start is a process of its own (this
// program run again with --start FOLDER), as the books are checked once a run, and ends as "Sair"
// ends the program. For each database: the medians from main's first step and from the launch of the
// process, and the medians of their ratios to the fresh database's start in the same run. The
// largest church is also started with its books changed since the program closed them (their record
// removed), which reads the whole file, as after a crash or another program's write, and as another
// tool may leave it, written through a write-ahead log. With --cold the
// database's pages are dropped from the system's cache before every start, as after a reboot (the
// program's own files stay cached).
//
//   start_bench [years ...] [--runs N] [--cache DIR] [--cold]
#include "BenchFloor.h"
#include "SyntheticChurch.h"

#include "app/Application.h"
#include "app/StartUp.h"
#include "app/UsrLogin.h"
#include "cashbook/CashBookIndexes.h"
#include "common/DesktopPlatform.h"
#include "common/ScriptedPlatform.h"
#include "db/AppPaths.h"
#include "db/ClosedFile.h"
#include "db/Connection.h"
#include "db/MAlterarBD.h"
#include "db/Module1.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {
constexpr const char *StartFlag = "--start";

// One start, as main runs it, on the books in `folder`; prints the time from this function's first step.
int startOnce(int argc, char **argv, const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    runOffscreenQuietly();
    allowWebViewAsRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Application app(argc, argv);
    AppPaths::setProgramFolder(folder);
    if (!readyForSignIn())
        return 1;
    UsrLogin login;
    login.show();
    QCoreApplication::processEvents();
    std::printf("%.3f\n", msSince(timer));
    std::fflush(stdout);
    platform().exitProgram(0);
    return 0;
}

// The file's pages leave the system's cache, so the next start reads it from the disk.
void dropFromCache(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

struct Timing {
    double fromMain, fromLaunch; // ms
};

std::optional<Timing> timeStart(const QString &folder, bool cold)
{
    if (cold)
        dropFromCache(QDir(folder).filePath(QString::fromLatin1(AppPaths::DatabaseFileName)));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(StartFlag), folder});
    while (!child.canReadLine() && child.waitForReadyRead(120000)) {
    }
    const double fromLaunch = msSince(timer);
    bool ok = false;
    const double fromMain = child.readLine().trimmed().toDouble(&ok);
    child.waitForFinished(120000);
    if (!ok || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "a start on %s did not reach the sign-in window\n", qPrintable(folder));
        return std::nullopt;
    }
    return Timing{fromMain, fromLaunch};
}

struct Books {
    explicit Books(QString n) : name(std::move(n)) {}
    QString name;
    std::shared_ptr<QTemporaryDir> folder = std::make_shared<QTemporaryDir>();
    bool changedSinceClosed = false;
    std::vector<double> fromMain, fromLaunch, mainRatios, launchRatios;

    QString database() const { return QDir(folder->path()).filePath(QString::fromLatin1(AppPaths::DatabaseFileName)); }
};

// A church's books as the program leaves them after its sessions: its upgrade and the cash book's
// indexes in place.
bool prepareChurch(Books &books, int years, const QString &cache)
{
    AppPaths::setProgramFolder(books.folder->path());
    std::fprintf(stderr, "generating %d year(s)...\n", years);
    generateSyntheticChurch(AppPaths::databasePath(), years, 2025, cache);
    QDir(books.folder->path()).mkpath(QString::fromLatin1(AppPaths::BackupFolderName));
    ConnectDB();
    const bool opened = GlobalConnection().isOpen();
    if (opened)
        ensureCashBookIndexes(GlobalConnection());
    FechaDB();
    AlterarBD();
    AppPaths::setProgramFolder(QString());
    return opened;
}

// The same books as another tool may leave them: in write-ahead-log mode, which the program keeps.
bool prepareInLogMode(const Books &from, Books &books)
{
    QDir(books.folder->path()).mkpath(QString::fromLatin1(AppPaths::BackupFolderName));
    if (!QFile::copy(from.database(), books.database()))
        return false;
    Connection tool;
    tool.open(books.database());
    tool.executeScript(QStringLiteral("PRAGMA journal_mode = WAL"));
    return true;
}
}

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], StartFlag) == 0)
        return startOnce(argc, argv, QString::fromLocal8Bit(argv[2]));

    runOffscreenQuietly();
    QCoreApplication app(argc, argv);
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    const BenchOptions options = parseBenchOptions(app.arguments(), {1, 10}, 9);
    const bool cold = app.arguments().contains(QStringLiteral("--cold"));

    std::vector<Books> all;
    all.emplace_back(QStringLiteral("fresh database"));
    // The first start installs the delivered database, as on a new machine.
    for (const int years : options.sizes) {
        Books books(QStringLiteral("%1 year(s)").arg(years));
        if (!prepareChurch(books, years, options.cache))
            return 1;
        all.push_back(std::move(books));
    }
    const size_t largest = all.size() - 1;
    Books logged(all[largest].name + QStringLiteral(", log mode"));
    if (!prepareInLogMode(all[largest], logged))
        return 1;
    all.push_back(std::move(logged));
    // A first start of each: the fresh folder gets its database, and each ends as a session ends.
    for (Books &books : all) {
        if (!timeStart(books.folder->path(), false))
            return 1;
        if (!isAsLastClosed(books.database())) {
            std::fprintf(stderr, "the start on %s did not record the books as closed\n", qPrintable(books.name));
            return 1;
        }
    }
    Books changed(all[largest].name + QStringLiteral(", changed"));
    changed.folder = all[largest].folder;
    changed.changedSinceClosed = true;
    all.push_back(std::move(changed));

    // Each run starts at another of the books, so no one of them always follows the whole read.
    for (int run = 0; run < options.runs; ++run) {
        for (size_t i = 0; i < all.size(); ++i) {
            Books &books = all[(size_t(run) + i) % all.size()];
            if (books.changedSinceClosed)
                QFile::remove(closedRecordPath(books.database()));
            const std::optional<Timing> t = timeStart(books.folder->path(), cold);
            if (!t)
                return 1;
            books.fromMain.push_back(t->fromMain);
            books.fromLaunch.push_back(t->fromLaunch);
        }
    }
    const Books &fresh = all.front();
    for (Books &books : all)
        for (int run = 0; run < options.runs; ++run) {
            books.mainRatios.push_back(books.fromMain[size_t(run)] / fresh.fromMain[size_t(run)]);
            books.launchRatios.push_back(books.fromLaunch[size_t(run)] / fresh.fromLaunch[size_t(run)]);
        }

    std::printf("Start to the sign-in window (%s cache), median of %d runs; ms from main's first step and from the "
                "launch, and the ratio to the fresh database's start\n",
                cold ? "cold database" : "warm", options.runs);
    std::printf("  %-28s %10s %8s %10s %8s\n", "books", "from main", "ratio", "launch", "ratio");
    for (const Books &books : all)
        std::printf("  %-28s %10.1f %7.2fx %10.1f %7.2fx\n", qPrintable(books.name), median(books.fromMain),
                    median(books.mainRatios), median(books.fromLaunch), median(books.launchRatios));
    return 0;
}
