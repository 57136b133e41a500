/*
 * Keeps the church's own record. The constructor builds a panel of masked and plain boxes over a
 * list, then Form_Load runs a database upgrade step, fills the list and loads the states. Clicking
 * a row copies its hidden and shown columns into the boxes, keeps the row's Codigo in the hidden
 * CBCodigo and enables Altera. Cadastra and Altera read every box through record(), stop at the
 * first refusal, write, then clear the boxes and reload the list. Each handler runs inside
 * trapErrors, and the line variable marks the step it has reached.
 */
#include "church/USRCadastro_de_Igreja.h"

#include "church/ChurchWidgets.h"
#include "common/AppServices.h"
#include "common/Calendar.h"
#include "common/ErrorReport.h"
#include "common/ForceCase.h"
#include "common/ImageButton.h"
#include "common/ListView.h"
#include "common/MaskedBox.h"
#include "common/Platform.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "db/MAlterarBD.h"
#include "church/OrganisationDatePicker.h"
#include "db/Module1.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Also the object name of the dialog; Label is derived from it for every trapErrors report.
const QString WindowName = QStringLiteral("USRCadastro_de_Igreja");
const QString Label = formLabel(WindowName);

const QString TelephonePlaceholder = QStringLiteral("____-____");
const QString CepPlaceholder = QStringLiteral("__.___-___");

// The masked boxes of the church record. The area code runs its rules on every change of its text,
// also a change made by code, and has no key filter.
MaskSpec dddSpec()
{
    return {QString::fromUtf8(DddPlaceholder), MaskRules::OnChange, {MaskSeparator::parentheses(2)}, 4,
            MaskEntering::SelectAll, false, Qt::AlignHCenter};
}

// The placeholder holds eight digit places split four and four by the dash that the separator
// adds.
MaskSpec telephoneSpec()
{
    return {TelephonePlaceholder, MaskRules::OnKeyPress, {MaskSeparator::append(4, QStringLiteral("-"))}, 8,
            MaskEntering::Plain, false, Qt::AlignHCenter};
}

MaskSpec mobileSpec()
{
    return {QString::fromUtf8(ChurchMobilePlaceholder), MaskRules::OnKeyPress,
            {MaskSeparator::append(5, QStringLiteral("-"))}, 9, MaskEntering::SelectAll, false, Qt::AlignHCenter};
}

// Two separators, a dot and a dash, match the two marks in CepPlaceholder.
MaskSpec cepSpec()
{
    return {CepPlaceholder, MaskRules::OnKeyPress,
            {MaskSeparator::append(2, QStringLiteral(".")), MaskSeparator::append(6, QStringLiteral("-"))}, 9,
            MaskEntering::Plain, false, Qt::AlignHCenter};
}

// Entering selects the stored number rather than erasing it, so that leaving the box unchanged
// keeps it.
MaskSpec cnpjSpec()
{
    return {QString::fromUtf8(CnpjPlaceholder),
            MaskRules::OnKeyPress,
            {MaskSeparator::append(2, QStringLiteral(".")), MaskSeparator::append(6, QStringLiteral(".")),
             MaskSeparator::append(10, QStringLiteral("/")), MaskSeparator::append(15, QStringLiteral("-"))},
            17,
            MaskEntering::Highlight,
            false,
            Qt::AlignLeft};
}

// The list's columns: header, width in twips (0 hidden), alignment; and the TBIgreja column shown.
struct ChurchColumn {
    // The header, width and alignment handed to the ListView.
    ListColumn list;
    // The TBIgreja column read for this list column. The name is looked up case as written, as in
    // "Email" and "Cidade".
    const char *column;
};

