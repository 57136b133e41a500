/*
 * Describes the tithers register once and carries tither renames into the tithes, which hold their
 * giver's name as text. The register's onNameChange hook calls renameTitherTithes when a tither's
 * name changes. renameTithersNamed serves renames that come from other registers. Both choose
 * between a whole-table rename through carryRename and a direct UPDATE restricted to one
 * congregation, always matching names letter for letter.
 */
#include "registers/TitherRules.h"

#include "registers/PersonRules.h"

#include "db/Connection.h"

namespace registers {

namespace {

// Steps with empty prefixes: the Dizimista columns hold the bare name, so only the name text is
// matched and replaced.
const RenameStep TitheGiver{QStringLiteral("TBDizimos"), QStringLiteral("Dizimista"), QString(), QString()};
const RenameStep TitherName{QStringLiteral("TBDizimistas"), QStringLiteral("Dizimista"), QString(), QString()};

PersonRegister describe()
{
    PersonRegister reg;
    reg.window = QStringLiteral("USRCadastro_de_Dizimistas");
    reg.caption = QStringLiteral("Cadastro de Dizimistas");
    reg.table = QStringLiteral("TBDizimistas");
    reg.nameColumn = QStringLiteral("Dizimista");
    reg.congregationColumn = QStringLiteral("congregacao");
    // numero and Ativo are given fixed values here, "SIM" for Ativo and empty for numero.
    reg.fixedColumns = {{QStringLiteral("numero"), QString()}, {QStringLiteral("Ativo"), QStringLiteral("SIM")}};
    reg.listName = QStringLiteral("LstDizimistas");
    reg.loadAll = QStringLiteral("LoadDizimista");
    reg.loadNamed = QStringLiteral("LoadDizimistaIndividual");
    reg.loadOfCongregation = QStringLiteral("LoadDizimistaCongregacao");
    reg.trailingColumns = {{{QString(), 0}, QString()}, {{QString(), 0}, QStringLiteral("contagem")}};
    reg.initialSortColumn = ColNome;

    RegisterTexts &t = reg.texts;
    t.nameMissing = QStringLiteral("Você deve informar o nome do Dizimista!");
    t.congregationMissing = QStringLiteral("Você deve informar o nome da Congregação!");
    t.nameTaken = QStringLiteral("Já existe um dizimista cadastrado com este nome.");
    t.registered = {QStringLiteral("Cadastro do Dizimista "), QStringLiteral(" efetuado com sucesso."),
                    MsgIcon::Exclamation};
    t.changed = {QStringLiteral("Alteração cadastral de "), QStringLiteral(" efetuada com sucesso"),
                 MsgIcon::Exclamation};
    t.deleted = {QStringLiteral("Exclusão do Dizimista "), QStringLiteral(" efetuada com sucesso."),
                 MsgIcon::Information};
    t.deleteIcon = MsgIcon::Critical;
    t.deleteDefault = MsgAnswer::No;
    t.congregationLabel = QStringLiteral("Congregação ");
    t.tips = {{QStringLiteral("CBNome"), QStringLiteral("Dizimista")},
              {QStringLiteral("txtendereco"), QStringLiteral("Endereço")},
              {QStringLiteral("txtbairro"), QStringLiteral("Bairro")},
              {QStringLiteral("txtemail"), QStringLiteral("Email")},
              {QStringLiteral("txtcidade"), QStringLiteral("Cidade")},
              {QStringLiteral("CBUF"), QStringLiteral("UF")},
              {QStringLiteral("CBLocal"), QStringLiteral("Congregação")},
              {QStringLiteral("Exclui"), QStringLiteral("Deleta o Registro")}};

    reg.namePick = true;
    reg.countsCongregations = true;
    reg.nameBoxFollowsWrites = true;
    // The hook ignores its flag and hands the stored row and the new name to renameTitherTithes.
    reg.onNameChange = [](Connection &db, const StoredPerson &before, const PersonRecord &now, bool) {
        renameTitherTithes(db, before, now.nome);
    };
    return reg;
}

} // namespace

const PersonRegister &titherRegister()
{
    // Built on the first call and kept for the program's life; callers keep references to this
    // single object.
    static const PersonRegister reg = describe();
    return reg;
}

void renameTitherTithes(Connection &db, const StoredPerson &before, const QString &newName)
{
    // Any tither row that still holds the old name, letter for letter, makes tithes matched only
    // by name ambiguous.
    const bool namesakeLeft =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBDizimistas WHERE Dizimista = ? COLLATE BINARY"), {before.nome})
            .toLongLong()
        > 0;
    // With no such row, every tithe of the old name takes the new one.
    if (!namesakeLeft) {
        carryRename(db, TitheGiver, before.nome, newName);
        return;
    }
    // Otherwise only tithes of the renamed tither's congregation move. For example, with "Ana" in
    // congregations A and B, renaming A's "Ana" leaves B's tithes under the old name.
    db.execute(QStringLiteral("UPDATE TBDizimos SET Dizimista = ? WHERE Dizimista = ? COLLATE BINARY "
                              "AND congregacao = ? COLLATE BINARY"),
               {newName, before.nome, before.congregacao});
}

void renameTithersNamed(Connection &db, const QString &oldName, const QString &newName,
                        const std::optional<QString> &congregacao)
{
    // No congregation given: the tither rows are renamed first, then their tithes, across the
    // whole tables.
    if (!congregacao) {
        carryRename(db, TitherName, oldName, newName);
        carryRename(db, TitheGiver, oldName, newName);
        return;
    }
    // The table name comes from this fixed pair and is placed as text; the names and the
    // congregation are bound as parameters.
    for (const char *table : {"TBDizimistas", "TBDizimos"})
        db.execute(QStringLiteral("UPDATE %1 SET Dizimista = ? WHERE Dizimista = ? COLLATE BINARY "
                                  "AND congregacao = ? COLLATE BINARY")
                       .arg(QLatin1String(table)),
                   {newName, oldName, *congregacao});
}

} // namespace registers
