/*
 * Maps each payroll choice to a newly made window with the caller's parent. Two windows are
 * constructed directly and two come from their make functions. Null is returned only for a value
 * outside the enum.
 */
#include "cashbook/PayrollWindows.h"

#include "payroll/USRFAP.h"
#include "payroll/UsrAdiantamentos.h"
#include "payroll/UsrCongruas.h"
#include "payroll/UsrSalarios.h"

QDialog *createPayrollWindow(PayrollWindow window, QWidget *parent)
{
    switch (window) {
    case PayrollWindow::Congruas:
        return new UsrCongruas(parent);
    case PayrollWindow::Salarios:
        return new UsrSalarios(parent);
    case PayrollWindow::Adiantamentos:
        return makeUsrAdiantamentos(parent);
    case PayrollWindow::FAP:
        return makeUSRFAP(parent);
    }
    return nullptr;
}