// Built once on first call and shared by buildControls, which sets the columns, and LoadIgreja,
// which reads each row in this order.
const QList<ChurchColumn> &churchColumns()
{
    // Width 0 keeps a column hidden while its value stays in the row for LstIgreja_ItemClick.
    // CNPJ, CEP and the date reach the boxes only this way.
    static const QList<ChurchColumn> columns = {
        {{QStringLiteral("Codigo"), 0}, "Codigo"},
        {{QStringLiteral("IGREJA"), 4500}, "igreja"},
        {{QStringLiteral("ENDEREÇO"), 2500}, "endereco"},
        {{QStringLiteral("Nº."), 600}, "numero"},
        {{QStringLiteral("BAIRRO"), 1240, Qt::AlignHCenter}, "bairro"},
        {{QStringLiteral("TELEFONE"), 0}, "telefone"},
        {{QStringLiteral("EMAIL"), 2500, Qt::AlignHCenter}, "Email"},
        {{QStringLiteral("CIDADE"), 1500}, "Cidade"},
        {{QStringLiteral("UF"), 600}, "uf"},
        {{QStringLiteral("SINODO"), 0}, "sinodo"},
        {{QStringLiteral("PRESBITERIO"), 0}, "presbiterio"},
        {{QStringLiteral("VESK"), 0}, "vesk"},
        {{QStringLiteral("TRSOUREIRO"), 0}, "tesoureiro"},
        {{QStringLiteral("COMPLEMENTO"), 0}, "complemento"},
        {{QStringLiteral("CEP"), 0}, "cep"},
        {{QStringLiteral("CELULAR"), 0}, "Celular"},
        {{QStringLiteral("HPAGE"), 0}, "hpage"},
        {{QStringLiteral("CNPJ"), 0}, "cnpj"},
        {{QStringLiteral("DATA"), 0}, "Data"},
        {{QStringLiteral("SIN"), 0}, "siglasinodo"},
        {{QStringLiteral("PRESB"), 0}, "siglapresbiterio"},
        {{QStringLiteral("DDD"), 0}, "ddd"},
        {{QStringLiteral("ORDEM"), 0}, "ordem"},
    };
    return columns;
}

// Indexes into churchColumns: each value must equal its entry's position. Inserting or moving a
// column there without changing this enum makes the row click fill boxes from the wrong column.
// There are 23 entries in both, with ColCodigo = 0 through ColOrdem = 22.
enum ListPosition {
    ColCodigo = 0, ColIgreja, ColEndereco, ColNumero, ColBairro, ColTelefone, ColEmail, ColCidade, ColUf, ColSinodo,
    ColPresbiterio, ColVesk, ColTesoureiro, ColComplemento, ColCep, ColCelular, ColHpage, ColCnpj, ColData, ColSigla,
    ColSiglaPresb, ColDdd, ColOrdem
};

// The format LstIgreja_ItemClick parses the Data column with. It must match what displayStoredDate
// writes into the list, or every picked date comes back invalid and shows blank.
const QString DateShown = QStringLiteral("dd/MM/yyyy");

// Sets the editable text only, so a value absent from the combo's items is still shown and
// returned by currentText().
void setListText(QComboBox *list, const QString &text)
{
    list->setEditText(text);
}
}

USRCadastro_de_Igreja::USRCadastro_de_Igreja(QWidget *parent) : QDialog(parent)
{
    // Controls must exist before Form_Load, which fills them.
    makeFixedWindow(this, WindowName, QStringLiteral("Cadastro da Igreja"), QSize(13215, 7770));
    buildControls();
    Form_Load();
}

