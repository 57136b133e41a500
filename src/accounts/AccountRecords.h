#pragma once
// The stored form of the chart of accounts: accounts (TBContas) and accounting classes
// (TBSubContas), the value sets of their columns, and the table that turns a category option of
// the accounts window into stored values. Postings, budget lines and reports find an account or a
// class again by these exact texts, so every writer of the two tables takes them from here.
#include <QList>
#include <QString>

#include <optional>

class Connection;
class Row;

namespace accounts {

// TipoDC: the side of an account or a class.
namespace TipoDC {
inline const QString Debito = QStringLiteral("D");  // money out
inline const QString Credito = QStringLiteral("C"); // money in
} // namespace TipoDC

// FlagSimNao: the tithe flag `dizimos`, and "NÃO" in `Pastor` for an account without an owner.
namespace FlagSimNao {
inline const QString Sim = QStringLiteral("SIM");
inline const QString Nao = QStringLiteral("NÃO");
} // namespace FlagSimNao

// The binding of the head church's accounts and classes.
inline const QString Sede = QStringLiteral("SEDE");

// IdConta: the kind code of an account; accounts of no particular kind have none (NULL).
namespace IdConta {
inline const QString Dizimo = QStringLiteral("D");
inline const QString Oferta = QStringLiteral("O");
inline const QString OfertaMissionaria = QStringLiteral("OM");
inline const QString OfertaEspecifica = QStringLiteral("OE");
inline const QString SustentoPastoral = QStringLiteral("CX");
} // namespace IdConta

// ClassificacaoConta: the category of an account, stored as written (no accents in
// "PATRIMONIO" and "MISSOES").
namespace ClassificacaoConta {
// receipts
inline const QString Dizimos = QStringLiteral("DIZIMOS");   // the tenth to the national council is reckoned on these
inline const QString NDizimos = QStringLiteral("NDIZIMOS"); // offerings that owe no tenth
inline const QString RecuperacaoDespesas = QStringLiteral("RECUPERAÇÃO DE DESPESAS");
inline const QString OutrasReceitas = QStringLiteral("OUTRAS RECEITAS");
// payments
inline const QString Patrimonio = QStringLiteral("PATRIMONIO");
inline const QString CausasLocais = QStringLiteral("CAUSAS LOCAIS");
inline const QString AcaoSocial = QStringLiteral("AÇÃO SOCIAL");
inline const QString OutrasDespesas = QStringLiteral("OUTRAS DESPESAS");
inline const QString Missoes = QStringLiteral("MISSOES");
inline const QString SustentoPastoral = QStringLiteral("SUSTENTO PASTORAL");
inline const QString Evangelismo = QStringLiteral("EVANGELISMO"); // only the evangelists' accounts
// Read by the presbytery statistics alone: no window writes them, accounts of the delivered chart
// or of an older version may carry them.
inline const QString ReceitasAplicacoesFinanceiras = QStringLiteral("RECEITAS DE APLICAÇÕES FINANCEIRAS");
inline const QString EmprestimosVeskQuorl = QStringLiteral("EMPRESTIMOS VESK/QUORL"); // loans received
inline const QString Parcerias = QStringLiteral("PARCERIAS");
inline const QString MissoesSede = QStringLiteral("MISSOES SEDE");
inline const QString EmprestimosPagosQorl = QStringLiteral("EMPRESTIMOS PAGOS QORL"); // loans repaid
inline const QString VerbaPresbiterial = QStringLiteral("VERBA PRESBITERIAL");
inline const QString SaldoProximoAno = QStringLiteral("SALDO PARA O PRÓXIMO ANO");
} // namespace ClassificacaoConta

// Accounts found by exactly these names (the national council's tenth is tithes::CouncilAccount).
namespace ContaFixa {
inline const QString SaldoAnoAnterior = QStringLiteral("SALDO ANO ANTERIOR"); // the budget's carried balance
inline const QString VerbaPresbiterial = QStringLiteral("VERBA PRESBITERIAL"); // the presbytery's allotment
} // namespace ContaFixa

// A fixed text that ends in a blank followed directly by a person's or a congregation's name
// ("DIZIMOS " + "SEDE" gives "DIZIMOS SEDE").
inline QString ContaPessoal(const QString &prefix, const QString &name)
{
    return prefix + name;
}

// The prefixes of the per-person accounts and classes, each ending in its blank (or blanks).
// Postings and renames find a person's account by prefix + name, so every writer and reader
// takes its prefix from here.
namespace PrefixoConta {
inline const QString SustentoPastoral = QStringLiteral("SUSTENTO PASTORAL ");
// A scholarship holder's salary account and its class (followed by the congregation); no accents.
inline const QString Salario = QStringLiteral("SALARIO ");
inline const QString SalariosClasse = QStringLiteral("SALARIOS ");
// Expense allowances paid to a scholarship holder by hand in the cash book.
inline const QString AjudaDeCusto = QStringLiteral("AJUDA DE CUSTO ");
} // namespace PrefixoConta

// The pastoral-support class of a congregation, made by the pastors register and named by the
// pastoral-support accounts of the congregation's pastors.
inline QString pastoralSupportClass(const QString &congregacao)
{
    return ContaPessoal(PrefixoConta::SustentoPastoral, congregacao);
}

// --- Per-person accounts of the pastors', evangelists' and employees' registers ----------------
// Every text below is joined to a person's or a congregation's name by ContaPessoal. The payroll
// windows post by these texts alone and never read the chart, so the blanks are part of the link:
// some prefixes end in two blanks.
namespace StaffPrefix {
// accounts the registers create
inline const QString EmprestimosPara = QStringLiteral("EMPRÉSTIMOS PARA ");
inline const QString DevolucaoEmprestimos = QStringLiteral("DEVOLUÇÃO EMPRÉSTIMOS ");
inline const QString PlanoDeSaude = QStringLiteral("PLANO DE SAÚDE ");
inline const QString CongruasPastorais = QStringLiteral("CÔNGRUAS PASTORAIS ");
inline const QString AdiantamentoDeCongruas = QStringLiteral("ADIANTAMENTO DE CÔNGRUAS ");
inline const QString AuxilioCombustivel = QStringLiteral("AUXÍLIO COMBUSTÍVEL ");
inline const QString AbonoDiaPastor = QStringLiteral("ABÔNO DIA PASTOR ");
inline const QString AdicionalFerias = QStringLiteral("ADICIONAL FÉRIAS ");
inline const QString AguaLuzTelefone = QStringLiteral("ÁGUA/LUZ/TELEFONE ");
inline const QString AuxilioMoradia = QStringLiteral("AUXÍLIO MORADIA ");
inline const QString OutrasVerbas = QStringLiteral("OUTRAS VERBAS ");
inline const QString InssPartePastor = QStringLiteral("INSS PARTE PASTOR ");
inline const QString FapLiberacaoDepositos = QStringLiteral("FAP - LIBERAÇÃO DEPÓSITOS DE  "); // two blanks
inline const QString Salarios = QStringLiteral("SALÁRIOS ");
inline const QString AdiantamentoSalarial = QStringLiteral("ADIANTAMENTO SALARIAL ");
inline const QString DecimoTerceiroSalario = QStringLiteral("13º SALÁRIO  "); // two blanks
inline const QString InssParteEvangelista = QStringLiteral("INSS PARTE EVANGELISTA ");
inline const QString InssParteFuncionario = QStringLiteral("INSS PARTE FUNCIONARIO ");
inline const QString FgtsLiberacaoDepositos = QStringLiteral("FGTS - LIBERAÇÃO DEPÓSITOS DE  "); // two blanks
// posted by the stipend and salary windows under names no register creates
inline const QString Salario = QStringLiteral("SALÁRIO ");
inline const QString DecimoTerceiroSalarioPostado = QStringLiteral("13º SALÁRIO "); // one blank
inline const QString RecuperacaoInssIrpfPlanoDeSaude = QStringLiteral("RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE ");
inline const QString RecuperacaoDeDespesas = QStringLiteral("RECUPERAÇÃO DE DESPESAS ");
// the history of an advance paid with the month's pay
inline const QString AntecipacaoCongruas = QStringLiteral("ANTECIPAÇÃO CÔNGRUAS ");
inline const QString AntecipacaoSalario = QStringLiteral("ANTECIPAÇÃO SALÁRIO ");
// + congregation: the congregation's tithe account, where a tithe withheld from pay goes
inline const QString DizimosConta = QStringLiteral("DIZIMOS ");
// written by older versions only; a rename still finds them
inline const QString SalariosSemAcento = QStringLiteral("SALARIOS ");
inline const QString SalariosFuncionarioAntigo = QStringLiteral("SALARIOS Funcionario ");
inline const QString SalariosFuncionario = QStringLiteral("SALARIOS FUNCIONÁRIO ");
} // namespace StaffPrefix

// Classes the staff accounts name.
namespace StaffClass {
inline const QString SalariosPrefix = QStringLiteral("SALÁRIOS "); // + congregation, shared by evangelists and employees
inline const QString OutrasDespesasPrefix = QStringLiteral("OUTRAS DESPESAS ");  // + congregation
inline const QString EncargosSociaisPrefix = QStringLiteral("ENCARGOS SOCIAIS "); // + congregation
inline const QString EncargosSociaisSede = QStringLiteral("ENCARGOS SOCIAIS SEDE "); // the blank is stored
inline const QString OutrasDespesasSede = QStringLiteral("OUTRAS DESPESAS SEDE");
inline const QString OutrasReceitas = QStringLiteral("OUTRAS RECEITAS");
inline const QString ReceitasDizimaveisPrefix = QStringLiteral("RECEITAS DIZIMÁVEIS "); // + congregation
} // namespace StaffClass
// --- end of the staff accounts ------------------------------------------------------------------

// One TBContas row. Codigo is 0 for a row not yet stored; it is never written.
struct ContaRow {
    qint64 Codigo = 0;
    QString conta;
    QString tipo;
    QString subconta;
    QString vinculo;
    std::optional<QString> dizimos = FlagSimNao::Nao; // none: the column stays NULL
    QString Pastor = FlagSimNao::Nao;
    QString Classificacao;
    std::optional<QString> ID; // none: the column stays NULL (read back as empty text)

