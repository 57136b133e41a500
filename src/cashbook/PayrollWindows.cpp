#include "cashbook/PayrollWindows.h"

#include "payroll/UsrCongruas.h"

QDialog *createPayrollWindow(PayrollWindow window, QWidget *parent)
{
    // Each payroll window is returned here once it is built.
    switch (window) {
    case PayrollWindow::Congruas:
        return new UsrCongruas(parent);
    case PayrollWindow::Salarios:
    case PayrollWindow::Adiantamentos:
    case PayrollWindow::FAP:
        break;
    }
    return nullptr;
}
