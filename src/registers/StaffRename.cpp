#include "registers/StaffRename.h"

#include "accounts/AccountRecords.h"
#include "db/Connection.h"

#include <QHash>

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
             << pastoralSupportClass(QString());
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

namespace {

// Rewrites `column` of the rows holding exactly `from`; the rows are found before any is changed.
void renameExactly(Connection &db, const QString &table, const QString &column, const QString &from,
                   const QString &to)
{
    db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 COLLATE BINARY = ?").arg(table, column), {to, from});
}

} // namespace

void carryStaffRename(Connection &db, StaffKind kind, const QString &oldName, const QString &newName)
{
    // Every entry is matched against the old texts before any is rewritten, so a new text that
    // happens to equal another old text is not renamed twice.
    QHash<QString, QString> accountRenames;
    for (const PrefixRename &p : renamedEntryPrefixes(kind))
        accountRenames.insert(ContaPessoal(p.from, oldName), ContaPessoal(p.to, newName));
    QList<QPair<qint64, QString>> entries;
    for (auto it = accountRenames.cbegin(); it != accountRenames.cend(); ++it)
        for (const Row &row : db.query(QStringLiteral("SELECT Codigo FROM TBCaixa WHERE conta COLLATE BINARY = ?"),
                                       {it.key()}))
            entries.append({row.integer(QStringLiteral("Codigo")), it.value()});
    for (const auto &[codigo, conta] : entries)
        db.execute(QStringLiteral("UPDATE TBCaixa SET conta = ? WHERE Codigo = ?"), {conta, codigo});

    renameExactly(db, QStringLiteral("TBDizimistas"), QStringLiteral("Dizimista"), oldName, newName);
    renameExactly(db, QStringLiteral("TBDizimos"), QStringLiteral("Dizimista"), oldName, newName);
    if (kind != StaffKind::Pastor)
        return;
    renameExactly(db, QStringLiteral("TBSustento"), QStringLiteral("Pastor"), oldName, newName);
    if (db.tableExists(QStringLiteral("TBFAP")))
        renameExactly(db, QStringLiteral("TBFAP"), QStringLiteral("Nome"), oldName, newName);
}

} // namespace registers
