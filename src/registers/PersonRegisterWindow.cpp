/*
 * One window serves every people register, driven by its PersonRegister: entry boxes, five
 * buttons, and a list of the stored people. It has two modes: new entry, where only Cadastra
 * works, and picked, where Altera and Exclui work on the Codigo kept in picked_. Picking a list
 * row or a name fills the boxes. Every write goes through registerPerson, changePerson or
 * deletePerson, then clears the boxes, returns to new entry and reloads the list. Hooks that do
 * nothing here let a register add controls, columns and checks.
 */
#include "registers/PersonRegisterWindow.h"

#include "church/ChurchWidgets.h"
#include "common/ErrorReport.h"
#include "common/ForceCase.h"
#include "common/ImageButton.h"
#include "common/ListPick.h"
#include "common/ListView.h"
#include "common/MaskedBox.h"
#include "common/PhoneMasks.h"
#include "common/Platform.h"
#include "common/WindowWidgets.h"
#include "db/Collation.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace registers {

namespace {

// Preset into the congregation box when the church has exactly one congregation.
const QString Sede = QStringLiteral("SEDE");
const QString CrLf = QStringLiteral("\r\n");

// A stable sort, so texts that compareNames ranks equal keep their order.
QStringList sortedByName(QStringList texts)
{
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString &a, const QString &b) { return compareNames(a, b) < 0; });
    return texts;
}

} // namespace

// Only the window itself is set up here; the controls are built by setUp, which the creator calls
// next.
PersonRegisterWindow::PersonRegisterWindow(const PersonRegister &reg, QWidget *parent)
    : QDialog(parent), reg_(reg), label_(formLabel(reg.window))
{
    makeFixedWindow(this, reg.window, reg.caption, QSize(10410, 7770), Qt::Tool);
    setFont(windowFont(8.25, reg.windowFontBold));
}

PersonRegisterWindow::~PersonRegisterWindow()
{
    disconnectChildren(this);
}

// Building, wiring and loading must run in this order, because connectEvents and Form_Load use the
// controls that buildControls makes.
void PersonRegisterWindow::setUp()
{
    buildControls();
    connectEvents();
    Form_Load();
}

// Hook for a register's own controls on the given grid row; none here.
void PersonRegisterWindow::addOwnControls(QGridLayout *, int) {}

// No own columns, so record() writes none.
QList<QPair<QString, QVariant>> PersonRegisterWindow::ownColumns() const
{
    return {};
}

// No check of its own: refusalOf's rules alone decide.
std::optional<EntryRefusal> PersonRegisterWindow::ownRefusal(const PersonRecord &)
{
    return std::nullopt;
}

void PersonRegisterWindow::pickOwnColumns(const QStringList &) {}

void PersonRegisterWindow::clearOwnControls() {}

