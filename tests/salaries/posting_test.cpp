#include "SalariesFixture.h"

#include "cashbook/CashBookEntries.h"
#include "payroll/SalaryPosting.h"

namespace {

using payroll::Box;

struct GoldenCase {
    const char *name;
    QList<QPair<Box, QString>> amounts;
    QDate data;
    QString origem;
    QString funcionario;
    QStringList caixa;   // cashRows()
    QStringList dizimos; // titheRows()
};
// Named in the test list by its case, so that the list is the same at every run.
void PrintTo(const GoldenCase &c, std::ostream *os)
{
    *os << c.name;
}


class SalaryPostingTest : public SalariesTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(SalaryPostingTest, PostsTheRowsOfThePayment)
{
    addEmployee("MARIA SOUZA", "SEDE");
    addEmployee("JOSÉ LIMA", "ÁGUA VIVA");
    const GoldenCase &c = GetParam();
    payroll::SalaryForm form;
    for (QString &t : form.texts)
        t = "0,00";
    for (const auto &[box, text] : c.amounts)
        form.texts[int(box)] = text;
    form.data = c.data;
    form.origem = c.origem;
    form.funcionario = c.funcionario;

    const auto prepared = payroll::prepareSalary(db(), form);
    ASSERT_TRUE(std::holds_alternative<payroll::SalaryPayment>(prepared))
        << std::get<payroll::SalaryRefusal>(prepared).message.toStdString();
    payroll::postSalary(db(), std::get<payroll::SalaryPayment>(prepared));

