#include "registers/StaffRename.h"

#include "accounts/AccountRecords.h"
#include "db/Connection.h"
#include "registers/PersonRules.h"
#include "registers/TitherRules.h"

namespace registers {

using namespace accounts;

QList<PrefixRename> renamedEntryPrefixes(StaffKind kind)
{
    using namespace StaffPrefix;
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
    for (const QString &prefix : same)
        renames.append({prefix, prefix});
    return renames;
}

void carryStaffRename(Connection &db, StaffKind kind, const QString &oldName, const QString &newName)
{
    for (const PrefixRename &p : renamedEntryPrefixes(kind))
        carryRename(db, {QStringLiteral("TBCaixa"), QStringLiteral("conta"), p.from, p.to}, oldName, newName);
    renameTithersNamed(db, oldName, newName);
    if (kind != StaffKind::Pastor)
        return;
    carryRename(db, {QStringLiteral("TBSustento"), QStringLiteral("Pastor"), QString(), QString()}, oldName, newName);
    if (db.tableExists(QStringLiteral("TBFAP")))
        carryRename(db, {QStringLiteral("TBFAP"), QStringLiteral("Nome"), QString(), QString()}, oldName, newName);
}

} // namespace registers
