#pragma once
// What a module needs of the application. The application sits above every module, so it hands
// these in at start instead of the modules reaching up for it.
#include <QString>
#include <functional>

class QWidget;

struct AppServices {
    // While no opening balance exists: the cash book opened as from its own button.
    std::function<void(QWidget *parent, int &line)> openCashBookForOpeningBalance;
    // The church's record was saved under this name.
    std::function<void(const QString &churchName)> churchChanged;
};

void installAppServices(AppServices services);

// Throws AppError when the application handed in no such service.
void openCashBookForOpeningBalance(QWidget *parent, int &line);
// Nothing to tell when no main window listens (a module opened on its own).
void announceChurchChanged(const QString &churchName);
