// Times a cash-book entry ("Lançar": the program's connection opened, the row appended, closed) on a
// synthetic church, alone and right after another program's write to the same books, before which
// the program checks the whole file as its start does. The floor is the same insert through the
// plain SQLite C API, on a copy of the books, so that its write is no other program's to the program;
// the check is also timed alone.
//
//   entry_bench [years ...] [--runs N] [--cache DIR]
#include "BenchFloor.h"
#include "PlainFloor.h"
#include "SyntheticChurch.h"

#include "cashbook/CashBookEntries.h"
#include "cashbook/CashBookIndexes.h"
#include "common/Calendar.h"
#include "common/ScriptedPlatform.h"
#include "db/AppPaths.h"
#include "db/MAlterarBD.h"
#include "db/Module1.h"
#include "db/OpeningCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <vector>

namespace {
using namespace cashbook;

struct Figures {
    int years;
    double floor, alone, afterAnother, check; // medians, ms
    double aloneRatio, afterRatio;            // medians of the ratios within each run: to the floor, to alone
};

EntryRow entryOf(const QDate &day)
{
    return {day, QStringLiteral("ENERGIA"), QStringLiteral("CONTA DE LUZ"), Money::fromCentavos(12345),
            QStringLiteral("D"), QStringLiteral("DESPESAS"), QStringLiteral("CAUSAS LOCAIS"), EntryTexts::Cash};
}

// The row as the program's insert binds it.
PlainRead floorOf(const EntryRow &row)
{
    return {QStringLiteral("INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, subconta, "
                           "Classificacao, origem, registro) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)"),
            {row.data, QString::number(row.data.year()), NomeMes(row.data.month()), row.conta, row.historico,
             row.valor.toText(), row.tipo, row.subconta, row.classificacao, row.origem}};
}

double timedEntry(const EntryRow &row)
{
    QElapsedTimer timer;
    timer.start();
    ConnectDB();
    appendEntry(GlobalConnection(), row);
    FechaDB();
    return msSince(timer);
}

bool runOne(int years, int runs, const QString &cache, Figures &f)
{
    QTemporaryDir folder;
    AppPaths::setProgramFolder(folder.path());
    QDir(folder.path()).mkpath(QString::fromLatin1(AppPaths::BackupFolderName));
    std::fprintf(stderr, "generating %d year(s)...\n", years);
    const SyntheticChurch church = generateSyntheticChurch(AppPaths::databasePath(), years, 2025, cache);
    const QString path = AppPaths::databasePath();
    // The books as the program leaves them after its sessions, and checked by this run's start.
    ConnectDB();
    if (!GlobalConnection().isOpen())
        return false;
    ensureCashBookIndexes(GlobalConnection());
    FechaDB();
    AlterarBD();
    const QString floorCopy = QDir(folder.path()).filePath(QStringLiteral("floor.mdb"));
    if (!QFile::copy(path, floorCopy))
        return false;

    Connection another; // another copy of the program on the same books
    another.open(path);
    const EntryRow row = entryOf(church.lastDay);
    const PlainRead floorRow = floorOf(row);
    std::vector<double> floors, alones, afters, checks, aloneRatios, afterRatios;
    for (int run = 0; run <= runs; ++run) {
        const double floorMs = timedPlainWrite(floorCopy, floorRow);
        const double aloneMs = timedEntry(row);
        // Past the tick of the file's clock, so that the other's write shows in the file's times.
        QThread::msleep(20);
        another.execute(QStringLiteral("INSERT INTO TBAcessos (Dia, Quem) VALUES (?, 'OUTRO PROGRAMA')"),
                        {church.lastDay});
        const double afterMs = timedEntry(row);
        QElapsedTimer timer;
        timer.start();
        if (failsCheckWhileOpen(path))
            return false;
        const double checkMs = msSince(timer);
        if (run == 0)
            continue; // warm-up
        floors.push_back(floorMs);
        alones.push_back(aloneMs);
        afters.push_back(afterMs);
        checks.push_back(checkMs);
        aloneRatios.push_back(aloneMs / floorMs);
        afterRatios.push_back(afterMs / aloneMs);
    }
    another.close();
    f = {years, median(floors), median(alones), median(afters), median(checks), median(aloneRatios),
         median(afterRatios)};
    closeBooksAtEnd();
    AppPaths::setProgramFolder(QString());
    return true;
}
}

int main(int argc, char **argv)
{
    runOffscreenQuietly();
    QCoreApplication app(argc, argv);
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    const BenchOptions options = parseBenchOptions(app.arguments(), {10}, 15);

    const auto all = figuresOfEachSize<Figures>(options, scripted, "the books could not be written", runOne);
    if (!all)
        return 1;

    std::printf("Cash-book entry, median of %d runs (ms); floor = the same insert through the plain SQLite C API; "
                "after = the entry right after another program's write, checked first; check = that check alone\n",
                options.runs);
    std::printf("%5s %8s %8s %7s | %8s %9s | %8s\n", "years", "floor", "alone", "ratio", "after", "/alone", "check");
    for (const Figures &f : *all)
        std::printf("%5d %8.2f %8.2f %6.2fx | %8.2f %8.2fx | %8.2f\n", f.years, f.floor, f.alone, f.aloneRatio,
                    f.afterAnother, f.afterRatio, f.check);
    return 0;
}
