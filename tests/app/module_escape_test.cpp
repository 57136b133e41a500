// Every module window closes only by its own buttons and the title bar: Escape, wherever the focus
// stands, loses nothing of what was typed.
#include "common/ModuleTable.h"
#include "app/ModuleWindows.h"
#include "support/DesktopKeys.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include <memory>

namespace {
class ModuleEscapeTest : public DatabaseTest {};

TEST_F(ModuleEscapeTest, EscapeNeverClosesAModuleWindow)
{
    exec("INSERT INTO TBIgreja (igreja) VALUES ('IGREJA CENTRAL')");
    exec("UPDATE TBSaldoInicial SET SaldoInicial = '1,00', SaldoDinheiro = '1,00', SaldoBanco = '0,00', "
         "Data = '2024-01-01'");
    int windows = 0;
    for (const ModuleEntry &entry : moduleTable()) {
        std::unique_ptr<QDialog> window(createModuleWindow(entry.button, nullptr));
        if (!window)
            continue;
        ++windows;
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << entry.button.toStdString();
        // On a box, where a dialog would take Escape as its cancel, and on the window itself.
        if (auto *box = window->findChild<QLineEdit *>(); box && box->isVisible())
            box->setFocus();
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        desktopKey(focus, Qt::Key_Escape);
        desktopKey(window.get(), Qt::Key_Escape);
        QTest::qWait(150); // a button that carries the key clicks once its press has shown
        EXPECT_TRUE(window->isVisible()) << entry.button.toStdString();
    }
    EXPECT_GE(windows, 7);
}
} // namespace
