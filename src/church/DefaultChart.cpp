#include "church/DefaultChart.h"

#include "db/Module1.h"

#include <QSet>

namespace {

// Whether a name in the chart is the fixed text followed by the congregation's name, or the fixed
// text alone (the delivered classes and the one class every chart adds under the same name).
enum Naming { Named, Fixed };

struct ClassEntry {
    const char *subconta;
    Naming naming;
    const char *tipo;
};

// Every account's own name is the fixed text followed by the congregation's name; every account
// belongs to no person ("NÃO").
struct AccountEntry {
    const char *conta;
    const char *subconta;
    Naming subcontaNaming;
    const char *tipo;
    const char *ID; // nullptr: no kind code
    const char *Classificacao;
    const char *dizimos;
};

const ClassEntry Classes[] = {
    {"RECEITAS DIZIMÁVEIS ", Named, "C"},
    {"RECEITAS NÃO DIZIMÁVEIS ", Named, "C"},
    {"INVESTIMENTOS E IMOBILIZADOS", Fixed, "D"},
    {"FUNCIONÁRIOS E ENCARGOS ", Named, "D"},
    {"CONCESSIONÁRIAS ", Named, "D"},
    {"AÇÃO SOCIAL E DEPARTAMENTOS ", Named, "D"},
    {"MATERIAL DE CONSUMO ", Named, "D"},
    {"OUTRAS DESPESAS ", Named, "D"},
};

const AccountEntry Accounts[] = {
    {"DIZIMOS ", "RECEITAS DIZIMÁVEIS ", Named, "C", "D", "DIZIMOS", "SIM"},
    {"OFERTAS ", "RECEITAS DIZIMÁVEIS ", Named, "C", "O", "DIZIMOS", "SIM"},
    {"OFERTAS MISSIONÁRIAS ", "RECEITAS NÃO DIZIMÁVEIS ", Named, "C", "OM", "NDIZIMOS", "SIM"},
    {"OFERTAS COM FINS ESPECÍFICOS ", "RECEITAS NÃO DIZIMÁVEIS ", Named, "C", "OE", "NDIZIMOS", "SIM"},
    {"AÇÃO SOCIAL ", "AÇÃO SOCIAL", Fixed, "D", nullptr, "AÇÃO SOCIAL", "NÃO"},
    {"CONSTRUÇÕES ", "IMOBILIZADO", Fixed, "D", nullptr, "PATRIMONIO", "NÃO"},
    {"REFORMAS TEMPLO E EDIFICAÇÕES ", "IMOBILIZADO", Fixed, "D", nullptr, "PATRIMONIO", "NÃO"},
    {"REFORMAS CASA PASTORAL ", "IMOBILIZADO", Fixed, "D", nullptr, "PATRIMONIO", "NÃO"},
    {"MÁQUINAS E EQUIPAMENTOS ", "IMOBILIZADO", Fixed, "D", nullptr, "PATRIMONIO", "NÃO"},
    {"AQUISIÇÃO IMOBILIÁRIA ", "IMOBILIZADO", Fixed, "D", nullptr, "PATRIMONIO", "NÃO"},
    {"OUTROS INVESTIMENTOS ", "IMOBILIZADO", Fixed, "D", nullptr, "PATRIMONIO", "NÃO"},
    {"MÓVEIS E UTENSÍLIOS ", "IMOBILIZADO", Fixed, "D", nullptr, "PATRIMONIO", "NÃO"},
    {"ZELADORIA ", "FUNCIONÁRIOS E ENCARGOS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"INSS ", "ENCARGOS SOCIAIS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"ENERGIA ELÉTRICA ", "CONCESSIONÁRIAS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"ÁGUA ", "CONCESSIONÁRIAS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"TELEFONE E INTERNET ", "CONCESSIONÁRIAS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"OUTRAS TAXAS ", "CONCESSIONÁRIAS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"JUNTA DIACONAL ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"ESCOLA DOMINICAL ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"ZOV ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"QIX ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"VUZ ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"ZYR ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"ZEB ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"CORAL ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"MINISTÉRIO DE CASAIS ", "AÇÃO SOCIAL E DEPARTAMENTOS ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"MATERIAL DE LIMPEZA ", "MATERIAL DE CONSUMO ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"MANUTENÇÃO DO CULTO ", "MATERIAL DE CONSUMO ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"MATERIAL DE EXPEDIENTE ", "MATERIAL DE CONSUMO ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"CONSERTOS E REPAROS ", "MATERIAL DE CONSUMO ", Named, "D", nullptr, "OUTRAS DESPESAS", "NÃO"},
    {"DESPESAS DE CORREIO ", "MATERIAL DE CONSUMO ", Named, "D", nullptr, "CAUSAS LOCAIS", "NÃO"},
    {"OUTRAS DESPESAS DE CONSUMO ", "MATERIAL DE CONSUMO ", Named, "D", nullptr, "OUTRAS DESPESAS", "NÃO"},
    {"VIAGENS E REPRESENTAÇÕES ", "OUTRAS DESPESAS ", Named, "D", nullptr, "OUTRAS DESPESAS", "NÃO"},
    {"CURSOS ", "OUTRAS DESPESAS ", Named, "D", nullptr, "OUTRAS DESPESAS", "NÃO"},
    {"REUNIÕES E TRABALHOS ESPECIAIS ", "OUTRAS DESPESAS ", Named, "D", nullptr, "OUTRAS DESPESAS", "NÃO"},
    {"REMESSA OFERTA MISSIONÁRIA ", "MISSOES", Fixed, "D", nullptr, "MISSOES", "NÃO"},
};

QString built(const char *fixedText, Naming naming, const QString &congregation)
{
    const QString text = QString::fromUtf8(fixedText);
    return naming == Named ? text + congregation : text;
}

// The texts of a column over the rows bound to the congregation.
QSet<QString> textsOf(const Rows &rows, const QString &column)
{
    QSet<QString> texts;
    for (const Row &row : rows)
        texts.insert(row.text(column));
    return texts;
}

} // namespace

