#include "cashbook/PayrollWindows.h"

QDialog *createPayrollWindow(PayrollWindow window, [[maybe_unused]] QWidget *parent)
{
    // Each payroll window is returned here once it is built.
    switch (window) {
    case PayrollWindow::Congruas:
    case PayrollWindow::Salarios:
    case PayrollWindow::Adiantamentos:
    case PayrollWindow::FAP:
        break;
    }
    return nullptr;
}
