/*
 * Carries a staff member's new name into entries already written: the cash-book accounts, the
 * tither rows with their tithes and, for a pastor, the stipend and fund tables.
 * renamedEntryPrefixes gives, for each kind, the account prefixes whose entries follow a rename.
 * carryStaffRename first looks up namesakes in the other staff registers. For each prefix it then
 * renames every entry through carryRename, or only the entries it can tell apart as this person's
 * through carryEntriesOn. The tither rename follows the same split between the whole table and
 * this person's congregation.
 */
#include "registers/StaffRename.h"

#include "accounts/AccountRecords.h"
#include "db/Connection.h"
#include "registers/PersonRules.h"
#include "registers/StaffAccounts.h"
#include "registers/StaffRegisters.h"
#include "registers/TitherRules.h"

namespace registers {

using namespace accounts;

QList<PrefixRename> renamedEntryPrefixes(StaffKind kind)
{
    using namespace StaffPrefix;
    // Prefixes that every kind shares; like the kind-specific ones below, each is renamed to
    // itself, so only the name part of the account text changes.
    QStringList same = {EmprestimosPara, DevolucaoEmprestimos, PlanoDeSaude, AuxilioCombustivel, AdicionalFerias,
                        AguaLuzTelefone, AuxilioMoradia, OutrasVerbas};
    QList<PrefixRename> renames;
    switch (kind) {
    case StaffKind::Pastor:
        same << CongruasPastorais << AdiantamentoDeCongruas << AbonoDiaPastor << InssPartePastor
             << FapLiberacaoDepositos << RecuperacaoInssIrpfPlanoDeSaude << RecuperacaoDeDespesas
             << PrefixoConta::SustentoPastoral;
        break;
    case StaffKind::Evangelista:
        same << Salarios << AdiantamentoSalarial << DecimoTerceiroSalario << InssParteEvangelista
             << FgtsLiberacaoDepositos << SalariosSemAcento;
        break;
    case StaffKind::Funcionario:
        same << Salarios << AdiantamentoSalarial << DecimoTerceiroSalario << InssParteFuncionario
             << FgtsLiberacaoDepositos << Salario << DecimoTerceiroSalarioPostado << RecuperacaoInssIrpfPlanoDeSaude
             << RecuperacaoDeDespesas << SalariosFuncionario;
        // Older versions wrote this prefix; the rename writes its current form.
        renames.append({SalariosFuncionarioAntigo, SalariosFuncionario});
        break;
    }
    // The identity renames are appended after the switch, so an employee's old-form rename comes
    // first in the returned list.
    for (const QString &prefix : same)
        renames.append({prefix, prefix});
    return renames;
}

namespace {

// True when some namesake's register lists `prefix` as a source prefix, meaning its entries may
// sit on the very same account text; each namesake's prefix list is rebuilt on every call.
bool namesakeMakes(const QList<Namesake> &namesakes, const QString &prefix)
{
    for (const Namesake &n : namesakes)
        for (const PrefixRename &p : renamedEntryPrefixes(n.kind))
            if (p.from == prefix)
                return true;
    return false;
}

// The cash-book entries of one prefix whose class is one of `classes`.
void carryEntriesOn(Connection &db, const PrefixRename &p, const QString &oldName, const QString &newName,
                    const QStringList &classes)
{
    // The first two parameters fill the SET and conta placeholders; each class then adds one
    // parameter and one mark, so two classes give "IN (?,?)". carryStaffRename calls this only
    // with a non-empty class list.
    QVariantList params{p.to + newName, p.from + oldName};
    QStringList marks;
    for (const QString &subconta : classes) {
        params << subconta;
        marks << QStringLiteral("?");
    }
    db.execute(QStringLiteral("UPDATE TBCaixa SET conta = ? WHERE conta = ? COLLATE BINARY AND subconta COLLATE "
                              "BINARY IN (%1)")
                   .arg(marks.join(u',')),
               params);
}

} // namespace

void carryStaffRename(Connection &db, StaffKind kind, const StoredPerson &before, const QString &newName)
{
    const QString &oldName = before.nome;
    const QList<Namesake> namesakes = staffNamesakes(db, kind, oldName);
    // Starts from this person's congregation classes and removes every class a namesake's
    // congregation produces, so only classes no namesake can own remain.
    QStringList ownClasses = congregationClasses(kind, before.congregacao);
    bool sameCongregation = false;
    for (const Namesake &n : namesakes) {
        for (const QString &subconta : congregationClasses(n.kind, n.congregacao))
            ownClasses.removeAll(subconta);
        // Set when any namesake serves the same congregation; the tither rows then cannot be told
        // apart and none is renamed.
        sameCongregation = sameCongregation || n.congregacao == before.congregacao;
    }
    // A prefix no namesake makes moves whole. A shared prefix moves only on the remaining own
    // classes, and not at all when none remain.
    for (const PrefixRename &p : renamedEntryPrefixes(kind)) {
        if (!namesakeMakes(namesakes, p.from))
            carryRename(db, {QStringLiteral("TBCaixa"), QStringLiteral("conta"), p.from, p.to}, oldName, newName);
        else if (!ownClasses.isEmpty())
            carryEntriesOn(db, p, oldName, newName, ownClasses);
    }
    // No namesake: every tither of the old name follows. Namesakes elsewhere: only this
    // congregation's tithers and tithes follow. A namesake in the same congregation: nothing
    // follows.
    if (namesakes.isEmpty())
        renameTithersNamed(db, oldName, newName);
    else if (!sameCongregation)
        renameTithersNamed(db, oldName, newName, before.congregacao);
    // Only a pastor has stipend and pastoral fund rows to rename.
    if (kind != StaffKind::Pastor)
        return;
    carryRename(db, {QStringLiteral("TBSustento"), QStringLiteral("Pastor"), QString(), QString()}, oldName, newName);
    // TBFAP may be missing from a database, so its rename runs only when the table exists.
    if (db.tableExists(QStringLiteral("TBFAP")))
        carryRename(db, {QStringLiteral("TBFAP"), QStringLiteral("Nome"), QString(), QString()}, oldName, newName);
}

} // namespace registers
