// Times the cash book's load path (balances up to a date, the day list, the month list) and the
// window's opening on a synthetic church of 1 and 10 years, against two floors timed in the same
// runs: the plain floor, the same reads on the program's tables through the plain SQLite C API with
// the amounts parsed in C (PlainFloor.h), and for the balance also the strict floor, the same sums
// by one query over integer centavos kept in shadow tables the program does not have.
//
//   cashbook_bench [years ...] [--runs N] [--cache DIR]
#include "BenchFloor.h"
#include "CashBookWindowBench.h"
#include "PlainFloor.h"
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

// The plain reads of each step, as the program's own queries read the rows.
PlainReads balanceFloor(const QDate &opening, const QDate &selected)
{
    PlainReads reads = {{QStringLiteral("SELECT Data FROM TBSaldoInicial ORDER BY Codigo"), {}}};
    return reads += balanceReads(opening, selected);
}

// The window's opening: the opening-balance check, the lists of accounts, years and months, the
// selected day's list and the balances up to it.
PlainReads windowFloor(const QDate &opening, const QDate &today)
{
    PlainReads reads = {
        {QStringLiteral("SELECT SaldoInicial FROM TBSaldoInicial ORDER BY Codigo"), {}},
        {QStringLiteral("SELECT conta FROM TBContas ORDER BY conta"), {}},
        {QStringLiteral("SELECT ano FROM TBAnos ORDER BY Codigo"), {}},
        {QStringLiteral("SELECT mes FROM TBMeses ORDER BY Codigo"), {}},
    };
    reads += dayListReads(today);
    return reads += balanceFloor(opening, today);
}

struct Figures {
    int years;
    qint64 entries, tithes;
    qsizetype dayRows, monthRows;
    double strictFloor, balanceFloor, dayFloor, monthFloor, loadFloor; // medians, ms
    double balance, day, month, load;                                  // medians, ms
    // Medians of the ratios within each run.
    double balanceStrictRatio, balanceRatio, dayRatio, monthRatio, loadRatio;
    WindowOpenings window; // the whole window's opening, first and later
};

bool runOne(int years, int runs, const QString &cache, Figures &f)
{
    QTemporaryDir folder;
    AppPaths::setProgramFolder(folder.path());
    std::fprintf(stderr, "generating %d year(s)...\n", years);
    const SyntheticChurch church = generateSyntheticChurch(AppPaths::databasePath(), years, 2025, cache);

    const QDate today = platform().now().date();
    f.window = timeCashBookWindowOpenings(AppPaths::databasePath(), std::max(3, runs / 3), [&](const QString &path) {
        return timedPlainReads(path, windowFloor(church.openingDate, today));
    });

    // What the cash book's first opening on this database does once.
    ConnectDB();
    ensureCashBookIndexes(GlobalConnection());
    FechaDB();

    const QDate selected = church.lastDay;
    const QDate listedDay(church.lastDay.year(), 6, 16);
    const QString month = NomeMes(listedDay.month()), year = QString::number(listedDay.year());
    const QString path = AppPaths::databasePath();

    Connection floorDb;
    floorDb.open(path);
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
    // The steps and their floors take turns in every run, so a busy machine slows them alike.
    std::vector<double> strictFloors, balanceFloors, dayFloors, monthFloors, loadFloors, balances, days, months, loads;
    std::vector<double> balanceStrictRatios, balanceRatios, dayRatios, monthRatios, loadRatios;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        floorBalances(floorDb, church.openingDate, selected);
        const double strictMs = msSince(timer);
        const double balanceFloorMs = timedPlainReads(path, balanceFloor(church.openingDate, selected));
        const double dayFloorMs = timedPlainReads(path, dayListReads(listedDay));
        const double monthFloorMs = timedPlainReads(path, monthListReads(month, year));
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
        const double loadFloorMs = balanceFloorMs + dayFloorMs + monthFloorMs, loadMs = balanceMs + dayMs + monthMs;
        strictFloors.push_back(strictMs);
        balanceFloors.push_back(balanceFloorMs);
        dayFloors.push_back(dayFloorMs);
        monthFloors.push_back(monthFloorMs);
        loadFloors.push_back(loadFloorMs);
        balances.push_back(balanceMs);
        days.push_back(dayMs);
        months.push_back(monthMs);
        loads.push_back(loadMs);
        balanceStrictRatios.push_back(balanceMs / strictMs);
        balanceRatios.push_back(balanceMs / balanceFloorMs);
        dayRatios.push_back(dayMs / dayFloorMs);
        monthRatios.push_back(monthMs / monthFloorMs);
        loadRatios.push_back(loadMs / loadFloorMs);
    }
    f.strictFloor = median(strictFloors);
    f.balanceFloor = median(balanceFloors);
    f.dayFloor = median(dayFloors);
    f.monthFloor = median(monthFloors);
    f.loadFloor = median(loadFloors);
    f.balance = median(balances);
    f.day = median(days);
    f.month = median(months);
    f.load = median(loads);
    f.balanceStrictRatio = median(balanceStrictRatios);
    f.balanceRatio = median(balanceRatios);
    f.dayRatio = median(dayRatios);
    f.monthRatio = median(monthRatios);
    f.loadRatio = median(loadRatios);
    floorDb.close();
    AppPaths::setProgramFolder(QString());
    return true;
}
}

