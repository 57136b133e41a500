#include "cashbook/PayrollWindows.h"

#include "payroll/UsrCongruas.h"
#include "payroll/UsrSalarios.h"

QDialog *createPayrollWindow(PayrollWindow window, QWidget *parent)
{
    // Each payroll window is returned here once it is built.
    switch (window) {
    case PayrollWindow::Congruas:
        return new UsrCongruas(parent);
    case PayrollWindow::Salarios:
        return new UsrSalarios(parent);
    case PayrollWindow::Adiantamentos:
    case PayrollWindow::FAP:
        break;
    }
    return nullptr;
}