void USRCadastro_de_Igreja::buildControls()
{
    // The rows of boxes and the action buttons go on this frame; the list sits below it in the
    // dialog's own layout.
    QFrame *panel = panelFrame(QStringLiteral("Painel"), this);

    CBNome = inBoxFont(editableList(QStringLiteral("CBNome"), QStringLiteral("Nome da Igreja"), panel));
    DTPData = inBoxFont(new OrganisationDatePicker(QStringLiteral("DTPData"), QStringLiteral("Define a Data"), panel));
    txtcnpj = new MaskedBox(QStringLiteral("txtcnpj"), cnpjSpec(), panel);
    txtendereco = textBox(QStringLiteral("txtendereco"), panel);
    txtnum = textBox(QStringLiteral("txtnum"), panel);
    txtcomplemento = textBox(QStringLiteral("txtcomplemento"), panel);
    txtbairro = textBox(QStringLiteral("txtbairro"), panel);
    txtcidade = textBox(QStringLiteral("txtcidade"), panel);
    CBUF = inBoxFont(editableList(QStringLiteral("CBUF"), QString(), panel));
    txtcep = new MaskedBox(QStringLiteral("txtcep"), cepSpec(), panel);
    txtddd = new MaskedBox(QStringLiteral("txtddd"), dddSpec(), panel);
    txttelefone = new MaskedBox(QStringLiteral("txttelefone"), telephoneSpec(), panel);
    txtcelular = new MaskedBox(QStringLiteral("txtcelular"), mobileSpec(), panel);
    txtemail = textBox(QStringLiteral("txtemail"), panel);
    txtordem = textBox(QStringLiteral("txtordem"), panel);
    txthpage = textBox(QStringLiteral("txthpage"), panel);
    CBTesoureiro = inBoxFont(editableList(QStringLiteral("CBTesoureiro"), QString(), panel));
    txtsinodo = textBox(QStringLiteral("txtsinodo"), panel, QStringLiteral("Sínodo"));
    txtsin = textBox(QStringLiteral("txtsin"), panel, QStringLiteral("Sigla do Sínodo"));
    txtpresbiterio = textBox(QStringLiteral("txtpresbiterio"), panel, QStringLiteral("Presbitério"));
    txtpresb = textBox(QStringLiteral("txtpresb"), panel, QStringLiteral("Sigla do Presbitério"));
    // The masked boxes get the box font here, since they are built with new rather than through
    // inBoxFont.
    for (MaskedBox *box : {txtcnpj, txtcep, txtddd, txttelefone, txtcelular})
        inBoxFont(box);

    // Each jump target chains the telephone boxes in entry order, CEP to area code to telephone to
    // mobile to e-mail. The CNPJ jumps to the order number.
    txtcep->setJumpTarget(txtddd);
    txtddd->setJumpTarget(txttelefone);
    txttelefone->setJumpTarget(txtcelular);
    txtcelular->setJumpTarget(txtemail);
    txtcnpj->setJumpTarget(txtordem);

    // Names, state and treasurer go upper case, and e-mail lower case. Number, order number and
    // home page keep the case typed.
    for (QComboBox *list : {CBNome, CBUF, CBTesoureiro})
        attachForceCase(list, LetterCase::Upper);
    for (QLineEdit *box : {txtendereco, txtcomplemento, txtbairro, txtcidade, txtsinodo, txtsin, txtpresbiterio, txtpresb})
        attachForceCase(box, LetterCase::Upper);
    attachForceCase(txtemail, LetterCase::Lower);

    Limpa = actionButton(StandardButtons::Limpa, QStyle::SP_DialogResetButton, panel);
    Altera = actionButton(StandardButtons::Altera, QStyle::SP_FileDialogDetailedView, panel);
    Cadastra = actionButton(StandardButtons::Cadastra, QStyle::SP_DialogSaveButton, panel);
    // Altera has nothing to change until a row is picked.
    Altera->setEnabled(false);

    // Six rows of label and box pairs; the width of each box in twips (0: takes the room left).
    struct Field {
        const char *label;
        QWidget *box;
        int width;
    };
    const QList<QList<Field>> rows = {
        {{"Igreja", CBNome, 0}, {"Data Organiz.", DTPData, 1500}, {"CNPJ", txtcnpj, 2300}},
        {{"Endereço", txtendereco, 0}, {"Nº.", txtnum, 900}, {"Complemento", txtcomplemento, 2500}},
        {{"Bairro", txtbairro, 0}, {"Cidade ", txtcidade, 3000}, {"UF ", CBUF, 900}, {"CEP", txtcep, 1400}},
        {{"DDD", txtddd, 700}, {"Telefone Igreja", txttelefone, 1400}, {"Celular", txtcelular, 1500},
         {"E-mail.:", txtemail, 0}},
        {{"Nº Ordem", txtordem, 1200}, {"HPage", txthpage, 0}, {"Tesoureiro ", CBTesoureiro, 4000}},
        {{"Sínodo ", txtsinodo, 0}, {"Sigla", txtsin, 1000}, {"Presbitério ", txtpresbiterio, 0}, {"Sigla", txtpresb, 1000}},
    };
    auto *panelLayout = new QVBoxLayout(panel);
    QWidget *previous = nullptr;
    for (const QList<Field> &row : rows) {
        auto *line = new QHBoxLayout;
        for (const Field &field : row) {
            line->addWidget(fieldLabel(QString::fromUtf8(field.label), panel));
            // A fixed width keeps the box at that size with stretch 0. A width of 0 gets stretch
            // 1, so boxes of width 0 in one row share what is left equally.
            if (field.width > 0)
                field.box->setFixedWidth(twips(field.width));
            line->addWidget(field.box, field.width > 0 ? 0 : 1);
            // Tab order follows the rows left to right and top to bottom, then the buttons, then
            // the list, because previous carries over from row to row.
            if (previous)
                setTabOrder(previous, field.box);
            previous = field.box;
        }
        panelLayout->addLayout(line);
    }
    for (ImageButton *button : {Limpa, Altera, Cadastra}) {
        setTabOrder(previous, button);
        previous = button;
    }
    panelLayout->addLayout(centredRow({Limpa, Altera, Cadastra}));

    LstIgreja = new ListView(this);
    LstIgreja->setObjectName(QStringLiteral("LstIgreja"));
    LstIgreja->setFont(listFont());
    QList<ListColumn> columns;
    for (const ChurchColumn &c : churchColumns())
        columns << c.list;
    LstIgreja->setColumns(columns);
    attachColumnSort(LstIgreja);
    setTabOrder(previous, LstIgreja);

    // Hidden controls with no layout. They hold state for the handlers, not input.
    CBCodigo = hiddenList(QStringLiteral("CBCodigo"), this);
    txtigreja = hiddenBox(QStringLiteral("txtigreja"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(LstIgreja, 1);

    connect(LstIgreja, &ListView::itemClicked, this, [this](ListItem *item) { LstIgreja_ItemClick(item); });
    connect(Cadastra, &ImageButton::clicked, this, [this] { Cadastra_Click(); });
    connect(Altera, &ImageButton::clicked, this, [this] { Altera_Click(); });
    connect(Limpa, &ImageButton::clicked, this, [this] { Limpa_Click(); });
}

void USRCadastro_de_Igreja::Form_Load()
{
    // Each step sets line before it runs, so a failure reports the step reached.
    trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        line = 20;
        centreOnScreen(this);
        // The picker opens on today's date, as the clear action leaves it.
        setOrganisationDate(platform().now().date());
        line = 30;
        // A failing upgrade step is reported, and the window still opens.
        trapErrors(Label, QStringLiteral("Form_Load"), [](int &upgradeLine) {
            upgradeLine = 30;
            AlterarBDSiglaPresbiterio();
        });
        line = 40;
        LoadIgreja();
        line = 50;
        ConnectDB();
        line = 60;
        // States are taken from TBUF in Codigo order, not alphabetical, and only their uf text is
        // kept.
        const Rows states = GlobalConnection().query(QStringLiteral("Select uf from TBUF ORDER BY Codigo"));
        line = 80;
        fillList(CBUF, columnTexts(states, QStringLiteral("uf")));
        line = 120;
        FechaDB();
    });
}

