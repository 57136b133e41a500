/*
 * Describes the pastors', evangelists' and employees' registers as PersonRegister data and
 * supplies their list-print settings. describe fills the fields and messages shared by all three
 * from a Member row and wires the database hooks. Insert creates the person's accounts, a name
 * change renames them and may carry the name into cash entries, and a delete removes them. A
 * shared-name check refuses names used in another staff register. Each register is built once and
 * handed out by reference from staffRegister, which staffNamesakes also reads for table and column
 * names.
 */
#include "registers/StaffRegisters.h"

#include "registers/PastorTitular.h"
#include "registers/StaffAccounts.h"
#include "registers/StaffRename.h"

#include "common/report/StandardFrame.h"
#include "db/Module1.h"

namespace registers {

namespace {

// Builds widget-name lists such as tabOrder, reading each literal as Latin-1.
QStringList names(std::initializer_list<const char *> latin1)
{
    QStringList list;
    for (const char *name : latin1)
        list.append(QString::fromLatin1(name));
    return list;
}

// One row of plain C strings per register; describe reads them as UTF-8, so accented captions and
// messages are decoded that way.
struct Member {
    StaffKind kind;
    const char *window;
    const char *caption;
    const char *table;
    const char *nameColumn;
    const char *congregationColumn;
    const char *list;
    const char *loadAll;
    const char *loadNamed;
    const char *person; // as the messages name the person
    const char *congregationMissing;
};

PersonRegister describe(const Member &m)
{
    const auto text = [](const char *utf8) { return QString::fromUtf8(utf8); };
    const QString person = text(m.person);
    PersonRegister reg;
    reg.window = text(m.window);
    reg.caption = text(m.caption);
    reg.table = text(m.table);
    reg.nameColumn = text(m.nameColumn);
    reg.congregationColumn = text(m.congregationColumn);
    reg.listName = text(m.list);
    reg.loadAll = text(m.loadAll);
    reg.loadNamed = text(m.loadNamed);
    reg.countsCongregations = true;

    RegisterTexts &t = reg.texts;
    // The person text fills every message. Example: "Pastor" gives "Você deve informar o nome do
    // Pastor!".
    t.nameMissing = QStringLiteral("Você deve informar o nome do ") + person + QStringLiteral("!");
    t.congregationMissing = text(m.congregationMissing);
    t.nameTaken = QStringLiteral("Já existe um ") + person + QStringLiteral(" cadastrado com este nome.");
    t.registered = {QStringLiteral("Cadastro do ") + person + QLatin1Char(' '), QStringLiteral(" efetuado com sucesso.")};
    t.changed = {QStringLiteral("Alteração cadastral de "), QStringLiteral(" efetuada com sucesso.")};
    t.deleted = {QStringLiteral("Exclusão do(a) ") + person + QLatin1Char(' '), QStringLiteral(" efetuada com sucesso.")};
    t.deleteIcon = MsgIcon::None;
    t.renameQuestion =
        QStringLiteral("Deseja alterar o nome nos lançamentos efetuados no caixa para este ") + person + u'?';
    t.congregationLabel = QStringLiteral("Campo");

    const StaffKind kind = m.kind;
    // For a pastor the registration is recorded before the accounts are made; both use the
    // connection the hook receives.
    reg.afterInsert = [kind](Connection &db, const PersonRecord &r) {
        if (kind == StaffKind::Pastor)
            recordPastorRegistered(db, r.nome);
        cadastrocontasStaff(db, kind, r.nome, r.congregacao);
    };
    // Accounts always take the new name and congregation; carryStaffRename runs only when carry is
    // set.
    reg.onNameChange = [kind](Connection &db, const StoredPerson &before, const PersonRecord &now, bool carry) {
        renameStaffAccounts(db, kind, before, {now.nome, now.congregacao});
        if (carry)
            carryStaffRename(db, kind, before, now.nome);
    };
    reg.beforeDelete = [kind](Connection &db, const StoredPerson &stored) { deleteStaffAccounts(db, kind, stored); };
    // Fetches its data through computedFromDatabase, since no connection is passed in. Example:
    // entering pastor X while evangelist X exists gives "Já existe um Evangelista cadastrado com
    // este nome." followed by the reason on a new line. With no namesake, it returns an empty
    // text.
    reg.sharedNameRefusal = [kind](const QString &name) {
        const QList<Namesake> namesakes =
            computedFromDatabase([kind, &name](Connection &db) { return staffNamesakes(db, kind, name); });
        if (namesakes.isEmpty())
            return QString();
        // The first namesake decides which register's nameTaken text is used.
        return staffRegister(namesakes.first().kind).texts.nameTaken + QStringLiteral("\r\n")
               + QStringLiteral("As contas dos dois teriam os mesmos nomes e os lançamentos do caixa não poderiam "
                                "ser separados: informe outro nome.");
    };
    return reg;
}

// Pastor-specific overrides on top of describe: a change message with an information icon and no
// trailing text, a delete message without "do(a)", and the titular column that the pastors' window
// fills.
PersonRegister pastors()
{
    PersonRegister reg = describe({StaffKind::Pastor, "USRCadastro_de_Pastores", "Cadastro de Pastores", "TBPastores",
                                   "Pastor", "Campo", "LstPastores", "LoadPastor", "LoadpastorIndividual", "Pastor",
                                   "Você deve informar o Campo em que o Pastor vai atuar!"});
    reg.titularColumn = QStringLiteral("titular");
    reg.texts.changed = {QStringLiteral("Alteração efetuada com sucesso."), QString(), MsgIcon::Information, false};
    reg.texts.deleted.before = QStringLiteral("Exclusão do Pastor ");
    reg.namePick = true;
    reg.namePickSelects = true;
    reg.statesSorted = true;
    // Places Option1 and Option6 right after CBLocal, matching the window's own setTabOrder calls.
    reg.tabOrder = names({"Cadastra", "CBNome", "txtendereco", "txtbairro", "txttelefone", "txtcelular", "txtemail",
                          "txtcidade", "CBUF", "CBLocal", "Option1", "Option6", "Altera", "Exclui", "Limpa",
                          "Imprimir", "LstPastores"});
    return reg;
}

PersonRegister evangelists()
{
    PersonRegister reg =
        describe({StaffKind::Evangelista, "USRCadastro_de_Evangelistas", "Cadastro de Evangelistas", "TBEvangelistas",
                  "Evangelista", "congregacao", "LstEvangelistas", "LoadEvangelista", "LoadEvangelistaindividual",
                  "Evangelista", "Você deve informar o Campo em que o Evangelista vai trabalhar!"});
    reg.fixedColumns = {{QStringLiteral("numero"), QString()}};
    reg.nameWidthTwips = 5000;
    reg.presetsSedeWithOneCongregation = true;
    reg.limparClearsCongregation = true;
    reg.windowFontBold = true;
    reg.tabOrder = names({"CBNome", "txtendereco", "txtbairro", "txttelefone", "txtcelular", "txtemail", "txtcidade",
                          "CBUF", "CBLocal", "Cadastra", "Altera", "Exclui", "Limpa", "Imprimir", "LstEvangelistas"});
    // Said only when the new name stays out of the entries.
    reg.texts.changedShown = ChangeMessage::OnlyWhenNotCarried;
    reg.texts.tips = {{QStringLiteral("CBNome"), QStringLiteral("Evangelista")},
                      {QStringLiteral("txtendereco"), QStringLiteral("Endereço")},
                      {QStringLiteral("txtbairro"), QStringLiteral("Bairro")},
                      {QStringLiteral("txtcidade"), QStringLiteral("Cidade")},
                      {QStringLiteral("txtemail"), QStringLiteral("Email")},
                      {QStringLiteral("CBUF"), QStringLiteral("UF")},
                      {QStringLiteral("CBLocal"), QStringLiteral("Campo")}};
    return reg;
}

PersonRegister employees()
{
    PersonRegister reg =
        describe({StaffKind::Funcionario, "USRCadastro_de_Funcionarios", "Cadastro de Funcionários", "TBFuncionarios",
                  "Funcionario", "Local", "LstFuncionarios", "LoadFuncionario", "LoadFuncionarioindividual",
                  "Funcionario", "Você deve informar o Campo em que o Funcionario vai trabalhar!"});
    reg.fixedColumns = {{QStringLiteral("numero"), QString()}};
    reg.presetsSedeWithOneCongregation = true;
    reg.limparClearsCongregation = true;
    reg.namePick = true;
    reg.namePickSelects = true;
    reg.texts.congregationLabel = QStringLiteral("Local Trabalho");
    reg.statesBoxName = QStringLiteral("cbuf");
    reg.tabOrder = names({"CBNome", "txtbairro", "txtcelular", "txttelefone", "txtemail", "txtcidade", "CBLocal",
                          "Cadastra", "txtendereco", "Altera", "Exclui", "Limpa", "Imprimir", "LstFuncionarios",
                          "cbuf"});
    reg.texts.tips = {{QStringLiteral("CBNome"), QStringLiteral("Funcionário")},
                      {QStringLiteral("txtendereco"), QStringLiteral("Endreço")},
                      {QStringLiteral("txtbairro"), QStringLiteral("Bairro")},
                      {QStringLiteral("txtcidade"), QStringLiteral("Cidade")},
                      {QStringLiteral("txtemail"), QStringLiteral("Email")},
                      {QStringLiteral("cbuf"), QStringLiteral("Funcionário")},
                      {QStringLiteral("CBLocal"), QStringLiteral("Local do Trabalho")}};
    return reg;
}

// DRPastores: name, congregation and mobile (the e-mail is stored, not printed) under the title
// that takes the denomination label's place.
report::ReportLayout pastorsLayout()
{
    const report::Font line(QStringLiteral("Tahoma"), 8.25, true, true);
    report::ReportLayout layout =
        report::boundLineLayout(QStringLiteral("Pastores"), 262,
                                {{QStringLiteral("nome"), 0, 4455},
                                 {QStringLiteral("campo"), 4530, 2340, report::Align::Centre},
                                 {QStringLiteral("celular"), 7005, 1815, report::Align::Centre}},
                                line);
    layout.reportHeader.height = 1605;
    // The title replaces the header's label item, and a rule is appended along the bottom of the
    // taller header.
    layout.reportHeader.items[report::HeaderLabelItem] =
        report::Label(QStringLiteral("PASTORES DA IGREJA"), {4403, 1028, 3375, 405},
                      report::Font(QStringLiteral("Tahoma"), 14.25, true));
    layout.reportHeader.items.append(report::Rule(285, 1545, 9480));
    layout.margins = {850, 100, 850, 50};
    return layout;
}

} // namespace

// Each register is built on the first call and kept for the program's life, so callers may hold
// the reference. Funcionario and any other value give the employees' register.
const PersonRegister &staffRegister(StaffKind kind)
{
    static const PersonRegister pastorRegister = pastors();
    static const PersonRegister evangelistRegister = evangelists();
    static const PersonRegister employeeRegister = employees();
    switch (kind) {
    case StaffKind::Pastor:
        return pastorRegister;
    case StaffKind::Evangelista:
        return evangelistRegister;
    case StaffKind::Funcionario:
        break;
    }
    return employeeRegister;
}

// Looks only in the two other registers, giving one entry per stored person with exactly that
// name. Entries come in register order Pastor, Evangelista, Funcionario, and by Codigo within
// each. Example: for an evangelist X, with pastor X stored in congregation A, the result is
// {Pastor, A}.
QList<Namesake> staffNamesakes(Connection &db, StaffKind kind, const QString &name)
{
    QList<Namesake> found;
    for (const StaffKind other : {StaffKind::Pastor, StaffKind::Evangelista, StaffKind::Funcionario}) {
        if (other == kind)
            continue;
        const PersonRegister &reg = staffRegister(other);
        // Table and column names come from the registers' descriptions.
        const Rows rows =
            db.query(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ? COLLATE BINARY ORDER BY Codigo")
                         .arg(reg.congregationColumn, reg.table, reg.nameColumn),
                     {name});
        for (const Row &row : rows)
            found.append({other, row.text(reg.congregationColumn)});
    }
    return found;
}

// Static settings per kind, built on the first call; only the pastors' list sets the fourth field.
const PersonListPrint &staffListPrint(StaffKind kind)
{
    static const PersonListPrint pastorList{QStringLiteral("TBRelPastores"), QStringLiteral("RELAÇÃO DE PASTORES"),
                                            QStringLiteral("PASTOR"), true};
    static const PersonListPrint evangelistList{QStringLiteral("TBRelEvangelistas"),
                                                QStringLiteral("RELAÇÃO DE EVANGELISTAS"),
                                                QStringLiteral("EVANGELISTA")};
    static const PersonListPrint employeeList{QStringLiteral("TBRelFuncionarios"),
                                              QStringLiteral("RELAÇÃO DE FUNCIONARIOS"),
                                              QStringLiteral("FUNCIONÁRIO")};
    switch (kind) {
    case StaffKind::Pastor:
        return pastorList;
    case StaffKind::Evangelista:
        return evangelistList;
    case StaffKind::Funcionario:
        break;
    }
    return employeeList;
}

// Pastors get their own layout. The other two use the shared person-list layout with a title, and
// the employees' title is the register caption rather than a "RELAÇÃO" heading.
report::ReportLayout staffListLayout(StaffKind kind)
{
    switch (kind) {
    case StaffKind::Pastor:
        return pastorsLayout();
    case StaffKind::Evangelista:
        return personListLayout(QStringLiteral("RELAÇÃO DE EVANGELISTAS"));
    case StaffKind::Funcionario:
        break;
    }
    return personListLayout(QStringLiteral("Cadastro de Funcionários"));
}

} // namespace registers
