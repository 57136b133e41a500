#include "registers/StaffAccounts.h"

#include "db/Connection.h"

namespace registers {

using namespace accounts;

namespace {

// A class named either by a fixed text or by a prefix followed by the congregation.
struct ClassName {
    QString text;
    bool withCongregation;
};

// Every account is flagged as no tithe account, the loan too: the cash book offers only such accounts,
// and a loan is booked there by hand.
struct AccountTemplate {
    QString prefix;
    ClassName subconta;
    QString tipo;
    bool boundToSede; // else bound to the person's congregation
    bool ownedByPerson;
    QString Classificacao;
};

const QList<AccountTemplate> &pastorTemplates()
{
    using namespace StaffPrefix;
    const ClassName support{QStringLiteral("SUSTENTO PASTORAL "), true};
    const QString &K = ClassificacaoConta::SustentoPastoral;
    const QString &D = TipoDC::Debito;
    static const QList<AccountTemplate> rows = {
        {EmprestimosPara, {StaffClass::OutrasDespesasPrefix, true}, D, false, true, ClassificacaoConta::OutrasDespesas},
        {DevolucaoEmprestimos, {StaffClass::OutrasReceitas, false}, TipoDC::Credito, false, true,
         ClassificacaoConta::RecuperacaoDespesas},
        // The health plan is the head church's charge whichever congregation the pastor serves.
        {PlanoDeSaude, {StaffClass::EncargosSociaisSede, false}, D, true, false, K},
        {CongruasPastorais, support, D, false, true, K},
        {AdiantamentoDeCongruas, support, D, false, true, K},
        {AuxilioCombustivel, support, D, false, true, K},
        {AbonoDiaPastor, support, D, false, true, K},
        {AdicionalFerias, support, D, false, true, K},
        {AguaLuzTelefone, support, D, false, true, K},
        {AuxilioMoradia, support, D, false, true, K},
        {OutrasVerbas, support, D, false, true, K},
        {InssPartePastor, support, D, false, true, K},
        {FapLiberacaoDepositos, {StaffClass::OutrasDespesasSede, false}, D, false, true, K},
    };
    return rows;
}

QList<AccountTemplate> salariedTemplates(const QString &K, const QString &inssPrefix)
{
    using namespace StaffPrefix;
    const ClassName salaries{StaffClass::SalariosPrefix, true};
    const ClassName otherCosts{StaffClass::OutrasDespesasPrefix, true};
    const QString &D = TipoDC::Debito;
    return {
        {EmprestimosPara, otherCosts, D, false, true, ClassificacaoConta::OutrasDespesas},
        {DevolucaoEmprestimos, {StaffClass::OutrasReceitas, false}, TipoDC::Credito, false, true,
         ClassificacaoConta::RecuperacaoDespesas},
        {PlanoDeSaude, {StaffClass::EncargosSociaisPrefix, true}, D, false, true, K},
        {Salarios, salaries, D, false, true, K},
        {AdiantamentoSalarial, salaries, D, false, true, K},
        {AuxilioCombustivel, salaries, D, false, false, K},
        {DecimoTerceiroSalario, salaries, D, false, true, K},
        {AdicionalFerias, salaries, D, false, true, K},
        {AguaLuzTelefone, salaries, D, false, true, K},
        {AuxilioMoradia, salaries, D, false, true, K},
        {OutrasVerbas, salaries, D, false, true, K},
        {inssPrefix, salaries, D, false, true, K},
        {FgtsLiberacaoDepositos, otherCosts, D, false, true, K},
    };
}

const QList<AccountTemplate> &templates(StaffKind kind)
{
    static const QList<AccountTemplate> evangelists =
        salariedTemplates(ClassificacaoConta::Evangelismo, StaffPrefix::InssParteEvangelista);
    static const QList<AccountTemplate> employees =
        salariedTemplates(ClassificacaoConta::CausasLocais, StaffPrefix::InssParteFuncionario);
    switch (kind) {
    case StaffKind::Pastor:
        return pastorTemplates();
    case StaffKind::Evangelista:
        return evangelists;
    case StaffKind::Funcionario:
        break;
    }
    return employees;
}

QString className(const ClassName &name, const QString &congregation)
{
    return name.withCongregation ? ContaPessoal(name.text, congregation) : name.text;
}

} // namespace

SubContaRow staffClass(StaffKind kind, const QString &name, const QString &congregation)
{
    SubContaRow row;
    row.tipo = TipoDC::Debito;
    row.vinculo = congregation;
    if (kind == StaffKind::Pastor) {
        row.subconta = pastoralSupportClass(congregation);
        row.Pastor = name;
    } else {
        row.subconta = ContaPessoal(StaffClass::SalariosPrefix, congregation);
    }
    return row;
}

QList<ContaRow> staffAccounts(StaffKind kind, const QString &name, const QString &congregation)
{
    QList<ContaRow> rows;
    for (const AccountTemplate &t : templates(kind)) {
        ContaRow row;
        row.conta = ContaPessoal(t.prefix, name);
        row.subconta = className(t.subconta, congregation);
        row.tipo = t.tipo;
        row.vinculo = t.boundToSede ? Sede : congregation;
        row.Pastor = t.ownedByPerson ? name : FlagSimNao::Nao;
        row.Classificacao = t.Classificacao;
        rows.append(row);
    }
    return rows;
}

bool classExists(Connection &db, const QString &subconta)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM TBSubContas WHERE subconta COLLATE BINARY = ? LIMIT 1"), {subconta})
        .isValid();
}