void PersonRegisterWindow::buildControls()
{
    // A control for which the register names no tip gets an empty tip, QHash::value's default.
    const auto tip = [this](const char *name) { return reg_.texts.tips.value(QString::fromLatin1(name)); };
    QFrame *panel = panelFrame(QStringLiteral("Painel"), this);

    CBNome = inBoxFont(editableList(QStringLiteral("CBNome"), tip("CBNome"), panel));
    txtendereco = textBox(QStringLiteral("txtendereco"), panel, tip("txtendereco"));
    txtbairro = textBox(QStringLiteral("txtbairro"), panel, tip("txtbairro"));
    txttelefone = inBoxFont(new MaskedBox(QStringLiteral("txttelefone"), telephoneMaskSpec(), panel));
    txtcelular = inBoxFont(new MaskedBox(QStringLiteral("txtcelular"), mobileMaskSpec(), panel));
    txttelefone->setToolTip(tip("txttelefone"));
    txtcelular->setToolTip(tip("txtcelular"));
    if (reg_.mobileCentred)
        txtcelular->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    txtemail = textBox(QStringLiteral("txtemail"), panel, tip("txtemail"));
    txtemail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtcidade = textBox(QStringLiteral("txtcidade"), panel, tip("txtcidade"));
    // The states box's object name and tip come from the register, not from a fixed name.
    CBUF = inBoxFont(editableList(reg_.statesBoxName, reg_.texts.tips.value(reg_.statesBoxName), panel));
    CBLocal = inBoxFont(editableList(QStringLiteral("CBLocal"), tip("CBLocal"), panel));
    txttelefone->setJumpTarget(txtcelular);
    txtcelular->setJumpTarget(txtemail);
    // A very long name in a list must not widen the fixed window.
    for (QComboBox *combo : {CBNome, CBUF, CBLocal}) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(2);
    }

    // Name, congregation, state, address, district and city are forced to capitals, and the e-mail
    // to small letters.
    attachForceCase(CBNome, LetterCase::Upper, QStringLiteral("CBNome_Change"));
    attachForceCase(CBLocal, LetterCase::Upper, QStringLiteral("CBLOCAL_Change"));
    attachForceCase(CBUF, LetterCase::Upper);
    for (QLineEdit *box : {txtendereco, txtbairro, txtcidade})
        attachForceCase(box, LetterCase::Upper);
    attachForceCase(txtemail, LetterCase::Lower);

    auto *grid = new QGridLayout;
    auto place = [&](int row, int column, const QString &text, QWidget *box, int span = 1) {
        addLabelledField(grid, row, column, fieldLabel(text, panel), box, span);
    };
    place(0, 0, QStringLiteral("Nome "), CBNome, 5);
    place(1, 0, QStringLiteral("Endereço"), txtendereco, 3);
    place(1, 4, QStringLiteral("Bairro"), txtbairro);
    place(2, 0, QStringLiteral("Telefone"), txttelefone);
    place(2, 2, QStringLiteral("Celular"), txtcelular);
    place(3, 0, QStringLiteral("E-mail.:"), txtemail);
    place(3, 2, QStringLiteral("Cidade"), txtcidade);
    place(3, 4, QStringLiteral("UF"), CBUF);
    place(4, 0, reg_.texts.congregationLabel, CBLocal, 3);
    // Row 4 is the congregation's row; a register may put its own controls beside it.
    addOwnControls(grid, 4);
    // Only columns 1, 3 and 5 take spare width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);

    // A register's tip replaces the standard button tip only when the register names that button.
    const auto button = [&](const ButtonTexts &texts, QStyle::StandardPixmap picture) {
        ButtonTexts own = texts;
        if (reg_.texts.tips.contains(texts.name))
            own.tip = reg_.texts.tips.value(texts.name);
        return actionButton(own, picture, panel);
    };
    Altera = button(StandardButtons::Altera, QStyle::SP_FileDialogDetailedView);
    Exclui = button(StandardButtons::Exclui, QStyle::SP_TrashIcon);
    Limpa = button(StandardButtons::Limpa, QStyle::SP_DialogResetButton);
    Cadastra = button(StandardButtons::Cadastra, QStyle::SP_DialogSaveButton);
    Imprimir = button(StandardButtons::Imprimir, QStyle::SP_FileDialogContentsView);

    QHBoxLayout *buttons = centredRow({Altera, Exclui, Limpa, Cadastra, Imprimir});
    if (reg_.countsCongregations) {
        // Shows the number of congregations; nothing reads it.
        NumeroCong = inBoxFont(new QLineEdit(panel));
        NumeroCong->setObjectName(QStringLiteral("NumeroCong"));
        NumeroCong->setReadOnly(true);
        NumeroCong->setFocusPolicy(Qt::NoFocus);
        NumeroCong->setAlignment(Qt::AlignCenter);
        NumeroCong->setFixedWidth(30);
        // The count is inserted before the row's last item.
        buttons->insertWidget(buttons->count() - 1, NumeroCong);
    }

    // A hidden, non-exclusive option used as a trigger: checking it reloads the window.
    ATUALIZANDO = optionButton(QStringLiteral("ATUALIZANDO"), QStringLiteral("ATUALIZANDO"), panel);
    ATUALIZANDO->setAutoExclusive(false);
    ATUALIZANDO->hide();

    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addLayout(grid);
    panelLayout->addLayout(buttons);

    list = new ListView(this);
    list->setObjectName(reg_.listName);
    list->setFont(listFont());
    list->setColumns(personListColumns(reg_));
    list->sortBy(reg_.initialSortColumn, Qt::AscendingOrder);
    // Column clicks sort the list; the event name is the list's, as listEvent builds it.
    attachColumnSort(list, listEvent(QStringLiteral("_ColumnClick")));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(list, 1);
    setTabPath();
}

// With no register order, the path is the boxes in reading order, then the buttons and the list.
// Otherwise it is the named controls in the register's order, with the first taking the focus.
// Q_ASSERT_X checks each name only in debug builds.
void PersonRegisterWindow::setTabPath()
{
    QList<QWidget *> path;
    if (reg_.tabOrder.isEmpty()) {
        path = {CBNome, txtendereco, txtbairro, txttelefone, txtcelular, txtemail, txtcidade, CBLocal,
                CBUF,   Altera,      Exclui,    Limpa,       Cadastra,   Imprimir, list};
    } else {
        for (const QString &name : reg_.tabOrder) {
            auto *control = findChild<QWidget *>(name);
            Q_ASSERT_X(control, "setTabPath", qPrintable(name));
            path.append(control);
        }
        path.first()->setFocus();
    }
    // Each control is linked to the one after it, so a path of n controls makes n − 1 links.
    for (qsizetype i = 1; i < path.size(); ++i)
        setTabOrder(path[i - 1], path[i]);
}