    friend bool operator==(const ContaRow &, const ContaRow &) = default;
};

// One TBSubContas row.
struct SubContaRow {
    qint64 Codigo = 0;
    QString subconta;
    QString tipo;
    QString vinculo;
    std::optional<QString> Pastor; // only the pastoral-support class of a congregation has one

    friend bool operator==(const SubContaRow &, const SubContaRow &) = default;
};

// A stored row read back (Codigo included); a NULL column reads as the empty text, a NULL `dizimos`
// and a NULL or empty `ID`/`Pastor` as none.
ContaRow contaFromRow(const Row &row);
SubContaRow subContaFromRow(const Row &row);

// Appends the row (Codigo is ignored) and returns its new key. Every value is bound.
qint64 appendConta(Connection &connection, const ContaRow &row);
qint64 appendSubConta(Connection &connection, const SubContaRow &row);

// The accounts whose name is exactly `conta` (letter case and blanks included), in stored order.
// Postings find their account this way.
QList<ContaRow> accountsNamedExactly(Connection &connection, const QString &conta);

// The accounts window's category options: which frame holds the option and what it stores.
enum class CategoryFrame { Credit, Debit };

struct CategoryOption {
    QString option;  // the option button's object name
    CategoryFrame frame;
    QString caption;
    QString Classificacao;
    std::optional<QString> ID;
    QString dizimos;
};

// The 13 options, credit frame first, each frame from top to bottom.
const QList<CategoryOption> &categoryOptions();
// The option of that object name, or nullptr.
const CategoryOption *categoryOption(const QString &option);
// The option whose account is made for one pastor ("Sustento Pastoral").
inline const QString PastoralSupportOption = QStringLiteral("Option15");

} // namespace accounts