void USRCadastro_de_Igreja::LoadIgreja()
{
    trapErrors(Label, QStringLiteral("LoadIgreja"), [this](int &line) {
        line = 20;
        // Cleared first so a reload after an insert or edit does not duplicate rows.
        LstIgreja->clear();
        line = 30;
        const Rows rows = churchRows();
        for (const Row &row : rows) {
            line = 60;
            QStringList texts;
            for (const ChurchColumn &c : churchColumns()) {
                const QString column = QString::fromLatin1(c.column);
                // Only the Data column is reformatted for display. Every other value is listed as
                // stored, hidden columns included.
                texts << (column == QStringLiteral("Data") ? displayStoredDate(row.text(column)) : row.text(column));
            }
            LstIgreja->addRow(texts);
            line = 300;
            // Overwritten on each row, so after the loop it holds the last row's name. With no
            // rows it keeps the earlier text, empty on first load.
            txtigreja->setText(row.text(QStringLiteral("igreja")));
        }
        line = 340;
        // Runs once, after the loop, with that last name.
        announceChurchChanged(txtigreja->text());
    });
}

void USRCadastro_de_Igreja::setOrganisationDate(const QDate &date)
{
    // The picker takes an optional date: an invalid QDate leaves it blank.
    DTPData->setOptionalDate(date);
}

