/*
 * Supplies the salary window's scheme, texts and captions, each built once as a function-local
 * static, along with the employee lookups. prepareSalary turns the window's form into a
 * SalaryPayment or into the first refusal. It only reads the database. postSalary then writes the
 * payment through appendPaymentRows. The posting gets an empty link, so its rows cannot later be
 * found by deletePaymentRows.
 */
#include "payroll/SalaryPosting.h"

#include "accounts/AccountRecords.h"
#include "cashbook/CashBookEntries.h"
#include "db/Connection.h"
#include "payroll/StipendPayments.h"
#include "common/WindowWidgets.h"

namespace payroll {

namespace SalaryMessages {
QString unknownEmployee(const QString &funcionario)
{
    return QStringLiteral("O Funcionário \"%1\" não está cadastrado.\r\nSelecione o Funcionário na lista.")
        .arg(funcionario);
}
} // namespace SalaryMessages

const PayrollScheme &salaryScheme()
{
    using namespace accounts;
    // The fields follow PayrollScheme's order. The earnings and the advance have no category, and
    // both receipts are classed as expense recoveries.
    static const PayrollScheme scheme{
        {StaffPrefix::Salarios, StaffPrefix::AdiantamentoSalarial, StaffPrefix::AuxilioCombustivel,
         StaffPrefix::DecimoTerceiroSalario, StaffPrefix::AguaLuzTelefone, StaffPrefix::AdicionalFerias,
         StaffPrefix::AuxilioMoradia, StaffPrefix::OutrasVerbas},
        StaffClass::SalariosPrefix,
        QString(),
        StaffPrefix::AntecipacaoSalario,
        StaffClass::OutrasDespesasPrefix,
        QString(),
        ClassificacaoConta::RecuperacaoDespesas,
        ClassificacaoConta::RecuperacaoDespesas,
    };
    return scheme;
}

const AmountFormTexts &salaryFormTexts()
{
    static const AmountFormTexts texts = payrollFormTexts({
        {Box::Congruas, {QStringLiteral("Salário.............................."), QStringLiteral("Salário")}},
        {Box::Antecipacao,
         {QStringLiteral("Adiantamento de Salário......."), QStringLiteral("Adiantamento de Salário")}},
        {Box::DiaPastor,
         {QStringLiteral("Décimo Teceiro Salário........."), QStringLiteral("Décimo Teceiro Salário")}},
        {Box::Fap, {QStringLiteral("FGTS.................................."), QStringLiteral("FGTS")}},
    });
    return texts;
}

const BoxCaptions &salaryCaptions()
{
    // The captions come from the form texts, so notices name each box as the window labels it.
    static const BoxCaptions captions = captionsOf(salaryFormTexts());
    return captions;
}

QStringList employeeNames(Connection &db)
{
    // Sorted by name, then by key among equal names, so duplicates stay in stored order.
    return columnTexts(db.query(QStringLiteral("SELECT Funcionario FROM TBFuncionarios ORDER BY Funcionario, Codigo")),
                       QStringLiteral("Funcionario"));
}

std::optional<RegisteredEmployee> employeeNamed(Connection &db, const QString &funcionario)
{
    // When several rows share the name, the last in key order is used. Its own spelling and Local
    // replace the typed text.
    const Rows found = db.query(
        QStringLiteral("SELECT Funcionario, Local FROM TBFuncionarios WHERE Funcionario = ? ORDER BY Codigo"),
        {funcionario});
    if (found.isEmpty())
        return std::nullopt;
    return RegisteredEmployee{found.last().text(QStringLiteral("Funcionario")), found.last().text(QStringLiteral("Local"))};
}

std::variant<SalaryRefusal, SalaryPayment> prepareSalary(Connection &db, const SalaryForm &form)
{
    // The checks run in the treasurer's order: amounts, something to pay, name, origin,
    // registration, day. Each refusal says where to put the focus.
    const auto read = readPayment(form.texts, salaryCaptions());
    if (const auto *refused = std::get_if<AmountRefusal>(&read))
        return SalaryRefusal{refused->message, SalaryFocus::Box, refused->box};
    const PaymentAmounts &amounts = std::get<PaymentAmounts>(read);
    // The stipend window's notice: a payment of nothing is never posted, nor dropped in silence.
    if (amounts.allZero())
        return SalaryRefusal{StipendMessages::NothingToPay, SalaryFocus::Box, Box::Congruas};
    if (form.funcionario.isEmpty())
        return SalaryRefusal{SalaryMessages::NoName, SalaryFocus::Name};
    if (form.origem.isEmpty())
        return SalaryRefusal{SalaryMessages::NoOrigin};
    const std::optional<RegisteredEmployee> employee = employeeNamed(db, form.funcionario);
    if (!employee)
        return SalaryRefusal{SalaryMessages::unknownEmployee(form.funcionario), SalaryFocus::Name};
    // The day is refused with the cash book's own message when it falls before the opening date.
    if (const auto early = cashbook::beforeOpeningRefusal(db, form.data))
        return SalaryRefusal{early->message, SalaryFocus::Date};
    // Posting uses the register's spelling and congregation, with an empty link.
    return SalaryPayment{amounts, {form.data, form.origem, employee->Funcionario, employee->Local, QString()}};
}

void postSalary(Connection &db, const SalaryPayment &payment)
{
    appendPaymentRows(db, salaryScheme(), payment.amounts, payment.posting);
}

} // namespace payroll
