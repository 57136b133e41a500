/*
 * Builds and maintains the accounting class and thirteen accounts of a pastor, evangelist or
 * employee. A fixed template list per kind is expanded by staffAccounts into ContaRow values named
 * from the person and congregation. cadastrocontasStaff appends these rows. renameStaffAccounts
 * and deleteStaffAccounts find the stored rows again through storedAccount, by rebuilding the same
 * rows from the old name and congregation. For pastors, class ownership in TBSubContas and the
 * pastoral-support accounts made by hand are moved or released only after the template accounts
 * are handled.
 */
#include "registers/StaffAccounts.h"

#include "db/Connection.h"
#include "registers/StaffRegisters.h"

namespace registers {

using namespace accounts;

namespace {

// A class named either by a fixed text or by a prefix followed by the congregation.
struct ClassName {
    QString text;
    // When true, className passes text and the congregation to ContaPessoal; when false, text is
    // the class name as it stands.
    bool withCongregation;
};

// Every account is flagged as no tithe account, the loan too: the cash book offers only such accounts,
// and a loan is booked there by hand.
struct AccountTemplate {
    // Joined with the person's name by ContaPessoal to give the account's text, so the name makes
    // the account personal.
    QString prefix;
    ClassName subconta;
    QString tipo;
    bool boundToSede; // else bound to the person's congregation
    // When false, the Pastor column gets FlagSimNao::Nao instead of the name, and
    // deleteStaffAccounts leaves the account in place.
    bool ownedByPerson;
    QString Classificacao;
};

// Thirteen rows, built once on the first call. Every pastoral-support row shares one class named
// from the congregation. The health plan is the only row neither owned by the pastor nor bound to
// his congregation.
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

// Evangelists and employees share these thirteen rows and differ only in the category given to
// most rows and in the INSS prefix. The loan rows keep their own categories, and fuel aid is the
// one row not owned by the person.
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

// Both salaried lists are built once, on the first call for any kind. Funcionario, and any value
// outside the three named, yields the employees' list.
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

// Only a pastor's class gets an owner in the Pastor column; the salary class leaves it unset, so
// all staff of one congregation share it. Either way the class is a debit class bound to the
// congregation.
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

// One row per template, in template order; renameStaffAccounts relies on this order to pair old
// and new rows by index. Example: a non-owned template gives Pastor = FlagSimNao::Nao, and
// boundToSede gives vinculo = Sede whatever congregation is passed.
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

// Only the class is looked up before appending; each account is appended without a lookup, unlike
// in renameStaffAccounts.
void cadastrocontasStaff(Connection &db, StaffKind kind, const QString &name, const QString &congregation)
{
    const SubContaRow subconta = staffClass(kind, name, congregation);
    if (!classExists(db, subconta.subconta))
        appendSubConta(db, subconta);
    for (const ContaRow &row : staffAccounts(kind, name, congregation))
        appendConta(db, row);
}

// Keeps first-appearance order and drops repeats. An employee or evangelist gets three texts
// (other costs, social charges, salaries), and a pastor gets two (other costs, pastoral support).
QStringList congregationClasses(StaffKind kind, const QString &congregation)
{
    QStringList classes;
    for (const AccountTemplate &t : templates(kind))
        if (t.subconta.withCongregation && !classes.contains(className(t.subconta, congregation)))
            classes << className(t.subconta, congregation);
    return classes;
}

namespace {

// The stored row of the account `row` describes, or none. `bound`: only a row bound as `row` is.
std::optional<qint64> storedAccount(Connection &db, const ContaRow &row, bool bound)
{
    // Used twice in the query, once in the filter and once in ORDER BY, which is why vinculo and
    // subconta are each bound twice below.
    const QString sameBinding = QStringLiteral("(vinculo COLLATE BINARY = ? AND subconta COLLATE BINARY = ?)");
    // When bound is false, the flag parameter is 1, so any binding qualifies, but a same-binding
    // row still sorts first, then the highest Codigo. When bound is true, the flag is 0 and only
    // same-binding rows qualify. Example: an employee moved from congregation A to B, with no
    // namesake, still finds the account bound to A.
    const QVariant codigo = db.scalar(
        QStringLiteral("SELECT Codigo FROM TBContas WHERE conta COLLATE BINARY = ? AND Pastor COLLATE BINARY = ? "
                       "AND Classificacao COLLATE BINARY = ? AND (? OR %1) ORDER BY %1 DESC, Codigo DESC LIMIT 1")
            .arg(sameBinding),
        {row.conta, row.Pastor, row.Classificacao, bound ? 0 : 1, row.vinculo, row.subconta, row.vinculo,
         row.subconta});
    return codigo.isValid() ? std::optional<qint64>(codigo.toLongLong()) : std::nullopt;
}

// The person's accounts are told from a namesake's by their binding alone.
bool hasNamesakes(Connection &db, StaffKind kind, const QString &name)
{
    return !staffNamesakes(db, kind, name).isEmpty();
}

// Checks the account text alone, whatever its owner, class or binding.
bool accountNamed(Connection &db, const QString &conta)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM TBContas WHERE conta COLLATE BINARY = ? LIMIT 1"), {conta})
        .isValid();
}

// The accounts window makes pastoral-support accounts of any name for a pastor; they carry the
// pastoral-support kind code, which the register's own accounts never do.
const QString HandMadeForPastor = QStringLiteral("Pastor COLLATE BINARY = ? AND ID COLLATE BINARY = '%1'")
                                      .arg(IdConta::SustentoPastoral);

// A class still owned by the pastor but used by none of his accounts passes to the owner of the
// lowest-Codigo account on it whose owner is in TBPastores. If no account uses the class at all,
// it is deleted. If the only accounts on it belong to people outside TBPastores, it stays his.
void releasePastoralClasses(Connection &db, const QString &pastor)
{
    const Rows owned =
        db.query(QStringLiteral("SELECT Codigo, subconta FROM TBSubContas WHERE Pastor COLLATE BINARY = ? AND NOT EXISTS "
                                "(SELECT 1 FROM TBContas WHERE TBContas.subconta COLLATE BINARY = TBSubContas.subconta "
                                "AND TBContas.Pastor COLLATE BINARY = ?) ORDER BY Codigo"),
                 {pastor, pastor});
    for (const Row &row : owned) {
        const QString subconta = row.text(QStringLiteral("subconta"));
        const QVariant heir = db.scalar(
            QStringLiteral("SELECT TBContas.Pastor FROM TBContas WHERE subconta COLLATE BINARY = ? AND Pastor COLLATE "
                           "BINARY <> ? AND EXISTS (SELECT 1 FROM TBPastores WHERE TBPastores.Pastor COLLATE BINARY = "
                           "TBContas.Pastor) ORDER BY Codigo LIMIT 1"),
            {subconta, pastor});
        const qint64 codigo = row.integer(QStringLiteral("Codigo"));
        if (heir.isValid())
            db.execute(QStringLiteral("UPDATE TBSubContas SET Pastor = ? WHERE Codigo = ?"), {heir, codigo});
        else if (!db.scalar(QStringLiteral("SELECT 1 FROM TBContas WHERE subconta COLLATE BINARY = ? LIMIT 1"), {subconta})
                      .isValid())
            db.execute(QStringLiteral("DELETE FROM TBSubContas WHERE Codigo = ?"), {codigo});
    }
}

} // namespace

void renameStaffAccounts(Connection &db, StaffKind kind, const StoredPerson &before, const StoredPerson &after)
{
    // Taken from the old name: with a namesake in another register, only accounts with the old
    // class and binding are touched.
    const bool bound = hasNamesakes(db, kind, before.nome);
    const QList<ContaRow> was = staffAccounts(kind, before.nome, before.congregacao);
    const QList<ContaRow> now = staffAccounts(kind, after.nome, after.congregacao);
    // Every class owned by the old name moves to the new name first; releasePastoralClasses later
    // passes on the ones his renamed accounts no longer use.
    if (kind == StaffKind::Pastor)
        db.execute(QStringLiteral("UPDATE TBSubContas SET Pastor = ? WHERE Pastor COLLATE BINARY = ?"),
                   {after.nome, before.nome});
    // Ensured before the accounts are updated, so their new subconta names a stored class; for a
    // pastor it is owned by the new name.
    const SubContaRow personClass = staffClass(kind, after.nome, after.congregacao);
    if (!classExists(db, personClass.subconta))
        appendSubConta(db, personClass);
    // was[i] and now[i] come from the same template, so index i pairs an account with its renamed
    // form.
    for (qsizetype i = 0; i < was.size(); ++i) {
        if (const std::optional<qint64> codigo = storedAccount(db, was[i], bound)) {
            db.execute(QStringLiteral("UPDATE TBContas SET conta = ?, subconta = ?, vinculo = ?, Pastor = ? "
                                      "WHERE Codigo = ?"),
                       {now[i].conta, now[i].subconta, now[i].vinculo, now[i].Pastor, *codigo});
        } else if (!accountNamed(db, now[i].conta)) {
            // A missing account is appended only when no account of the new text exists, whoever
            // owns it.
            appendConta(db, now[i]);
        }
    }
    // Evangelists and employees have no hand-made accounts or owned classes to move.
    if (kind != StaffKind::Pastor)
        return;
    // Hand-made accounts are matched by the old owner and moved to the pastoral-support class and
    // binding of the new congregation, keeping their own account text.
    db.execute(QStringLiteral("UPDATE TBContas SET Pastor = ?, subconta = ?, vinculo = ? WHERE ") + HandMadeForPastor,
               {after.nome, pastoralSupportClass(after.congregacao), after.congregacao, before.nome});
    // The new name is passed because class ownership was already renamed above.
    releasePastoralClasses(db, after.nome);
}

void deleteStaffAccounts(Connection &db, StaffKind kind, const StoredPerson &stored)
{
    const bool bound = hasNamesakes(db, kind, stored.nome);
    for (const ContaRow &row : staffAccounts(kind, stored.nome, stored.congregacao)) {
        // Non-owned rows (FlagSimNao::Nao) stay, such as an employee's fuel aid or a pastor's
        // head-church health plan.
        if (row.Pastor != stored.nome)
            continue;
        if (const std::optional<qint64> codigo = storedAccount(db, row, bound))
            db.execute(QStringLiteral("DELETE FROM TBContas WHERE Codigo = ?"), {*codigo});
    }
    if (kind != StaffKind::Pastor)
        return;
    // Removes every account with the pastoral-support kind code owned by this pastor, whatever its
    // text. Classes are released only afterwards, so none of his accounts still hold them.
    db.execute(QStringLiteral("DELETE FROM TBContas WHERE ") + HandMadeForPastor, {stored.nome});
    releasePastoralClasses(db, stored.nome);
}

} // namespace registers