void USRCadastro_de_Igreja::limpar()
{
    trapErrors(Label, QStringLiteral("limpar"), [this](int &line) {
        line = 20;
        txtsin->clear();
        line = 30;
        txtpresb->clear();
        line = 40;
        // Today, as at Form_Load, so a new record starts dated today.
        setOrganisationDate(platform().now().date());
        line = 50;
        CBNome->clearEditText();
        line = 60;
        txtendereco->clear();
        line = 70;
        // Masked boxes are reset to their placeholder rather than emptied, so their mask shows
        // again.
        txtcep->showPlaceholder();
        line = 80;
        txttelefone->showPlaceholder();
        line = 90;
        // Like any change of the area code, this hands the focus to the telephone box.
        txtddd->showPlaceholder();
        line = 100;
        txtcelular->showPlaceholder();
        line = 110;
        txtbairro->clear();
        line = 120;
        txtcidade->clear();
        line = 130;
        txtnum->clear();
        line = 140;
        txtemail->clear();
        line = 150;
        CBTesoureiro->clearEditText();
        line = 160;
        txtsinodo->clear();
        line = 170;
        txtpresbiterio->clear();
        line = 180;
        txtordem->clear();
        line = 190;
        // Cleared too, so that no text of an earlier record is stored unseen.
        CBUF->clearEditText();
        txtcomplemento->clear();
        txthpage->clear();
        line = 200;
        txtcnpj->showPlaceholder();
    });
}

void USRCadastro_de_Igreja::forgetPick()
{
    // An empty CBCodigo makes Altera_Click's parse fail, so even an enabled Altera then does
    // nothing.
    CBCodigo->clearEditText();
    Altera->setEnabled(false);
}

void USRCadastro_de_Igreja::LstIgreja_ItemClick(ListItem *item)
{
    // switched is false when either step throws; then no box is filled.
    const bool switched = trapErrors(Label, QStringLiteral("LstIgreja_ItemClick"), [this](int &line) {
        line = 20;
        // Cadastra stays disabled after a pick. No code in this window enables it again, so an
        // insert needs the window reopened.
        Cadastra->setEnabled(false);
        line = 30;
        Altera->setEnabled(true);
    });
    // A null item, such as a click on empty space, leaves the buttons switched but the boxes as
    // they were.
    if (!switched || !item)
        return;
    // The values come from the list as loaded; setting a box runs its change rules.
    setListText(CBCodigo, item->text(ColCodigo));
    setListText(CBNome, item->text(ColIgreja));
    txtendereco->setText(item->text(ColEndereco));
    txtnum->setText(item->text(ColNumero));
    txtbairro->setText(item->text(ColBairro));
    txttelefone->setText(item->text(ColTelefone));
    txtemail->setText(item->text(ColEmail));
    txtcidade->setText(item->text(ColCidade));
    setListText(CBUF, item->text(ColUf));
    txtsinodo->setText(item->text(ColSinodo));
    txtpresbiterio->setText(item->text(ColPresbiterio));
    setListText(CBTesoureiro, item->text(ColTesoureiro));
    txtcomplemento->setText(item->text(ColComplemento));
    txtcep->setText(item->text(ColCep));
    txtcelular->setText(item->text(ColCelular));
    txthpage->setText(item->text(ColHpage));
    // The stored CNPJ is passed through shownCompanyNumber before it enters the mask box.
    txtcnpj->setText(shownCompanyNumber(item->text(ColCnpj)));
    // A row without an organisation date keeps none: the picker shows blank until the user sets one.
    setOrganisationDate(QDate::fromString(item->text(ColData), DateShown));
    txtsin->setText(item->text(ColSigla));
    txtpresb->setText(item->text(ColSiglaPresb));
    // The area code is set last but three. Its OnChange rules run here and, as noted in limpar,
    // move the focus to the telephone box.
    txtddd->setText(item->text(ColDdd));
    txtordem->setText(item->text(ColOrdem));
}

