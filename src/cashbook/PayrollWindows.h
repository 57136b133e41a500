#pragma once
// The payroll windows the cash book opens: the stipend and salary windows from its main panel, the
// advances and pastoral fund windows from its side panel.
class QDialog;
class QWidget;

enum class PayrollWindow {
    Congruas,      // "Côngruas Pastorais" (UsrCongruas)
    Salarios,      // "Salários" (UsrSalarios)
    Adiantamentos, // "Adiantamentos a terceiros" (UsrAdiantamentos)
    FAP,           // "Controle de FAP" (USRFAP)
};

// The window made anew for the cash book. The stipend and salary windows have a date box "DTPData" and a year box "CBAno",
// which the cash book sets before showing them; the cash book runs its own closing steps (the
// refresh, the cleared fields, the cash/bank choice shown again) once the window has closed.
QDialog *createPayrollWindow(PayrollWindow window, QWidget *parent);
