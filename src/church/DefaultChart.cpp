/*
 * Builds the default chart of a congregation from two static tables and appends its missing rows
 * to TBSubContas and TBContas. Each ClassEntry becomes a SubContaRow and each AccountEntry a
 * ContaRow, both bound to the congregation through vinculo. The function built turns each fixed
 * text into its final name: Named texts pass through ContaPessoal with the congregation, and Fixed
 * ones stay as written. cadastrocontascongregacoes reads the names already bound to the
 * congregation once, then appends only the rows whose name is not among them. carryRename uses the
 * same builders to tell which accounts of an old name came from its default chart.
 */
#include "church/DefaultChart.h"

#include "db/Module1.h"

#include <QSet>

#include <optional>

using namespace accounts;

namespace {

// Whether a name in the chart is the fixed text followed by the congregation's name, or the fixed
// text alone (the delivered classes and the one class every chart adds under the same name).
enum Naming { Named, Fixed };

// One accounting class: its fixed text, whether the congregation's name is added to it, and its
// debit or credit kind.
struct ClassEntry {
    const char *subconta;
    Naming naming;
    QString tipo;
};

// Every account's own name is the fixed text followed by the congregation's name; every account
// belongs to no person (the ContaRow default for `Pastor`).
struct AccountEntry {
    // The account's own fixed text. defaultChartAccounts always builds it in the Named form.
    const char *conta;
    const char *subconta;
    // Applies only to the class text the account points to, not to the account's own name.
    Naming subcontaNaming;
    QString tipo;
    std::optional<QString> ID; // none: no kind code
    QString Classificacao;
    // Sim for the four income accounts and Nao for every other entry.
    QString dizimos;
};

// Built on first use, so that the value sets they copy are initialised by then.
const QList<ClassEntry> &classEntries()
{
    using TipoDC::Credito, TipoDC::Debito;
    // A function-local static, built on the first call and shared by every later call. The order
    // here is the order in which rows are appended.
    static const QList<ClassEntry> table = {
        {"RECEITAS DIZIMÁVEIS ", Named, Credito},
        {"RECEITAS NÃO DIZIMÁVEIS ", Named, Credito},
        {"INVESTIMENTOS E IMOBILIZADOS", Fixed, Debito},
        {"FUNCIONÁRIOS E ENCARGOS ", Named, Debito},
        {"CONCESSIONÁRIAS ", Named, Debito},
        {"AÇÃO SOCIAL E DEPARTAMENTOS ", Named, Debito},
        {"MATERIAL DE CONSUMO ", Named, Debito},
        {"OUTRAS DESPESAS ", Named, Debito},
    };
    return table;
}

const QList<AccountEntry> &accountEntries()
{
    using namespace ClassificacaoConta;
    using TipoDC::Credito, TipoDC::Debito, FlagSimNao::Sim, FlagSimNao::Nao;
    // The empty optional that entries with no kind code copy into their ID while the static table
    // is built on the first call.
    const std::optional<QString> none;
    // Only the four income accounts carry an IdConta kind and count towards tithes. Every
    // investment and expense account has no kind code.
    static const QList<AccountEntry> table = {
        {"DIZIMOS ", "RECEITAS DIZIMÁVEIS ", Named, Credito, IdConta::Dizimo, Dizimos, Sim},
        {"OFERTAS ", "RECEITAS DIZIMÁVEIS ", Named, Credito, IdConta::Oferta, Dizimos, Sim},
        {"OFERTAS MISSIONÁRIAS ", "RECEITAS NÃO DIZIMÁVEIS ", Named, Credito, IdConta::OfertaMissionaria, NDizimos,
         Sim},
        {"OFERTAS COM FINS ESPECÍFICOS ", "RECEITAS NÃO DIZIMÁVEIS ", Named, Credito, IdConta::OfertaEspecifica,
         NDizimos, Sim},
        {"AÇÃO SOCIAL ", "AÇÃO SOCIAL", Fixed, Debito, none, AcaoSocial, Nao},
        {"CONSTRUÇÕES ", "IMOBILIZADO", Fixed, Debito, none, Patrimonio, Nao},
        {"REFORMAS TEMPLO E EDIFICAÇÕES ", "IMOBILIZADO", Fixed, Debito, none, Patrimonio, Nao},
        {"REFORMAS CASA PASTORAL ", "IMOBILIZADO", Fixed, Debito, none, Patrimonio, Nao},
        {"MÁQUINAS E EQUIPAMENTOS ", "IMOBILIZADO", Fixed, Debito, none, Patrimonio, Nao},
        {"AQUISIÇÃO IMOBILIÁRIA ", "IMOBILIZADO", Fixed, Debito, none, Patrimonio, Nao},
        {"OUTROS INVESTIMENTOS ", "IMOBILIZADO", Fixed, Debito, none, Patrimonio, Nao},
        {"MÓVEIS E UTENSÍLIOS ", "IMOBILIZADO", Fixed, Debito, none, Patrimonio, Nao},
        {"ZELADORIA ", "FUNCIONÁRIOS E ENCARGOS ", Named, Debito, none, CausasLocais, Nao},
        {"INSS ", "ENCARGOS SOCIAIS ", Named, Debito, none, CausasLocais, Nao},
        {"ENERGIA ELÉTRICA ", "CONCESSIONÁRIAS ", Named, Debito, none, CausasLocais, Nao},
        {"ÁGUA ", "CONCESSIONÁRIAS ", Named, Debito, none, CausasLocais, Nao},
        {"TELEFONE E INTERNET ", "CONCESSIONÁRIAS ", Named, Debito, none, CausasLocais, Nao},
        {"OUTRAS TAXAS ", "CONCESSIONÁRIAS ", Named, Debito, none, CausasLocais, Nao},
        {"JUNTA DIACONAL ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, Debito, none, CausasLocais, Nao},
        {"ESCOLA DOMINICAL ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, Debito, none, CausasLocais, Nao},
        {"ZOV ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, Debito, none, CausasLocais, Nao},
        {"QIX ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, Debito, none, CausasLocais, Nao},
        {"VUZ ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, Debito, none, CausasLocais, Nao},
        {"ZYR ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, Debito, none, CausasLocais, Nao},
        {"ZEB ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, Debito, none, CausasLocais, Nao},
        {"CORAL ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, Debito, none, CausasLocais, Nao},
        {"MINISTÉRIO DE CASAIS ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, Debito, none, CausasLocais, Nao},
        {"MATERIAL DE LIMPEZA ", "MATERIAL DE CONSUMO ", Named, Debito, none, CausasLocais, Nao},
        {"MANUTENÇÃO DO CULTO ", "MATERIAL DE CONSUMO ", Named, Debito, none, CausasLocais, Nao},
        {"MATERIAL DE EXPEDIENTE ", "MATERIAL DE CONSUMO ", Named, Debito, none, CausasLocais, Nao},
        {"CONSERTOS E REPAROS ", "MATERIAL DE CONSUMO ", Named, Debito, none, OutrasDespesas, Nao},
        {"DESPESAS DE CORREIO ", "MATERIAL DE CONSUMO ", Named, Debito, none, CausasLocais, Nao},
        {"OUTRAS DESPESAS DE CONSUMO ", "MATERIAL DE CONSUMO ", Named, Debito, none, OutrasDespesas, Nao},
        {"VIAGENS E REPRESENTAÇÕES ", "OUTRAS DESPESAS ", Named, Debito, none, OutrasDespesas, Nao},
        {"CURSOS ", "OUTRAS DESPESAS ", Named, Debito, none, OutrasDespesas, Nao},
        {"REUNIÕES E TRABALHOS ESPECIAIS ", "OUTRAS DESPESAS ", Named, Debito, none, OutrasDespesas, Nao},
        {"REMESSA OFERTA MISSIONÁRIA ", "MISSOES", Fixed, Debito, none, Missoes, Nao},
    };
    return table;
}

// Fixed text is returned as written whatever the congregation, for example "INVESTIMENTOS E
// IMOBILIZADOS". Named text such as "DIZIMOS " goes to ContaPessoal together with the
// congregation.
QString built(const char *fixedText, Naming naming, const QString &congregation)
{
    const QString text = QString::fromUtf8(fixedText);
    return naming == Named ? ContaPessoal(text, congregation) : text;
}

// The texts of a column over the rows bound to the congregation.
QSet<QString> textsOf(const Rows &rows, const QString &column)
{
    // A set, so repeated names count once and the lookups below match exact text.
    QSet<QString> texts;
    for (const Row &row : rows)
        texts.insert(row.text(column));
    return texts;
}

} // namespace

QList<SubContaRow> defaultChartClasses(const QString &congregation)
{
    QList<SubContaRow> rows;
    for (const ClassEntry &c : classEntries()) {
        SubContaRow row;
        row.subconta = built(c.subconta, c.naming, congregation);
        row.tipo = c.tipo;
        // vinculo holds the name exactly as given, the same text that the held-name queries in
        // cadastrocontascongregacoes filter on.
        row.vinculo = congregation;
        rows.append(row);
    }
    return rows;
}

QList<ContaRow> defaultChartAccounts(const QString &congregation)
{
    QList<ContaRow> rows;
    for (const AccountEntry &a : accountEntries()) {
        ContaRow row;
        // The account name is always built Named, while the class it points to follows the entry's
        // own naming.
        row.conta = built(a.conta, Named, congregation);
        row.tipo = a.tipo;
        row.subconta = built(a.subconta, a.subcontaNaming, congregation);
        row.vinculo = congregation;
        row.dizimos = a.dizimos;
        row.Classificacao = a.Classificacao;
        // An entry with no kind code leaves ID empty.
        row.ID = a.ID;
        rows.append(row);
    }
    return rows;
}

void cadastrocontascongregacoes(const QString &congregation)
{
    // The connection is opened here but not closed. The callers close it with FechaDB after their
    // commit.
    ConnectDB();
    Connection &db = GlobalConnection();
    // Both sets are read once, before any append, so rows appended during this call are not in
    // them.
    const QSet<QString> heldClasses = textsOf(
        db.query(QStringLiteral("SELECT subconta FROM TBSubContas WHERE vinculo = ?"), {congregation}),
        QStringLiteral("subconta"));
    const QSet<QString> heldAccounts = textsOf(
        db.query(QStringLiteral("SELECT conta FROM TBContas WHERE vinculo = ?"), {congregation}),
        QStringLiteral("conta"));
    // Classes are appended before accounts, and a name already bound to the congregation is
    // skipped. A second call for the same name therefore appends nothing new.
    for (const SubContaRow &c : defaultChartClasses(congregation))
        if (!heldClasses.contains(c.subconta))
            appendSubConta(db, c);
    for (const ContaRow &a : defaultChartAccounts(congregation))
        if (!heldAccounts.contains(a.conta))
            appendConta(db, a);
}
