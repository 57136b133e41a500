// Times the damage mark on a synthetic church: the mark made when damage is met (a digest of the
// whole file), and the start's look at a marked file, with its details as marked (nothing read) and
// after a touch (the file read once to compare its bytes). The floor is one plain read(2) of the whole
// file with the same digest made of it through libsodium, timed in the same run; the read alone is
// shown beside it. Then the start's look after another program added a row to the marked books:
// their bytes compared, and every index compared with its table; its floor is the same digest and
// SQLite's integrity check through the plain C API.
//
//   mark_bench [years ...] [--runs N] [--cache DIR]
#include "BenchFloor.h"
#include "PlainFloor.h"
#include "SyntheticChurch.h"

#include "common/ScriptedPlatform.h"
#include "db/DamageMark.h"
#include "db/OpeningCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sodium.h>
#include <sqlite3.h>

#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct Figures {
    int years;
    double megabytes;
    double read, floor, made, asMarked, touched; // medians, ms
    double madeRatio, touchedRatio;              // medians of the ratios to the floor within each run
    double changedFloor, changed, changedRatio;  // after another program's row, against its own floor
};

// The whole file through read(2), into the digest when `digest`.
double timedPlainRead(const QString &path, bool digest)
{
    QElapsedTimer timer;
    timer.start();
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    std::vector<unsigned char> chunk(1 << 20);
    ssize_t got = 0;
    while (fd >= 0 && (got = ::read(fd, chunk.data(), chunk.size())) > 0)
        if (digest)
            crypto_generichash_update(&state, chunk.data(), quint64(got));
    ::close(fd);
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash_final(&state, out, sizeof out);
    return msSince(timer);
}

// The start's look; false when it did not refuse the marked file.
bool timedRefusal(const QString &path, double &ms)
{
    QElapsedTimer timer;
    timer.start();
    const bool refused = checkAtOpening(path).state == FileState::Damaged;
    ms = msSince(timer);
    return refused;
}

// Another program's row in the access log of the closed books.
bool anotherProgramWrites(const QString &path)
{
    sqlite3 *db = nullptr;
    bool written = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(db, "INSERT INTO TBAcessos (Dia, Hora) VALUES ('2024-12-21', '10:00:00')", nullptr, nullptr,
                        nullptr) == SQLITE_OK;
    sqlite3_close_v2(db);
    return written;
}

// The start's look at marked books another program changed; false when it did not take them whole.
bool timedWholeCheck(const QString &path, const ScriptedPlatform &scripted, double &ms)
{
    const qsizetype notices = scripted.notices.size();
    QElapsedTimer timer;
    timer.start();
    const bool taken = checkAtOpening(path).state == FileState::Sound;
    ms = msSince(timer);
    return taken && !QFileInfo::exists(damageMarkPath(path)) && scripted.notices.size() == notices + 1;
}

bool runOne(int years, int runs, const QString &cache, Figures &f, const ScriptedPlatform &scripted)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("BDABRESSOMIREL.mdb"));
    std::fprintf(stderr, "generating %d year(s)...\n", years);
    generateSyntheticChurch(path, years, 2025, cache);
    std::vector<double> reads, floors, made, asMarked, touched, madeRatios, touchedRatios;
    std::vector<double> changedFloors, changed, changedRatios;
    for (int run = 0; run <= runs; ++run) {
        const double readMs = timedPlainRead(path, false);
        const double floorMs = timedPlainRead(path, true);
        QElapsedTimer timer;
        timer.start();
        markDamaged(path);
        const double madeMs = msSince(timer);
        double asMarkedMs = 0, touchedMs = 0;
        if (!timedRefusal(path, asMarkedMs))
            return false;
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0);
        if (!timedRefusal(path, touchedMs))
            return false;
        double changedMs = 0;
        if (!anotherProgramWrites(path) || !timedWholeCheck(path, scripted, changedMs))
            return false;
        const double changedFloorMs =
            timedPlainRead(path, true) + timedPlainReads(path, {{QStringLiteral("PRAGMA integrity_check"), {}}});
        if (run == 0)
            continue; // warm-up
        reads.push_back(readMs);
        floors.push_back(floorMs);
        made.push_back(madeMs);
        asMarked.push_back(asMarkedMs);
        touched.push_back(touchedMs);
        madeRatios.push_back(madeMs / floorMs);
        touchedRatios.push_back(touchedMs / floorMs);
        changedFloors.push_back(changedFloorMs);
        changed.push_back(changedMs);
        changedRatios.push_back(changedMs / changedFloorMs);
    }
    f = {years, double(QFileInfo(path).size()) / 1e6, median(reads), median(floors), median(made),
         median(asMarked), median(touched), median(madeRatios), median(touchedRatios),
         median(changedFloors), median(changed), median(changedRatios)};
    return true;
}
}

int main(int argc, char **argv)
{
    runOffscreenQuietly();
    QCoreApplication app(argc, argv);
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    // The floor's digest then runs the same code as the program's.
    if (sodium_init() < 0)
        return 1;
    const BenchOptions options = parseBenchOptions(app.arguments(), {10}, 9);

    const auto all = figuresOfEachSize<Figures>(
        options, scripted, "the marked books were not refused, or not taken once changed",
        [&scripted](int years, int runs, const QString &cache, Figures &f) {
            return runOne(years, runs, cache, f, scripted);
        });
    if (!all)
        return 1;

    std::printf("Damage mark, median of %d runs (ms, warm cache); read = one plain read(2) of the whole file; floor = "
                "that read with the same digest made through libsodium; made = the mark written when damage is met; "
                "as marked = the start's look at the file as marked; touched = the same look after a touch, which "
                "reads the file to compare its bytes; changed = the same look after another program added a row, "
                "which also compares every index with its table, against its floor, that digest and a plain "
                "PRAGMA integrity_check\n",
                options.runs);
    std::printf("%5s %8s %8s %8s | %8s %7s | %9s | %8s %7s | %9s %9s %7s\n", "years", "MB", "read", "floor", "made",
                "ratio", "as marked", "touched", "ratio", "ch. floor", "changed", "ratio");
    for (const Figures &f : *all)
        std::printf("%5d %8.1f %8.2f %8.2f | %8.2f %6.2fx | %9.3f | %8.2f %6.2fx | %9.1f %9.1f %6.2fx\n", f.years,
                    f.megabytes, f.read, f.floor, f.made, f.madeRatio, f.asMarked, f.touched, f.touchedRatio,
                    f.changedFloor, f.changed, f.changedRatio);
    return 0;
}