void PersonRegisterWindow::connectEvents()
{
    connect(list, &ListView::itemClicked, this, [this] { ItemClick(); });
    connect(Cadastra, &ImageButton::clicked, this, [this] { Cadastra_Click(); });
    connect(Altera, &ImageButton::clicked, this, [this] { Altera_Click(); });
    connect(Exclui, &ImageButton::clicked, this, [this] { Exclui_Click(); });
    connect(Limpa, &ImageButton::clicked, this, [this] { Limpa_Click(); });
    connect(Imprimir, &ImageButton::clicked, this, [this] { Imprimir_Click(); });
    // Only the change to checked acts; the uncheck done in ATUALIZANDO_Click emits toggled(false)
    // and is ignored.
    connect(ATUALIZANDO, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ATUALIZANDO_Click();
    });
    // A pick from a list is its click; a text typed or set by code is not.
    if (reg_.namePick)
        onListPick(CBNome, [this](int index) { CBNome_Click(index); });
    // The congregation pick narrows the list only for a register that names a congregation loader.
    if (!reg_.loadOfCongregation.isEmpty())
        onListPick(CBLocal, [this](int index) { CBLocal_Click(index); });
}

// Example: listEvents "Lstbolsista" with "_ItemClick" gives "Lstbolsista_ItemClick"; with
// listEvents empty, the list's object name takes its place.
QString PersonRegisterWindow::listEvent(const QString &event) const
{
    return (reg_.listEvents.isEmpty() ? reg_.listName : reg_.listEvents) + event;
}

// Texts are taken as the boxes hold them, untrimmed; the two masked boxes give storedText, and the
// register's own columns come from ownColumns().
PersonRecord PersonRegisterWindow::record() const
{
    PersonRecord r;
    r.nome = CBNome->currentText();
    r.endereco = txtendereco->text();
    r.bairro = txtbairro->text();
    r.telefone = txttelefone->storedText();
    r.Celular = txtcelular->storedText();
    r.Email = txtemail->text();
    r.Cidade = txtcidade->text();
    r.uf = CBUF->currentText();
    r.congregacao = CBLocal->currentText();
    r.ownColumns = ownColumns();
    return r;
}

// Also reached through ATUALIZANDO, so each run resets the mode and refills every list.
void PersonRegisterWindow::Form_Load()
{
    trapErrors(label_, QStringLiteral("Form_Load"), [this](int &line) {
        line = 10;
        centreOnScreen(this);
        enterNewEntryMode();
        line = 20;
        int congregations = 0;
        if (reg_.countsCongregations) {
            // The count runs in its own trap under its own name; if it is not read, congregations
            // stays 0 and SEDE is not preset.
            trapErrors(label_, QStringLiteral("LoadCongregação"), [&](int &countLine) {
                countLine = 10;
                congregations = congregationCount();
                NumeroCong->setText(QString::number(congregations));
            });
        }
        line = 30;
        ::fillList(CBLocal, sortedByName(congregationNames()));
        fillNameBox();
        // Unlike the congregations above, which are always sorted by compareNames, states are
        // sorted only when the register asks.
        const QStringList states = stateCodes();
        ::fillList(CBUF, reg_.statesSorted ? sortedByName(states) : states);
        line = 40;
        LoadAll();
        line = 50;
        // Done only after the list is loaded, with the preset asked for and exactly one
        // congregation counted.
        if (reg_.presetsSedeWithOneCongregation && congregations == 1)
            CBLocal->setEditText(Sede);
    });
}

// The name box lists every stored person's name column, in the order personRows returns.
void PersonRegisterWindow::fillNameBox()
{
    ::fillList(CBNome, columnTexts(personRows(reg_), reg_.nameColumn));
}

void PersonRegisterWindow::addRows(const Rows &rows)
{
    // listTexts lays each row out in the list's column order.
    for (const Row &row : rows)
        list->addRow(listTexts(reg_, row));
}

void PersonRegisterWindow::LoadAll()
{
    trapErrors(label_, reg_.loadAll, [this](int &line) {
        line = 10;
        list->clear();
        addRows(personRows(reg_));
    });
}