QList<DefaultClassRow> defaultChartClasses(const QString &congregation)
{
    QList<DefaultClassRow> rows;
    for (const ClassEntry &c : Classes)
        rows.append({built(c.subconta, c.naming, congregation), QString::fromUtf8(c.tipo), congregation});
    return rows;
}

QList<DefaultAccountRow> defaultChartAccounts(const QString &congregation)
{
    QList<DefaultAccountRow> rows;
    for (const AccountEntry &a : Accounts)
        rows.append({built(a.conta, Named, congregation), built(a.subconta, a.subcontaNaming, congregation),
                     QString::fromUtf8(a.tipo), congregation, a.ID ? QVariant(QString::fromUtf8(a.ID)) : QVariant(),
                     QString::fromUtf8(a.Classificacao), QString::fromUtf8(a.dizimos), QStringLiteral("NÃO")});
    return rows;
}

void cadastrocontascongregacoes(const QString &congregation)
{
    ConnectDB();
    Connection &db = GlobalConnection();
    const QSet<QString> classes = textsOf(
        db.query(QStringLiteral("SELECT subconta FROM TBSubContas WHERE vinculo = ?"), {congregation}),
        QStringLiteral("subconta"));
    const QSet<QString> accounts = textsOf(
        db.query(QStringLiteral("SELECT conta FROM TBContas WHERE vinculo = ?"), {congregation}), QStringLiteral("conta"));
    for (const DefaultClassRow &c : defaultChartClasses(congregation)) {
        if (classes.contains(c.subconta))
            continue;
        db.execute(QStringLiteral("INSERT INTO TBSubContas (subconta, tipo, vinculo) VALUES (?, ?, ?)"),
                   {c.subconta, c.tipo, c.vinculo});
    }
    for (const DefaultAccountRow &a : defaultChartAccounts(congregation)) {
        if (accounts.contains(a.conta))
            continue;
        db.execute(QStringLiteral("INSERT INTO TBContas (conta, subconta, tipo, vinculo, ID, Classificacao, dizimos, "
                                  "Pastor) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {a.conta, a.subconta, a.tipo, a.vinculo, a.ID, a.Classificacao, a.dizimos, a.Pastor});
    }
}
