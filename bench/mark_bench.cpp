// Times the damage mark on a synthetic church: the mark made when damage is met (a digest of the
// whole file), and the start's look at a marked file, with its details as marked (nothing read) and
// after a touch (the file read once to compare its bytes). The floor is one plain read(2) of the whole
// file with the same digest made of it through libsodium, timed in the same run; the read alone is
// shown beside it.
//
//   mark_bench [years ...] [--runs N] [--cache DIR]
#include "BenchFloor.h"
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

bool runOne(int years, int runs, const QString &cache, Figures &f)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("BDABRESSOMIREL.mdb"));
    std::fprintf(stderr, "generating %d year(s)...\n", years);
    generateSyntheticChurch(path, years, 2025, cache);
    std::vector<double> reads, floors, made, asMarked, touched, madeRatios, touchedRatios;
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
        if (run == 0)
            continue; // warm-up
        reads.push_back(readMs);
        floors.push_back(floorMs);
        made.push_back(madeMs);
        asMarked.push_back(asMarkedMs);
        touched.push_back(touchedMs);
        madeRatios.push_back(madeMs / floorMs);
        touchedRatios.push_back(touchedMs / floorMs);
    }
    f = {years, double(QFileInfo(path).size()) / 1e6, median(reads), median(floors), median(made),
         median(asMarked), median(touched), median(madeRatios), median(touchedRatios)};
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

    const auto all = figuresOfEachSize<Figures>(options, scripted, "the marked books were not refused", runOne);
    if (!all)
        return 1;

    std::printf("Damage mark, median of %d runs (ms, warm cache); read = one plain read(2) of the whole file; floor = "
                "that read with the same digest made through libsodium; made = the mark written when damage is met; "
                "as marked = the start's look at the file as marked; touched = the same look after a touch, which "
                "reads the file to compare its bytes\n",
                options.runs);
    std::printf("%5s %8s %8s %8s | %8s %7s | %9s | %8s %7s\n", "years", "MB", "read", "floor", "made", "ratio",
                "as marked", "touched", "ratio");
    for (const Figures &f : *all)
        std::printf("%5d %8.1f %8.2f %8.2f | %8.2f %6.2fx | %9.3f | %8.2f %6.2fx\n", f.years, f.megabytes, f.read,
                    f.floor, f.made, f.madeRatio, f.asMarked, f.touched, f.touchedRatio);
    return 0;
}