int main(int argc, char **argv)
{
    runOffscreenQuietly();
    QApplication app(argc, argv);
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    const BenchOptions options = parseBenchOptions(app.arguments(), {1, 10}, 15);

    const auto timed = figuresOfEachSize<Figures>(options, scripted, "the cash book could not be timed", runOne);
    if (!timed)
        return 1;
    const QList<Figures> &all = *timed;

    std::printf("Cash book load path, median of %d interleaved runs (ms), each step beside its plain floor (the same "
                "reads through the plain SQLite C API, amounts parsed in C); strict = the balances by one query over "
                "integer centavos in shadow tables\n",
                options.runs);
    std::printf("%5s %8s %8s | %8s %8s %8s %7s | %8s %8s %7s | %8s %8s %7s | %8s %8s %7s\n", "years", "entries",
                "tithes", "strict", "floor", "balance", "ratio", "floor", "day", "ratio", "floor", "month", "ratio",
                "floor", "load", "ratio");
    bool withinTarget = true;
    for (const Figures &f : all) {
        withinTarget = withinTarget && f.balanceRatio <= 1.5 && f.loadRatio <= 1.5;
        std::printf("%5d %8lld %8lld | %8.2f %8.2f %8.2f %6.2fx | %8.2f %8.2f %6.2fx | %8.2f %8.2f %6.2fx | %8.2f %8.2f "
                    "%6.2fx\n",
                    f.years, (long long)f.entries, (long long)f.tithes, f.strictFloor, f.balanceFloor, f.balance,
                    f.balanceRatio, f.dayFloor, f.day, f.dayRatio, f.monthFloor, f.month, f.monthRatio, f.loadFloor,
                    f.load, f.loadRatio);
    }
    std::printf("(balance / strict floor:");
    for (const Figures &f : all)
        std::printf(" %.2fx at %d year(s)", f.balanceStrictRatio, f.years);
    std::printf("; day list: %lld rows, month list: %lld rows at the last size; targets: balance and load <= 1.5x "
                "their plain floors: %s)\n",
                (long long)all.last().dayRows, (long long)all.last().monthRows, withinTarget ? "met" : "NOT met");

    // The window as the treasurer waits for it, against the plain reads of its opening.
    std::printf("\nCash-book window opening (built, loaded, shown offscreen; ms); floor = the opening's reads "
                "(opening-balance check, the lists of accounts, years and months, the day's list, the balances) "
                "through the plain SQLite C API\n");
    std::printf("%5s %9s %9s %9s %9s\n", "years", "first", "floor", "later", "ratio");
    bool windowTarget = true;
    for (const Figures &f : all) {
        windowTarget = windowTarget && f.window.firstMs < 1000;
        std::printf("%5d %9.2f %9.2f %9.2f %8.2fx\n", f.years, f.window.firstMs, f.window.floorMs, f.window.laterMs,
                    f.window.laterRatio);
    }
    windowTarget = windowTarget && all.last().window.laterRatio <= 1.5;
    std::printf("(targets: first opening < 1 s, later <= 1.5x its floor at the last size: %s)\n",
                windowTarget ? "met" : "NOT met");
    return 0;
}