// Returns the rows it shows so callers can use the first one; if the read fails, the result stays
// empty.
Rows PersonRegisterWindow::LoadNamed(const QString &name)
{
    Rows found;
    trapErrors(label_, reg_.loadNamed, [&](int &line) {
        line = 10;
        list->clear();
        found = personsNamed(reg_, name);
        addRows(found);
    });
    return found;
}

void PersonRegisterWindow::LoadOfCongregation(const QString &congregacao)
{
    trapErrors(label_, reg_.loadOfCongregation, [&](int &line) {
        line = 10;
        list->clear();
        addRows(personsOf(reg_, congregacao));
    });
}

// Clearing picked_ makes Altera and Exclui return at once even if they are reached.
void PersonRegisterWindow::enterNewEntryMode()
{
    picked_.reset();
    nomeSelecionado_.clear();
    Cadastra->setEnabled(true);
    Altera->setEnabled(false);
    Exclui->setEnabled(false);
}

// Does not set picked_; showPerson does that.
void PersonRegisterWindow::enterPickedMode()
{
    Cadastra->setEnabled(false);
    Altera->setEnabled(true);
    Exclui->setEnabled(true);
}

// Keeps the Codigo and the name as shown: Altera uses the Codigo to find the person and the name
// to detect a rename. A Codigo text that is not a number gives 0.
void PersonRegisterWindow::showPerson(const QStringList &texts)
{
    picked_ = texts.value(ColCodigo).toLongLong();
    nomeSelecionado_ = texts.value(ColNome);
    CBNome->setEditText(texts.value(ColNome));
    txtendereco->setText(texts.value(ColEndereco));
    txtbairro->setText(texts.value(ColBairro));
    txttelefone->setText(texts.value(ColTelefone));
    txtcelular->setText(texts.value(ColCelular));
    txtemail->setText(texts.value(ColEmail));
    txtcidade->setText(texts.value(ColCidade));
    CBUF->setEditText(texts.value(ColUf));
    CBLocal->setEditText(texts.value(ColCampo));
    pickOwnColumns(texts);
}

void PersonRegisterWindow::ItemClick()
{
    trapErrors(label_, listEvent(QStringLiteral("_ItemClick")), [this](int &line) {
        line = 10;
        const QStringList texts = list->selectedTexts();
        // A click that leaves no row selected changes nothing.
        if (texts.isEmpty())
            return;
        line = 20;
        enterPickedMode();
        showPerson(texts);
    });
}

// The list is narrowed to the people of the picked name and the first of them is shown. showPerson
// sets picked_ either way, but only namePickSelects switches the buttons.
void PersonRegisterWindow::CBNome_Click(int index)
{
    trapErrors(label_, QStringLiteral("CBNome_Click"), [this, index](int &line) {
        line = 10;
        const Rows found = LoadNamed(CBNome->itemText(index));
        if (found.isEmpty())
            return;
        line = 20;
        // The first person of that name read.
        showPerson(listTexts(reg_, found.first()));
        if (reg_.namePickSelects)
            enterPickedMode();
    });
}

void PersonRegisterWindow::CBLocal_Click(int index)
{
    trapErrors(label_, QStringLiteral("CBLocal_Click"), [this, index](int &line) {
        line = 10;
        LoadOfCongregation(CBLocal->itemText(index));
    });
}

// Reloads the whole window, then unchecks the trigger so it can fire again.
void PersonRegisterWindow::ATUALIZANDO_Click()
{
    trapErrors(label_, QStringLiteral("ATUALIZANDO_Click"), [this](int &line) {
        line = 10;
        Form_Load();
        ATUALIZANDO->setChecked(false);
    });
}

// The UF box always keeps its text; the congregation is cleared only when the register says so.
void PersonRegisterWindow::limpar()
{
    trapErrors(label_, QStringLiteral("limpar"), [this](int &line) {
        line = 10;
        CBNome->clearEditText();
        txtendereco->clear();
        txtbairro->clear();
        txttelefone->clear();
        txtcelular->clear();
        txtemail->clear();
        txtcidade->clear();
        line = 20;
        if (reg_.limparClearsCongregation)
            CBLocal->clearEditText();
        clearOwnControls();
    });
}

// Clears the boxes and drops any pick.
void PersonRegisterWindow::Limpa_Click()
{
    trapErrors(label_, QStringLiteral("Limpa_Click"), [this](int &line) {
        line = 10;
        limpar();
        enterNewEntryMode();
    });
}

