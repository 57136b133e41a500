/*
 * Times the opening of the cash-book window on a throwaway copy of a database. The first opening
 * is timed on its own, then each run times the caller's floor and one opening in turn and keeps
 * their ratio; the medians of all three are returned. The copy lives in a QTemporaryDir that
 * removes it, and the program folder is restored.
 */
#include "CashBookWindowBench.h"
#include "BenchFloor.h"

#include "cashbook/USRLivro_Caixa.h"
#include "db/AppPaths.h"
#include "db/Module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {
double openOnce()
{
    QElapsedTimer timer;
    timer.start();
    {
        // The window is built, shown, painted and destroyed inside the timed span, so its teardown
        // counts too.
        USRLivro_Caixa window;
        window.show();
        QApplication::processEvents();
    }
    return msSince(timer);
}
} // namespace

WindowOpenings timeCashBookWindowOpenings(const QString &databasePath, int runs,
                                          const std::function<double(const QString &)> &floor)
{
    const QString previous = AppPaths::programFolder();
    QTemporaryDir folder;
    QFile::copy(databasePath, folder.filePath(QString::fromLatin1(AppPaths::DatabaseFileName)));
    AppPaths::setProgramFolder(folder.path());
    // The sign-in has opened (and checked) the file before the cash book is ever opened.
    ConnectDB();
    FechaDB();
    WindowOpenings openings;
    openings.firstMs = openOnce();
    std::vector<double> later, floors, ratios;
    for (int run = 0; run < runs; ++run) {
        floors.push_back(floor(AppPaths::databasePath()));
        later.push_back(openOnce());
        // Each ratio pairs an opening with the floor timed just before it, so its median can
        // differ from the ratio of the two medians.
        ratios.push_back(later.back() / floors.back());
    }
    openings.laterMs = median(later);
    openings.floorMs = median(floors);
    openings.laterRatio = median(ratios);
    AppPaths::setProgramFolder(previous);
    return openings;
}
