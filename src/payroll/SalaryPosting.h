#pragma once
// "Lançar" of the salary window: the checks, in the order the treasurer meets them, and the rows one
// salary payment posts: a cash-book payment per earning on the employee's own accounts, the withheld
// tithe on the tithe account of the employee's congregation, and two cash-book receipts that bring
// the other deductions back. No payment record is kept and the rows carry no payment link: they are
// ordinary rows of the cash book and the tithes. The 8% FGTS figure is shown, never posted.
#include "payroll/PayrollRows.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

class Connection;

namespace payroll {

namespace SalaryMessages {
inline const QString NoName = QStringLiteral("Você deve definir o nome do Funcionário.");
inline const QString NoOrigin = QStringLiteral("Você deve definir se o pagamento foi em dinheiro ou pelo banco.");
inline const QString Posted = QStringLiteral("Lançamento efetuado com sucesso.");
QString unknownEmployee(const QString &funcionario);
} // namespace SalaryMessages

// The salary's accounts (the employee's own, as the employees register names them), classes and
// categories.
const PayrollScheme &salaryScheme();
// The window's labels and tips of its amount boxes and figures, and the captions its notices name.
const AmountFormTexts &salaryFormTexts();
const BoxCaptions &salaryCaptions();

// The employees' names for the name box, in alphabetical order (a name registered twice is listed
// twice, a row without a name gives an empty entry).
QStringList employeeNames(Connection &db);

// The employee of that name (names compared as the register compares them; the last in stored order
// when several bear it) with the register's spelling and congregation; none when nobody bears it.
struct RegisteredEmployee {
    QString Funcionario;
    QString Local;
};
std::optional<RegisteredEmployee> employeeNamed(Connection &db, const QString &funcionario);

// What the window holds when "Lançar" is pressed.
struct SalaryForm {
    PaymentTexts texts;
    QDate data;
    QString origem;      // "BANCO", "DINHEIRO", or empty when neither is chosen
    QString funcionario; // the name box's text, as typed or picked
};

enum class SalaryFocus { None, Name, Box, Date };

// A check that failed: the critical notice, and where the treasurer mends it.
struct SalaryRefusal {
    QString message;
    SalaryFocus focus = SalaryFocus::None;
    Box box = Box::Congruas; // with SalaryFocus::Box
};

// A payment ready to be written.
struct SalaryPayment {
    PaymentAmounts amounts;
    PaymentPosting posting; // no payment link
};

// Every check before anything is written: every box an amount (the first that is not is named);
// something to pay; a name; cash or bank; a registered employee, whose congregation names the
// classes and the tithe account; a day from the opening date on, refused as the cash book refuses it.
std::variant<SalaryRefusal, SalaryPayment> prepareSalary(Connection &db, const SalaryForm &form);

// Appends the payment's rows in the caller's transaction.
void postSalary(Connection &db, const SalaryPayment &payment);

} // namespace payroll
