// Times the cash book's load path (balances up to a date, the day list, the month list) on a
// synthetic church of 1 and 10 years, against the floor: the same sums by one plain SQLite query
// over an integer centavos column on the same rows.
//
//   cashbook_bench [years ...] [--runs N]
#include "BenchFloor.h"
#include "CashBookWindowBench.h"
#include "SyntheticChurch.h"

#include "cashbook/CashBookBalances.h"
#include "cashbook/CashBookIndexes.h"
#include "cashbook/CashBookLists.h"
#include "common/Calendar.h"
#include "common/ScriptedPlatform.h"
#include "db/AppPaths.h"
#include "db/Connection.h"
#include "db/Module1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// The window's steps, each opening and closing the program's connection as the window does.
CashBookBalances balancesUpTo(const QDate &selected)
{
    ConnectDB();
    const auto start = openingBalanceDate(GlobalConnection());
    FechaDB();
    ConnectDB();
    const CashBookBalances b =
        cashBookBalances(GlobalConnection(), BalanceScope::between(start.value_or(QDate()), selected));
    FechaDB();
    return b;
}

qsizetype dayList(const QDate &day)
{
    ConnectDB();
    qsizetype n = dayEntryRows(GlobalConnection(), day).size();
    FechaDB();
    ConnectDB();
    n += dayTitheRows(GlobalConnection(), day).size();
    FechaDB();
    return n;
}

qsizetype monthList(const QString &month, const QString &year)
{
    ConnectDB();
    qsizetype n = monthEntryRows(GlobalConnection(), month, year).size();
    n += monthTitheRows(GlobalConnection(), month, year).size();
    FechaDB();
    return n;
}

bool sameBalances(const CashBookBalances &a, const CashBookBalances &b)
{
    return a.total == b.total && a.cash == b.cash && a.bank == b.bank;
}

struct Figures {
    int years;
    qint64 entries, tithes;
    qsizetype dayRows, monthRows;
    double floor, balance, day, month, load; // medians, ms
    double balanceRatio, loadRatio;          // medians of the ratios within each run
    WindowOpenings window;                   // the whole window's opening, first and later
};