// ownCodigo is 0 for a new person and the picked Codigo for a change; it is passed to refusalOf
// with the register's own check. A name-taken refusal shows the people of that name in the list
// before the message. The focus then goes to the name or the congregation box, as the refusal
// says.
bool PersonRegisterWindow::refused(const PersonRecord &record, qint64 ownCodigo)
{
    const std::optional<EntryRefusal> refusal =
        refusalOf(reg_, record, ownCodigo, [this, &record] { return ownRefusal(record); });
    if (!refusal)
        return false;
    if (refusal->nameTaken)
        LoadNamed(record.nome);
    showMessage(refusal->message, MsgIcon::Critical);
    if (refusal->focus == RefusalFocus::Name)
        CBNome->setFocus();
    else if (refusal->focus == RefusalFocus::Congregation)
        CBLocal->setFocus();
    return true;
}

// The picked person is no longer stored, so the pick is dropped and the list is reloaded from the
// table.
void PersonRegisterWindow::personGone()
{
    showMessage(PersonGone, MsgIcon::Critical);
    enterNewEntryMode();
    LoadAll();
}

void PersonRegisterWindow::Cadastra_Click()
{
    trapErrors(label_, QStringLiteral("Cadastra_Click"), [this](int &line) {
        line = 10;
        takeFocus(Cadastra);
        const PersonRecord r = record();
        line = 20;
        // On a refusal, the boxes stay as typed and the mode is unchanged.
        if (refused(r, 0))
            return;
        line = 30;
        registerPerson(reg_, r);
        line = 40;
        showMessage(reg_.texts.registered.of(r.nome), reg_.texts.registered.icon);
        line = 50;
        // After a registration, the window returns to an empty new entry and reloads the list.
        limpar();
        enterNewEntryMode();
        LoadAll();
        line = 60;
        if (reg_.nameBoxFollowsWrites) {
            fillNameBox();
            CBNome->setFocus();
        }
    });
}

void PersonRegisterWindow::Altera_Click()
{
    trapErrors(label_, QStringLiteral("Altera_Click"), [this](int &line) {
        line = 10;
        takeFocus(Altera);
        if (!picked_)
            return;
        const PersonRecord r = record();
        line = 20;
        if (refused(r, *picked_))
            return;
        line = 30;
        // An exact, case-sensitive comparison with the name as picked.
        const bool renamed = r.nome != nomeSelecionado_;
        bool carry = true;
        // carry stays true when the name is unchanged, when the register asks no question, or when
        // the answer is Yes.
        if (renamed && !reg_.texts.renameQuestion.isEmpty())
            carry = askYesNo(reg_.texts.renameQuestion, MsgIcon::None) == MsgAnswer::Yes;
        line = 40;
        // A false result from changePerson is treated as the person being gone.
        if (!changePerson(reg_, *picked_, r, carry)) {
            personGone();
            return;
        }
        line = 50;
        // Example with OnlyWhenNotCarried: a rename answered No shows the message, while a rename
        // answered Yes, or no rename, shows none.
        if (reg_.texts.changedShown == ChangeMessage::Always || (renamed && !carry))
            showMessage(reg_.texts.changed.of(r.nome), reg_.texts.changed.icon);
        line = 60;
        limpar();
        enterNewEntryMode();
        LoadAll();
        if (reg_.nameBoxFollowsWrites)
            fillNameBox();
    });
}

void PersonRegisterWindow::Exclui_Click()
{
    trapErrors(label_, QStringLiteral("Exclui_Click"), [this](int &line) {
        line = 10;
        takeFocus(Exclui);
        if (!picked_)
            return;
        // The confirmation names the person as stored, not as the boxes show.
        const std::optional<QString> stored = storedName(reg_, *picked_);
        if (!stored) {
            personGone();
            return;
        }
        line = 20;
        // Any answer but Yes leaves everything as it was.
        if (askYesNo(QStringLiteral("Confirma exclusão?") + CrLf + *stored, reg_.texts.deleteIcon, QString(),
                     reg_.texts.deleteDefault)
            != MsgAnswer::Yes)
            return;
        line = 30;
        // deletePerson gives the deleted name for the message; an empty result is treated as the
        // person being gone.
        const std::optional<QString> deleted = deletePerson(reg_, *picked_);
        if (!deleted) {
            personGone();
            return;
        }
        line = 40;
        showMessage(reg_.texts.deleted.of(*deleted), reg_.texts.deleted.icon);
        line = 50;
        limpar();
        enterNewEntryMode();
        LoadAll();
        if (reg_.nameBoxFollowsWrites)
            fillNameBox();
    });
}

} // namespace registers
