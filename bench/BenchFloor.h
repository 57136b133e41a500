#pragma once
// What the benchmarks share: the timing helpers and the floor, the cash book's balances summed by
// one plain SQLite query over integer centavos on the same rows.
#include "cashbook/CashBookBalances.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QElapsedTimer>

#include <cstdio>
#include <optional>
#include <vector>

class Connection;
class ScriptedPlatform;

double msSince(const QElapsedTimer &timer);

// Every benchmark runs its windows offscreen (unless QT_QPA_PLATFORM says otherwise), without the
// warnings that platform prints at every window shown and start: the timings are the output.
void runOffscreenQuietly();
double median(std::vector<double> values);
// True when the runs showed a message box, each one's text printed: their figures are then not of the
// steps they time.
bool messagesWereShown(const ScriptedPlatform &scripted);

// The command line of every benchmark: sizes (years or rows) as plain numbers, "--runs N", and
// "--cache DIR" to keep the synthetic churches written there for later runs (a folder under /tmp), and
// in the reports' benchmark "--only TEXT" to time only the lines whose name holds that text (to profile one).
struct BenchOptions {
    QList<int> sizes;
    int runs;
    QString cache;
    QString only;

    bool timed(const char *name) const { return only.isEmpty() || QString::fromUtf8(name).contains(only); }
};
BenchOptions parseBenchOptions(const QStringList &args, const QList<int> &defaultSizes, int defaultRuns);

// The figures of each size, from `runOne(size, runs, cache, figures)`, false when its run failed;
// none when one failed (`failure` is printed with the size) or the runs showed a message box.
template <typename Figures, typename RunOne>
std::optional<QList<Figures>> figuresOfEachSize(const BenchOptions &options, const ScriptedPlatform &scripted,
                                                const char *failure, RunOne runOne)
{
    QList<Figures> all;
    for (const int size : options.sizes) {
        Figures f{};
        if (!runOne(size, options.runs, options.cache, f)) {
            std::fprintf(stderr, "%s at %d year(s)\n", failure, size);
            return std::nullopt;
        }
        all << f;
    }
    if (messagesWereShown(scripted))
        return std::nullopt;
    return all;
}
CashBookBalances floorBalances(Connection &db, const QDate &from, const QDate &to);