void cadastrocontasStaff(Connection &db, StaffKind kind, const QString &name, const QString &congregation)
{
    const SubContaRow subconta = staffClass(kind, name, congregation);
    if (!classExists(db, subconta.subconta))
        appendSubConta(db, subconta);
    for (const ContaRow &row : staffAccounts(kind, name, congregation))
        appendConta(db, row);
}

namespace {

// The stored row of the account `row` describes, or none.
std::optional<qint64> storedAccount(Connection &db, const ContaRow &row)
{
    const QVariant codigo = db.scalar(
        QStringLiteral("SELECT Codigo FROM TBContas WHERE conta COLLATE BINARY = ? AND Pastor COLLATE BINARY = ? "
                       "AND Classificacao COLLATE BINARY = ? ORDER BY Codigo DESC LIMIT 1"),
        {row.conta, row.Pastor, row.Classificacao});
    return codigo.isValid() ? std::optional<qint64>(codigo.toLongLong()) : std::nullopt;
}

bool accountNamed(Connection &db, const QString &conta)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM TBContas WHERE conta COLLATE BINARY = ? LIMIT 1"), {conta})
        .isValid();
}

// The accounts window makes pastoral-support accounts of any name for a pastor; they carry the
// pastoral-support kind code, which the register's own accounts never do.
const QString HandMadeForPastor = QStringLiteral("Pastor COLLATE BINARY = ? AND ID COLLATE BINARY = '%1'")
                                      .arg(IdConta::SustentoPastoral);

} // namespace

void renameStaffAccounts(Connection &db, StaffKind kind, const QString &oldName, const QString &newName,
                         const QString &congregation)
{
    const QList<ContaRow> before = staffAccounts(kind, oldName, congregation);
    const QList<ContaRow> after = staffAccounts(kind, newName, congregation);
    const SubContaRow personClass = staffClass(kind, newName, congregation);
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (const std::optional<qint64> codigo = storedAccount(db, before[i])) {
            db.execute(QStringLiteral("UPDATE TBContas SET conta = ?, Pastor = ? WHERE Codigo = ?"),
                       {after[i].conta, after[i].Pastor, *codigo});
        } else if (!accountNamed(db, after[i].conta)) {
            if (after[i].subconta == personClass.subconta && !classExists(db, personClass.subconta))
                appendSubConta(db, personClass);
            appendConta(db, after[i]);
        }
    }
    if (kind == StaffKind::Pastor) {
        db.execute(QStringLiteral("UPDATE TBSubContas SET Pastor = ? WHERE Pastor COLLATE BINARY = ?"),
                   {newName, oldName});
        db.execute(QStringLiteral("UPDATE TBContas SET Pastor = ? WHERE ") + HandMadeForPastor, {newName, oldName});
    }
}

void deleteStaffAccounts(Connection &db, StaffKind kind, const QString &name)
{
    for (const ContaRow &row : staffAccounts(kind, name, QString())) {
        if (row.Pastor != name)
            continue;
        if (const std::optional<qint64> codigo = storedAccount(db, row))
            db.execute(QStringLiteral("DELETE FROM TBContas WHERE Codigo = ?"), {*codigo});
    }
    if (kind != StaffKind::Pastor)
        return;
    db.execute(QStringLiteral("DELETE FROM TBContas WHERE ") + HandMadeForPastor, {name});
    // A congregation's pastoral-support class is shared by its pastors: it stays while any account names it.
    db.execute(QStringLiteral("DELETE FROM TBSubContas WHERE Pastor COLLATE BINARY = ? AND NOT EXISTS "
                              "(SELECT 1 FROM TBContas WHERE TBContas.subconta COLLATE BINARY = TBSubContas.subconta)"),
               {name});
}

} // namespace registers
