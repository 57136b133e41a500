#include "cashbook/PayrollWindows.h"

#include "payroll/UsrCongruas.h"
#include "payroll/USRFAP.h"
#include "payroll/UsrAdiantamentos.h"

QDialog *createPayrollWindow(PayrollWindow window, QWidget *parent)
{
    // Each payroll window is returned here once it is built.
    switch (window) {
    case PayrollWindow::Congruas:
        return new UsrCongruas(parent);
    case PayrollWindow::Salarios:
        break;
    case PayrollWindow::Adiantamentos:
        return makeUsrAdiantamentos(parent);
    case PayrollWindow::FAP:
        return makeUSRFAP(parent);
    }
    return nullptr;
}
