/*
 * Describes the scholarship-holders register as a PersonRegister built once on first use. It also
 * supplies the two steps this register adds to the shared register logic: giving a holder a salary
 * account in the chart after an insert and after a rename, and carrying a new name into the
 * cash-book entries and the tithers. Both steps run on the Connection that the register logic
 * passes to its callbacks.
 */
#include "registers/HolderRules.h"

#include "registers/PersonRules.h"
#include "registers/TitherRules.h"

#include "db/Connection.h"

namespace registers {

namespace {

using accounts::ContaPessoal;
namespace Prefixo = accounts::PrefixoConta;

// An account exists when the exact-name lookup returns at least one row.
bool accountExists(Connection &db, const QString &conta)
{
    return !accounts::accountsNamedExactly(db, conta).isEmpty();
}

PersonRegister describe()
{
    PersonRegister reg;
    reg.window = QStringLiteral("USRCadastro_de_Bolsistas");
    reg.caption = QStringLiteral("Cadastro de Bolsistas");
    reg.table = QStringLiteral("TBBolsista");
    reg.nameColumn = QStringLiteral("bolsista");
    reg.congregationColumn = QStringLiteral("congregacao");
    // numero is written empty beside the person's columns on every registration and change.
    reg.fixedColumns = {{QStringLiteral("numero"), QString()}};
    reg.listName = QStringLiteral("LstBolsista");
    reg.listEvents = QStringLiteral("Lstbolsista");
    reg.loadAll = QStringLiteral("Loadbolsista");
    reg.loadNamed = QStringLiteral("Loadbolsistaindividual");
    // The list opens sorted ascending by the hidden Codigo column.
    reg.initialSortColumn = ColCodigo;

    RegisterTexts &t = reg.texts;
    t.nameMissing = QStringLiteral("Você deve informar o nome do bolsista!");
    t.congregationMissing = QStringLiteral("Você deve informar o Campo em que o bolsista vai trabalhar!");
    t.nameTaken = QStringLiteral("Já existe um bolsista cadastrado com este nome.");
    t.registered = {QStringLiteral("Cadastro do bolsista "), QStringLiteral(" efetuado com sucesso."),
                    MsgIcon::Exclamation};
    t.changed = {QStringLiteral("Alteração cadastral de "), QStringLiteral(" efetuada com sucesso."),
                 MsgIcon::Exclamation};
    // With this setting, the success of a change is shown only when the user refused to carry a
    // new name.
    t.changedShown = ChangeMessage::OnlyWhenNotCarried;
    t.deleted = {QStringLiteral("Exclusão do(a) bolsista "), QStringLiteral(" efetuada com sucesso."),
                 MsgIcon::Exclamation};
    t.deleteIcon = MsgIcon::None;
    t.deleteDefault = MsgAnswer::Yes;
    t.renameQuestion = QStringLiteral("Deseja alterar o nome nos lançamentos efetuados no caixa para este bolsista?");
    t.congregationLabel = QStringLiteral("Congregação ");
    t.tips = {{QStringLiteral("CBNome"), QStringLiteral("Nome do Bolsista")},
              {QStringLiteral("txtendereco"), QStringLiteral("Endereço do Bolsista")},
              {QStringLiteral("txtbairro"), QStringLiteral("Bairro")},
              {QStringLiteral("txtcelular"), QStringLiteral("Celular")},
              {QStringLiteral("txtcidade"), QStringLiteral("Cidade")},
              {QStringLiteral("CBUF"), QStringLiteral("UF")},
              {QStringLiteral("CBLocal"), QStringLiteral("Local onde Congrega")},
              {QStringLiteral("Exclui"), QStringLiteral("Exclui o Registro")},
              {QStringLiteral("Imprimir"), QStringLiteral("Imprime a lista de Bolsistas")}};

    reg.limparClearsCongregation = true;
    reg.mobileCentred = true;
    // A new holder gets his salary account at once, named from his name and bound to his
    // congregation.
    reg.afterInsert = [](Connection &db, const PersonRecord &r) { cadastrocontasbolsistas(db, r.nome, r.congregacao); };
    // The old name's account stays in the chart beside the new one, whatever the answer.
    reg.onNameChange = [](Connection &db, const StoredPerson &before, const PersonRecord &now, bool carry) {
        // The account of the new name is made first, whether or not the entries follow; with carry
        // false, the entries keep the old name.
        cadastrocontasbolsistas(db, now.nome, now.congregacao);
        if (carry)
            alteralancamentosbolsista(db, before.nome, now.nome);
    };
    return reg;
}

} // namespace

const PersonRegister &holderRegister()
{
    // Built once, on the first call; every caller gets the same object.
    static const PersonRegister reg = describe();
    return reg;
}

// Both account names come from ContaPessoal with a prefix: the holder's name makes the account and
// the congregation makes its class. The congregation is also its binding.
accounts::ContaRow salaryAccount(const QString &bolsista, const QString &congregacao)
{
    accounts::ContaRow row;
    row.conta = ContaPessoal(Prefixo::Salario, bolsista);
    row.subconta = ContaPessoal(Prefixo::SalariosClasse, congregacao);
    row.tipo = accounts::TipoDC::Debito;
    row.vinculo = congregacao;
    row.Classificacao = accounts::ClassificacaoConta::CausasLocais;
    row.Pastor = accounts::FlagSimNao::Nao;
    row.dizimos = accounts::FlagSimNao::Nao;
    return row;
}

void cadastrocontasbolsistas(Connection &db, const QString &bolsista, const QString &congregacao)
{
    const accounts::ContaRow row = salaryAccount(bolsista, congregacao);
    // No duplicate is made: renaming a holder back to a name that already has an account reuses
    // that account.
    if (!accountExists(db, row.conta))
        accounts::appendConta(db, row);
}

// The entry rename is confined to TBCaixa's conta column and the AjudaDeCusto prefix; after it,
// tithers of the old name follow.
void alteralancamentosbolsista(Connection &db, const QString &oldName, const QString &newName)
{
    // The old salary account stays in the chart, so the entries on it keep it.
    carryRename(db, {QStringLiteral("TBCaixa"), QStringLiteral("conta"), Prefixo::AjudaDeCusto, Prefixo::AjudaDeCusto},
                oldName, newName);
    renameTithersNamed(db, oldName, newName);
}

} // namespace registers