bool runOne(int years, int runs, Figures &f)
{
    QTemporaryDir folder;
    AppPaths::setProgramFolder(folder.path());
    std::fprintf(stderr, "generating %d year(s)...\n", years);
    const SyntheticChurch church = generateSyntheticChurch(AppPaths::databasePath(), years, 2025);

    f.window = timeCashBookWindowOpenings(AppPaths::databasePath(), std::max(3, runs / 3));

    // What the cash book's first opening on this database does once.
    ConnectDB();
    ensureCashBookIndexes(GlobalConnection());
    FechaDB();

    const QDate selected = church.lastDay;
    const QDate listedDay(church.lastDay.year(), 6, 16);
    const QString month = NomeMes(listedDay.month()), year = QString::number(listedDay.year());

    Connection floorDb;
    floorDb.open(AppPaths::databasePath());
    const CashBookBalances floor = floorBalances(floorDb, church.openingDate, selected);
    const CashBookBalances ours = balancesUpTo(selected);
    if (!sameBalances(floor, ours)) {
        std::fprintf(stderr, "balances differ: ours %s / %s / %s, floor %s / %s / %s\n",
                     qPrintable(ours.total.toText()), qPrintable(ours.cash.toText()), qPrintable(ours.bank.toText()),
                     qPrintable(floor.total.toText()), qPrintable(floor.cash.toText()),
                     qPrintable(floor.bank.toText()));
        return false;
    }

    f.years = years;
    f.entries = church.entries;
    f.tithes = church.tithes;
    f.dayRows = dayList(listedDay);
    f.monthRows = monthList(month, year);
    // The steps take turns in every run, so a busy machine slows them alike.
    std::vector<double> floors, balances, days, months, loads, balanceRatios, loadRatios;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        floorBalances(floorDb, church.openingDate, selected);
        const double floorMs = msSince(timer);
        timer.restart();
        balancesUpTo(selected);
        const double balanceMs = msSince(timer);
        timer.restart();
        dayList(listedDay);
        const double dayMs = msSince(timer);
        timer.restart();
        monthList(month, year);
        const double monthMs = msSince(timer);
        if (run == 0)
            continue; // warm-up
        floors.push_back(floorMs);
        balances.push_back(balanceMs);
        days.push_back(dayMs);
        months.push_back(monthMs);
        loads.push_back(balanceMs + dayMs + monthMs);
        balanceRatios.push_back(balanceMs / floorMs);
        loadRatios.push_back((balanceMs + dayMs + monthMs) / floorMs);
    }
    f.floor = median(floors);
    f.balance = median(balances);
    f.day = median(days);
    f.month = median(months);
    f.load = median(loads);
    f.balanceRatio = median(balanceRatios);
    f.loadRatio = median(loadRatios);
    floorDb.close();
    AppPaths::setProgramFolder(QString());
    return true;
}
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    const BenchOptions options = parseBenchOptions(app.arguments(), {1, 10}, 15);

    QList<Figures> all;
    for (const int years : options.sizes) {
        Figures f{};
        if (!runOne(years, options.runs, f))
            return 1;
        all << f;
    }
    if (!scripted.boxes.isEmpty()) {
        for (const auto &box : scripted.boxes)
            std::fprintf(stderr, "message shown: %s\n", qPrintable(box.request.text));
        return 1;
    }

    std::printf("Cash book load path, median of %d interleaved runs (ms); floor = one plain SQLite query over integer "
                "centavos\n",
                options.runs);
    std::printf("%5s %9s %9s %9s %9s %9s %9s %9s %10s %10s\n", "years", "entries", "tithes", "floor", "balance",
                "day", "month", "load", "bal/floor", "load/floor");
    bool withinTarget = true;
    for (const Figures &f : all) {
        withinTarget = withinTarget && f.balanceRatio <= 3.0 && f.loadRatio <= 5.0;
        std::printf("%5d %9lld %9lld %9.2f %9.2f %9.2f %9.2f %9.2f %9.2fx %9.2fx\n", f.years, f.entries, f.tithes,
                    f.floor, f.balance, f.day, f.month, f.load, f.balanceRatio, f.loadRatio);
    }
    std::printf("(day list: %lld rows, month list: %lld rows at the last size; targets: balance <= 3x, load <= 5x: "
                "%s)\n",
                (long long)all.last().dayRows, (long long)all.last().monthRows, withinTarget ? "met" : "NOT met");

    // The window as the treasurer waits for it, against the load path of the same size.
    std::printf("\nCash-book window opening (built, loaded, shown offscreen; ms)\n");
    std::printf("%5s %9s %9s %9s %12s\n", "years", "load", "first", "later", "later/load");
    bool windowTarget = true;
    for (const Figures &f : all) {
        windowTarget = windowTarget && f.window.firstMs < 1000;
        std::printf("%5d %9.2f %9.2f %9.2f %11.2fx\n", f.years, f.load, f.window.firstMs, f.window.laterMs,
                    f.window.laterMs / f.load);
    }
    windowTarget = windowTarget && all.last().window.laterMs <= 1.5 * all.last().load;
    if (all.size() > 1) {
        const double laterGrowth = all.last().window.laterMs - all.first().window.laterMs;
        const double loadGrowth = all.last().load - all.first().load;
        windowTarget = windowTarget && laterGrowth <= std::max(loadGrowth, 0.0);
        std::printf("(later openings grow by %.2f ms from %d to %d years, the load path by %.2f ms)\n", laterGrowth,
                    all.first().years, all.last().years, loadGrowth);
    }
    std::printf("(targets: first opening < 1 s, later <= 1.5x load at the last size, later grows no more than "
                "load: %s)\n",
                windowTarget ? "met" : "NOT met");
    return 0;
}