    EXPECT_EQ(cashRows(), c.caixa);
    EXPECT_EQ(titheRows(), c.dizimos);
}

INSTANTIATE_TEST_SUITE_P(
    Payments, SalaryPostingTest,
    ::testing::Values(
        // A salary with INSS and a tithe withheld, in cash: the payment, the tithe and one receipt.
        GoldenCase{"SalaryInssTithe",
                   {{Box::Congruas, "2.000,00"}, {Box::Inss, "180,00"}, {Box::Dizimos, "200,00"}},
                   QDate(2024, 8, 10),
                   "DINHEIRO",
                   "MARIA SOUZA",
                   {"2024-08-10|2024|AGOSTO|SALÁRIOS MARIA SOUZA|SALÁRIOS MARIA SOUZA|2.000,00|D|SALÁRIOS SEDE||DINHEIRO|",
                    "2024-08-10|2024|AGOSTO|RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE MARIA SOUZA|"
                    "RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE MARIA SOUZA|180,00|C|OUTRAS RECEITAS|"
                    "RECUPERAÇÃO DE DESPESAS|DINHEIRO|"},
                   {"2024-08-10|MARIA SOUZA|SEDE|RECEITAS DIZIMÁVEIS SEDE|DIZIMOS SEDE|200,00|2024|AGOSTO|D|1|"
                    "DIZIMOS|DINHEIRO|"}},
        // Every box, from the bank, for an employee of a congregation: the rows in their order, the advance
        // on the employee's advance account with its own history and class, the thirteenth on the account
        // with two blanks, and each receipt holding the sum of its group.
        GoldenCase{"EveryBox",
                   {{Box::Congruas, "1.500,00"},
                    {Box::Antecipacao, "300,00"},
                    {Box::Combustivel, "120,00"},
                    {Box::DiaPastor, "1.500,00"},
                    {Box::Agua, "80,50"},
                    {Box::Adicional, "500,00"},
                    {Box::Moradia, "400,00"},
                    {Box::OutrasReceitas, "10,00"},
                    {Box::Adiantamentos, "300,00"},
                    {Box::Saude, "150,00"},
                    {Box::Participacao, "25,00"},
                    {Box::Imposto, "90,10"},
                    {Box::Inss, "165,00"},
                    {Box::Dizimos, "441,00"},
                    {Box::Emprestimos, "100,00"},
                    {Box::Outros, "5,00"},
                    {Box::Fap, "120,00"}},
                   QDate(2025, 12, 20),
                   "BANCO",
                   "JOSÉ LIMA",
                   {"2025-12-20|2025|DEZEMBRO|SALÁRIOS JOSÉ LIMA|SALÁRIOS JOSÉ LIMA|1.500,00|D|SALÁRIOS ÁGUA VIVA||BANCO|",
                    "2025-12-20|2025|DEZEMBRO|ADIANTAMENTO SALARIAL JOSÉ LIMA|ANTECIPAÇÃO SALÁRIO JOSÉ LIMA|300,00|D|"
                    "OUTRAS DESPESAS ÁGUA VIVA||BANCO|",
                    "2025-12-20|2025|DEZEMBRO|AUXÍLIO COMBUSTÍVEL JOSÉ LIMA|AUXÍLIO COMBUSTÍVEL JOSÉ LIMA|120,00|D|"
                    "SALÁRIOS ÁGUA VIVA||BANCO|",
                    "2025-12-20|2025|DEZEMBRO|13º SALÁRIO  JOSÉ LIMA|13º SALÁRIO  JOSÉ LIMA|1.500,00|D|"
                    "SALÁRIOS ÁGUA VIVA||BANCO|",
                    "2025-12-20|2025|DEZEMBRO|ÁGUA/LUZ/TELEFONE JOSÉ LIMA|ÁGUA/LUZ/TELEFONE JOSÉ LIMA|80,50|D|"
                    "SALÁRIOS ÁGUA VIVA||BANCO|",
                    "2025-12-20|2025|DEZEMBRO|ADICIONAL FÉRIAS JOSÉ LIMA|ADICIONAL FÉRIAS JOSÉ LIMA|500,00|D|"
                    "SALÁRIOS ÁGUA VIVA||BANCO|",
                    "2025-12-20|2025|DEZEMBRO|AUXÍLIO MORADIA JOSÉ LIMA|AUXÍLIO MORADIA JOSÉ LIMA|400,00|D|"
                    "SALÁRIOS ÁGUA VIVA||BANCO|",
                    "2025-12-20|2025|DEZEMBRO|OUTRAS VERBAS JOSÉ LIMA|OUTRAS VERBAS JOSÉ LIMA|10,00|D|"
                    "SALÁRIOS ÁGUA VIVA||BANCO|",
                    "2025-12-20|2025|DEZEMBRO|RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE JOSÉ LIMA|"
                    "RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE JOSÉ LIMA|430,10|C|OUTRAS RECEITAS|"
                    "RECUPERAÇÃO DE DESPESAS|BANCO|",
                    "2025-12-20|2025|DEZEMBRO|RECUPERAÇÃO DE DESPESAS JOSÉ LIMA|RECUPERAÇÃO DE DESPESAS JOSÉ LIMA|"
                    "405,00|C|OUTRAS RECEITAS|RECUPERAÇÃO DE DESPESAS|BANCO|"},
                   {"2025-12-20|JOSÉ LIMA|ÁGUA VIVA|RECEITAS DIZIMÁVEIS ÁGUA VIVA|DIZIMOS ÁGUA VIVA|441,00|2025|"
                    "DEZEMBRO|D|1|DIZIMOS|BANCO|"}},
        // 0,01 makes no row of its own but counts in its receipt's sum; typed texts are stored normalised;
        // the name is stored as the register spells it.
        GoldenCase{"CentavoAndTypedForms",
                   {{Box::Congruas, "0,01"},
                    {Box::Combustivel, "0,02"},
                    {Box::Saude, "0,01"},
                    {Box::Inss, "100"},
                    {Box::Outros, "0,01"},
                    {Box::Moradia, "1234,5"}},
                   QDate(2024, 2, 29),
                   "DINHEIRO",
                   "maria souza",
                   {"2024-02-29|2024|FEVEREIRO|AUXÍLIO COMBUSTÍVEL MARIA SOUZA|AUXÍLIO COMBUSTÍVEL MARIA SOUZA|0,02|D|"
                    "SALÁRIOS SEDE||DINHEIRO|",
                    "2024-02-29|2024|FEVEREIRO|AUXÍLIO MORADIA MARIA SOUZA|AUXÍLIO MORADIA MARIA SOUZA|1.234,50|D|"
                    "SALÁRIOS SEDE||DINHEIRO|",
                    "2024-02-29|2024|FEVEREIRO|RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE MARIA SOUZA|"
                    "RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE MARIA SOUZA|100,01|C|OUTRAS RECEITAS|"
                    "RECUPERAÇÃO DE DESPESAS|DINHEIRO|"},
                   {}},
        // Earnings equal to the deductions: the net is nothing, but every row is posted.
        GoldenCase{"NetOfNothing",
                   {{Box::Congruas, "500,00"}, {Box::Emprestimos, "500,00"}},
                   QDate(2024, 1, 31),
                   "BANCO",
                   "MARIA SOUZA",
                   {"2024-01-31|2024|JANEIRO|SALÁRIOS MARIA SOUZA|SALÁRIOS MARIA SOUZA|500,00|D|SALÁRIOS SEDE||BANCO|",
                    "2024-01-31|2024|JANEIRO|RECUPERAÇÃO DE DESPESAS MARIA SOUZA|RECUPERAÇÃO DE DESPESAS MARIA SOUZA|"
                    "500,00|C|OUTRAS RECEITAS|RECUPERAÇÃO DE DESPESAS|BANCO|"},
                   {}}),
    [](const auto &info) { return std::string(info.param.name); });

// Before the opening date a salary would sit outside every balance: refused as the cash book refuses it.
TEST_F(SalariesTest, ADayBeforeTheOpeningIsRefusedAsTheCashBookRefusesIt)
{
    addEmployee("MARIA SOUZA", "SEDE");
    payroll::SalaryForm form;
    for (QString &t : form.texts)
        t = "0,00";
    form.texts[int(Box::Congruas)] = "1.000,00";
    form.origem = "BANCO";
    form.funcionario = "MARIA SOUZA";
    form.data = QDate(2023, 12, 31);
    const auto early = payroll::prepareSalary(db(), form);
    ASSERT_TRUE(std::holds_alternative<payroll::SalaryRefusal>(early));
    EXPECT_EQ(std::get<payroll::SalaryRefusal>(early).message, cashbook::EntryMessages::BeforeOpening.arg("01/01/2024"));
    EXPECT_EQ(std::get<payroll::SalaryRefusal>(early).focus, payroll::SalaryFocus::Date);
    form.data = QDate(2024, 1, 1);
    EXPECT_TRUE(std::holds_alternative<payroll::SalaryPayment>(payroll::prepareSalary(db(), form)));
}

// Two employees of the same name: the congregation of the last registered is the one posted, and a
// name nobody bears is refused rather than posted under an earlier employee's congregation.
TEST_F(SalariesTest, TheCongregationIsLookedUpAtEveryPosting)
{
    addEmployee("ANA", "SEDE");
    addEmployee("ANA", "MONTE SIÃO");
    addEmployee(QVariant(), "SEDE");
    const auto ana = payroll::employeeNamed(db(), "ANA");
    ASSERT_TRUE(ana);
    EXPECT_EQ(ana->Local, "MONTE SIÃO");
    EXPECT_FALSE(payroll::employeeNamed(db(), "ANA "));
    EXPECT_FALSE(payroll::employeeNamed(db(), "BRUNO"));
    EXPECT_FALSE(payroll::employeeNamed(db(), ""));
}

} // namespace