ChurchRecord USRCadastro_de_Igreja::record() const
{
    ChurchRecord r;
    // Combos give currentText, so typed text counts even when it is not one of the items.
    r.igreja = CBNome->currentText();
    r.sinodo = txtsinodo->text();
    r.presbiterio = txtpresbiterio->text();
    r.endereco = txtendereco->text();
    r.numero = txtnum->text();
    r.bairro = txtbairro->text();
    r.Cidade = txtcidade->text();
    r.uf = CBUF->currentText();
    r.tesoureiro = CBTesoureiro->currentText();
    // Masked boxes give storedText rather than their shown text with placeholder marks.
    r.telefone = txttelefone->storedText();
    r.Email = txtemail->text();
    r.cep = txtcep->storedText();
    r.ddd = txtddd->storedText();
    r.Celular = txtcelular->storedText();
    r.complemento = txtcomplemento->text();
    r.cnpj = txtcnpj->storedText();
    // May be invalid when the picker is blank; the record carries it as is.
    r.Data = DTPData->optionalDate();
    r.ordem = txtordem->text();
    r.hpage = txthpage->text();
    r.siglasinodo = txtsin->text();
    r.siglapresbiterio = txtpresb->text();
    return r;
}

bool USRCadastro_de_Igreja::refused(const ChurchRecord &record)
{
    // Only the first refusal is shown, so fixing one box can reveal the next on the following
    // click.
    const std::optional<ChurchRefusal> refusal = firstChurchRefusal(record);
    if (!refusal)
        return false;
    showMessage(refusal->message, MsgIcon::Critical);
    // refusal->box is an object name. If no child has that name, the message still shows and the
    // focus stays where it was.
    if (auto *box = findChild<QWidget *>(refusal->box))
        box->setFocus(Qt::OtherFocusReason);
    return true;
}

void USRCadastro_de_Igreja::Cadastra_Click()
{
    trapErrors(Label, QStringLiteral("Cadastra_Click"), [this](int &line) {
        line = 10;
        // Focus moves to the button before the boxes are read.
        takeFocus(Cadastra);
        const ChurchRecord r = record();
        line = 20;
        // A refused record writes nothing and leaves the boxes as typed for correction.
        if (refused(r))
            return;
        line = 470;
        insertChurch(r);
        line = 1220;
        showMessage(QStringLiteral("Cadastro da Igreja ") + r.igreja + QStringLiteral(" efetuado com sucesso."),
                    MsgIcon::Exclamation);
        line = 1230;
        // Cleared before the reload, so the boxes are empty when the new list appears.
        limpar();
        line = 1240;
        LoadIgreja();
        line = 1250;
        // One insert per opening of the window.
        Cadastra->setEnabled(false);
        line = 1260;
        forgetPick();
    });
}

void USRCadastro_de_Igreja::Altera_Click()
{
    trapErrors(Label, QStringLiteral("Altera_Click"), [this](int &line) {
        line = 10;
        takeFocus(Altera);
        bool picked = false;
        // The Codigo comes from the hidden combo set by the row click. Empty or non-numeric text,
        // as after forgetPick, gives picked == false and the click ends silently. For example ""
        // returns, and "12" updates row 12.
        const qint64 codigo = CBCodigo->currentText().toLongLong(&picked);
        if (!picked)
            return;
        const ChurchRecord r = record();
        line = 20;
        if (refused(r))
            return;
        line = 30;
        updateChurch(codigo, r);
        line = 40;
        showMessage(QStringLiteral("Alteração cadastral da ") + r.igreja + QStringLiteral(" efetuada com sucesso"),
                    MsgIcon::Exclamation);
        line = 50;
        // Clearing and forgetting the pick come before the reload, so Altera is disabled and no
        // stale Codigo remains once the list changes.
        limpar();
        forgetPick();
        line = 60;
        LoadIgreja();
    });
}

void USRCadastro_de_Igreja::Limpa_Click()
{
    trapErrors(Label, QStringLiteral("Limpa_Click"), [this](int &line) {
        line = 10;
        // Cadastra keeps its state here: clearing does not re-enable an insert already made or
        // blocked by a pick.
        limpar();
        line = 20;
        forgetPick();
    });
}
