#include "CashBookWindowBench.h"

#include "cashbook/USRLivro_Caixa.h"
#include "db/AppPaths.h"
#include "db/Module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {
double openOnce()
{
    QElapsedTimer timer;
    timer.start();
    {
        USRLivro_Caixa window;
        window.show();
        QApplication::processEvents();
    }
    return double(timer.nsecsElapsed()) / 1e6;
}
} // namespace

WindowOpenings timeCashBookWindowOpenings(const QString &databasePath, int runs)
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
    std::vector<double> later;
    for (int run = 0; run < runs; ++run)
        later.push_back(openOnce());
    std::sort(later.begin(), later.end());
    openings.laterMs = later[later.size() / 2];
    AppPaths::setProgramFolder(previous);
    return openings;
}
