/*
 * A dialog that registers and deletes accounting classes and lists them with their debit/credit
 * type and link. The constructor builds the widgets, then Form_Load fills the name box and the
 * full list. Every handler runs inside trapErrors, setting `line` at each step so the error report
 * names the failing step. Each database use opens the shared connection with ConnectDB and closes
 * it with FechaDB around a single call. Picking a list row puts the window in delete mode: the
 * row's key goes into the hidden CBCodigo, Cadastra is disabled and Exclui enabled. limpar empties
 * CBCodigo and returns the window to register mode.
 */
#include "accounts/USRCadastro_de_SubConta.h"

#include "accounts/ClassRules.h"
#include "accounts/WindowParts.h"
#include "common/ErrorReport.h"
#include "common/ForceCase.h"
#include "common/ImageButton.h"
#include "common/ListView.h"
#include "common/Platform.h"
#include "common/WindowWidgets.h"
#include "db/Module1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace accounts;

namespace {

// Serves both as the window's object name and as the source of the error-report label.
const QString WindowName = QStringLiteral("USRCadastro_de_SubConta");
const QString Label = formLabel(WindowName);

// Column indices of LstEnquadramento. Column 0 holds the Codigo key at width 0, so it cannot be
// seen but can still be read back with item->text(ColCodigo).
enum Column { ColCodigo = 0, ColSubconta = 1, ColTipo = 2, ColVinculo = 3 };

} // namespace

USRCadastro_de_SubConta::USRCadastro_de_SubConta(QWidget *parent) : QDialog(parent)
{
    makeFixedWindow(this, WindowName, QStringLiteral("Cadastro de Enquadramento Contábil"), QSize(9600, 7800));
    buildControls();
    Form_Load();
}

void USRCadastro_de_SubConta::buildControls()
{
    auto *nameLabel = new QLabel(QStringLiteral("Enquadrameno...."), this);
    CBNome = editableList(QStringLiteral("CBNome"), QStringLiteral("Enquadramento Contábel"), this);
    // Text typed into the name box is forced to upper case.
    attachForceCase(CBNome, LetterCase::Upper, QStringLiteral("CBNome_Change"));

    // The debit and credit buttons share typePair, so limpar can untick both in one call.
    const DebitCreditPair type = debitCreditPair(QStringLiteral("Option1"), QStringLiteral("Option2"), this);
    Option1 = type.debit;
    Option2 = type.credit;
    typePair = type.group;

    Exclui = pictureButton(StandardButtons::Exclui, QStyle::SP_TrashIcon, ButtonFace, this);
    Limpa = pictureButton(StandardButtons::Limpa, QStyle::SP_DialogResetButton, ButtonFace, this);
    Cadastra = pictureButton(StandardButtons::Cadastra, QStyle::SP_DialogSaveButton, ButtonFace, this);

    LstEnquadramento = new ListView(this);
    LstEnquadramento->setObjectName(QStringLiteral("LstEnquadramento"));
    LstEnquadramento->setColumns({{QString(), 0},
                                  {QStringLiteral("ENQUADRAMENTO"), 4600},
                                  {QStringLiteral("D/C"), 700, Qt::AlignHCenter},
                                  {QStringLiteral("VÍNCULO"), 3200}});

    // Holds the Codigo of the row picked from the list. Exclui_Click treats an empty text as
    // "nothing picked".
    CBCodigo = hiddenList(QStringLiteral("CBCodigo"), this);

    auto *fields = new QGridLayout;
    addLabelledField(fields, 0, 0, nameLabel, CBNome);
    // The type buttons sit under the name field, in the same column.
    fields->addLayout(type.row, 1, 1);
    fields->setColumnStretch(1, 1);

    auto *main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(centredRow({Exclui, Limpa, Cadastra}));
    // A stretch of 1 gives the list all spare height.
    main->addWidget(LstEnquadramento, 1);

    // activated is emitted only when the user picks an item, not when the list is filled by code.
    connect(CBNome, qOverload<int>(&QComboBox::activated), this, [this] { CBNome_Click(); });
    connect(Cadastra, &ImageButton::clicked, this, [this] { Cadastra_Click(); });
    connect(Exclui, &ImageButton::clicked, this, [this] { Exclui_Click(); });
    connect(Limpa, &ImageButton::clicked, this, [this] { Limpa_Click(); });
    connect(LstEnquadramento, &ListView::itemClicked, this,
            [this](ListItem *item) { LstEnquadramento_ItemClick(item); });
    attachColumnSort(LstEnquadramento, QStringLiteral("LstEnquadramento_ColumnClick"));
}

void USRCadastro_de_SubConta::Form_Load()
{
    // Nothing is picked when the window opens, so there is nothing to delete yet.
    Exclui->setEnabled(false);
    trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        line = 10;
        centreOnScreen(this);
        line = 20;
        ConnectDB();
        const QStringList names = classNames(GlobalConnection());
        // The connection is closed before the names reach the widget, so filling the box needs no
        // open database.
        FechaDB();
        fillList(CBNome, names);
        line = 30;
        LoadSubConta();
    });
}

void USRCadastro_de_SubConta::LoadSubConta()
{
    trapErrors(Label, QStringLiteral("LoadSubConta"), [this](int &line) {
        line = 10;
        // The list is emptied first, so a reload replaces the rows instead of adding to them.
        LstEnquadramento->clear();
        line = 20;
        ConnectDB();
        const QList<SubContaRow> rows = allClasses(GlobalConnection());
        FechaDB();
        line = 30;
        for (const SubContaRow &row : rows)
            LstEnquadramento->addRow({QString::number(row.Codigo), row.subconta, row.tipo, row.vinculo});
    });
}

