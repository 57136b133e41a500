// Every module window fits the smallest screen the program is made for, with a taskbar, and its
// controls fit inside it.
#include "common/ModuleTable.h"
#include "app/ModuleWindows.h"
#include "common/WindowWidgets.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>

#include <memory>

namespace {
class ModuleWindowsFitTest : public DatabaseTest {};

TEST_F(ModuleWindowsFitTest, EveryModuleWindowFitsTheSmallestScreenAndHoldsItsControls)
{
    exec("INSERT INTO TBIgreja (igreja) VALUES ('IGREJA CENTRAL')");
    exec("UPDATE TBSaldoInicial SET SaldoInicial = '1,00', SaldoDinheiro = '1,00', SaldoBanco = '0,00', "
         "Data = '2024-01-01'");
    // 1366x768 less a 40-pixel taskbar holds the window with its title bar and borders.
    EXPECT_EQ(LargestWindowArea + QSize(2 * WindowBorder, TitleBarHeight + 2 * WindowBorder), QSize(1366, 728));
    int windows = 0;
    for (const ModuleEntry &entry : moduleTable()) {
        std::unique_ptr<QDialog> window(createModuleWindow(entry.button, nullptr));
        if (!window)
            continue;
        SCOPED_TRACE(entry.button.toStdString());
        ++windows;
        window->show();
        QApplication::processEvents();
        EXPECT_LE(window->width(), LargestWindowArea.width());
        EXPECT_LE(window->height(), LargestWindowArea.height());
        ASSERT_NE(window->layout(), nullptr);
        const QSize least = window->layout()->minimumSize();
        EXPECT_LE(least.width(), window->width());
        EXPECT_LE(least.height(), window->height());
    }
    EXPECT_GE(windows, 14);
}
} // namespace