void USRCadastro_de_SubConta::LoadSubContaIndividual()
{
    trapErrors(Label, QStringLiteral("LoadSubContaIndividual"), [this](int &line) {
        line = 10;
        LstEnquadramento->clear();
        line = 20;
        ConnectDB();
        // Only the rows that match the name in the box are shown. Cadastra_Click uses this to show
        // the existing rows that clash with a duplicate name.
        const QList<SubContaRow> rows = classesMatching(GlobalConnection(), CBNome->currentText());
        FechaDB();
        line = 30;
        for (const SubContaRow &row : rows)
            LstEnquadramento->addRow({QString::number(row.Codigo), row.subconta, row.tipo, row.vinculo});
    });
}

void USRCadastro_de_SubConta::Cadastra_Click()
{
    trapErrors(Label, QStringLiteral("Cadastra_Click"), [this](int &line) {
        line = 10;
        const QString typed = CBNome->currentText();
        // An empty string when neither type is ticked; checkNewClass receives it unchanged and
        // decides whether that is acceptable.
        const QString tipo = tickedType(Option1, Option2);
        line = 20;
        ConnectDB();
        // The checks run on their own connection, which is closed before any message is shown.
        // When the class is refused, nothing is written.
        const std::optional<Refusal> refused = checkNewClass(GlobalConnection(), typed, tipo);
        FechaDB();
        if (refused) {
            // On a duplicate name the list is narrowed to the matching rows before the message, so
            // the user can see the class that already exists.
            if (refused->duplicateName)
                LoadSubContaIndividual();
            showMessage(refused->message, refused->icon);
            if (refused->focus == FocusField::Name)
                CBNome->setFocus();
            return;
        }
        line = 30;
        // The row is built only after the checks pass, then written on a second connection.
        const SubContaRow row = newClassRow(typed, tipo);
        ConnectDB();
        appendSubConta(GlobalConnection(), row);
        FechaDB();
        line = 40;
        showMessage(QStringLiteral("Cadastro do Enquadramento ") + row.subconta +
                        QStringLiteral(" efetuado com sucesso."),
                    MsgIcon::Exclamation);
        line = 50;
        // Clearing and then reloading the full list leaves the window in register mode, with the
        // new row listed.
        limpar();
        LoadSubConta();
    });
}

void USRCadastro_de_SubConta::Exclui_Click()
{
    trapErrors(Label, QStringLiteral("Exclui_Click"), [this](int &line) {
        line = 10;
        // Without a picked row it returns without asking.
        if (CBCodigo->currentText().isEmpty())
            return;
        if (askYesNo(QStringLiteral("Confirma exclusão?"), MsgIcon::None) != MsgAnswer::Yes)
            return;
        line = 20;
        ConnectDB();
        // The hidden box's text comes from column 0 of a list row, so it converts to the key.
        // deleteClass returns the deleted class's name for the message.
        const QString deleted = deleteClass(GlobalConnection(), CBCodigo->currentText().toLongLong());
        FechaDB();
        line = 30;
        showMessage(QStringLiteral("Exclusão DO Enquadramento ") + deleted + QStringLiteral(" efetuada com sucesso."),
                    MsgIcon::Exclamation);
        line = 40;
        // As after a registration, the form is cleared and the full list reloaded, so the deleted
        // row disappears.
        limpar();
        LoadSubConta();
    });
}

void USRCadastro_de_SubConta::limpar()
{
    trapErrors(Label, QStringLiteral("limpar"), [this](int &line) {
        line = 10;
        CBNome->setEditText(QString());
        // Unticks both type buttons through their group.
        clearOptions(typePair);
        line = 20;
        // Nothing is picked any more: back to registering until a row is picked again.
        CBCodigo->setEditText(QString());
        Exclui->setEnabled(false);
        Cadastra->setEnabled(true);
    });
}

void USRCadastro_de_SubConta::Limpa_Click()
{
    trapErrors(Label, QStringLiteral("Limpa_Click"), [this](int &line) {
        line = 10;
        // The button only clears the form; the list keeps whatever rows it shows.
        limpar();
    });
}

void USRCadastro_de_SubConta::CBNome_Click()
{
    trapErrors(Label, QStringLiteral("CBNome_Click"), [this](int &line) {
        line = 10;
        // Picking a name reloads the full list, not just the rows matching that name.
        LoadSubConta();
    });
}

void USRCadastro_de_SubConta::LstEnquadramento_ItemClick(ListItem *item)
{
    trapErrors(Label, QStringLiteral("LstEnquadramento_ItemClick"), [&](int &line) {
        line = 10;
        // The window switches to delete mode before the checks below.
        Cadastra->setEnabled(false);
        Exclui->setEnabled(true);
        if (LstEnquadramento->rowCount() == 0 || !item)
            return;
        line = 20;
        // The key goes into the hidden box for Exclui_Click; the name is shown in the name box.
        CBCodigo->setEditText(item->text(ColCodigo));
        CBNome->setEditText(item->text(ColSubconta));
        line = 30;
        // The D/C cell is compared with the TipoDC values. Any other text leaves the type buttons
        // as they were.
        if (item->text(ColTipo) == TipoDC::Debito)
            Option1->setChecked(true);
        else if (item->text(ColTipo) == TipoDC::Credito)
            Option2->setChecked(true);
    });
}
