/*
 * A fixed-size dialog over the cash accounts chart. It lists every account and registers a new one
 * from the name box, type pair, category frames and class box, plus a pastor for pastoral support;
 * it also renames or deletes the account picked from the list. Each handler runs inside
 * trapErrors, and each database step is bracketed by ConnectDB and FechaDB around a call into the
 * account rules, which do the checks and build the rows. State passes between handlers through the
 * hidden CBCodigo, holding the picked row's key, and through pickedClass and pickedClassName for
 * the class picked from its list. The hidden txtLocal and txtEnquadra hold the picked pastor's
 * congregation and class. A list pick fills the fields and enables Alterar and Excluir; limpar
 * returns the window to registering.
 */
#include "accounts/USRCadastro_de_Contas.h"

#include "accounts/AccountListReport.h"
#include "accounts/AccountRules.h"
#include "accounts/WindowParts.h"
#include "common/ErrorReport.h"
#include "common/ForceCase.h"
#include "common/ImageButton.h"
#include "common/ListView.h"
#include "common/Platform.h"
#include "common/WindowWidgets.h"
#include "common/report/ChurchHeading.h"
#include "db/Collation.h"
#include "db/Module1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace accounts;

namespace {

const QString WindowName = QStringLiteral("USRCadastro_de_Contas");
// The window's label, passed to every trapErrors call in this window.
const QString Label = formLabel(WindowName);

// The columns of LstContas: the key and the values the row pick reads back are hidden.
enum Column { ColCodigo = 0, ColConta = 1, ColSubconta = 2, ColTipo = 4, ColDizimos = 5, ColClassificacao = 6, ColID = 7 };

// Nine texts, one per list column and in the Column order; columns 3 and 8 stay empty, and a
// missing dizimos or ID becomes an empty string.
QStringList listTexts(const ContaRow &row)
{
    return {QString::number(row.Codigo), row.conta, row.subconta, QString(), row.tipo, row.dizimos.value_or(QString()),
            row.Classificacao, row.ID.value_or(QString()), QString()};
}

} // namespace

USRCadastro_de_Contas::USRCadastro_de_Contas(QWidget *parent) : QDialog(parent)
{
    makeFixedWindow(this, WindowName, QStringLiteral("Cadastro de Contas do Caixa"), QSize(10200, 10800));
    buildControls();
    // Form_Load works on the widgets, so buildControls has to run first.
    Form_Load();
}

void USRCadastro_de_Contas::buildControls()
{
    auto *nameLabel = new QLabel(QStringLiteral("Conta..............."), this);
    CBNome = editableList(QStringLiteral("CBNome"), QStringLiteral("Conta"), this);
    attachForceCase(CBNome, LetterCase::Upper, QStringLiteral("CBNome_Change"));

    const DebitCreditPair type = debitCreditPair(QStringLiteral("Option1"), QStringLiteral("Option2"), this);
    Option1 = type.debit;
    Option2 = type.credit;
    // typePair is kept so limpar can untick both type options together; type.row is placed in the
    // grid below.
    typePair = type.group;

    // Each frame gets the category options of its kind, in categoryOptions order. Every button
    // also goes into categoryButtons, which tickedOption scans for both frames.
    auto makeFrame = [this](const QString &name, const QString &title, CategoryFrame frame) {
        auto *box = new QGroupBox(title, this);
        box->setObjectName(name);
        auto *column = new QVBoxLayout(box);
        for (const CategoryOption &option : categoryOptions()) {
            if (option.frame != frame)
                continue;
            QRadioButton *button = optionButton(option.option, option.caption, box);
            column->addWidget(button);
            categoryButtons.append(button);
        }
        column->addStretch();
        return box;
    };
    Frame4 = makeFrame(QStringLiteral("Frame4"), QStringLiteral("Tipo da Conta Crédito"), CategoryFrame::Credit);
    Frame3 = makeFrame(QStringLiteral("Frame3"), QStringLiteral("Tipo da Conta Débito"), CategoryFrame::Debit);

    auto *classLabel = new QLabel(QStringLiteral("Enquadramento "), this);
    CBSubConta = editableList(QStringLiteral("CBSubConta"), QString(), this);
    attachForceCase(CBSubConta, LetterCase::Upper, QStringLiteral("CBSubconta_Change"));

    LabelPastor = new QLabel(QStringLiteral("Pastor"), this);
    LabelPastor->setObjectName(QStringLiteral("LabelPastor"));
    Combo1 = pickOnlyList(QStringLiteral("Combo1"), QString(), this);

    Altera = pictureButton(StandardButtons::Altera, QStyle::SP_BrowserReload, ButtonFace, this);
    Exclui = pictureButton(StandardButtons::Exclui, QStyle::SP_TrashIcon, ButtonFace, this);
    Limpa = pictureButton(StandardButtons::Limpa, QStyle::SP_DialogResetButton, ButtonFace, this);
    Cadastra = pictureButton(StandardButtons::Cadastra, QStyle::SP_DialogSaveButton, ButtonFace, this);
    Imprimir = pictureButton(StandardButtons::Imprimir, QStyle::SP_FileDialogDetailedView, ButtonFace, this);

    LstContas = new ListView(this);
    LstContas->setObjectName(QStringLiteral("LstContas"));
    LstContas->setColumns({{QString(), 0},
                           {QStringLiteral("CONTA"), 4800},
                           {QStringLiteral("ENQUADRAMENTO"), 4000},
                           {QString(), 0},
                           {QStringLiteral("D/C"), 700, Qt::AlignHCenter},
                           {QString(), 0},
                           {QString(), 0},
                           {QString(), 0},
                           {QString(), 0}});

    // Hidden holders: CBCodigo keeps the key of the picked list row, empty when none. Combo1_Click
    // fills txtLocal and txtEnquadra, and Cadastra_Click reads them.
    CBCodigo = hiddenList(QStringLiteral("CBCodigo"), this);
    txtEnquadra = hiddenBox(QStringLiteral("txtEnquadra"), this);
    txtLocal = hiddenBox(QStringLiteral("txtLocal"), this);

    auto *fields = new QGridLayout;
    addLabelledField(fields, 0, 0, nameLabel, CBNome, 3);
    fields->addLayout(type.row, 1, 1, 1, 3);
    fields->addWidget(Frame4, 2, 0, 1, 2);
    fields->addWidget(Frame3, 2, 2, 1, 2);
    addLabelledField(fields, 3, 0, classLabel, CBSubConta, 3);
    addLabelledField(fields, 4, 0, LabelPastor, Combo1, 3);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    auto *main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(centredRow({Altera, Exclui, Limpa, Cadastra, Imprimir}));
    main->addWidget(LstContas, 1);

    // activated fires on a pick from the list; editTextChanged fires on every change of the text,
    // typed or set by code.
    connect(CBNome, qOverload<int>(&QComboBox::activated), this, [this] { CBNome_Click(); });
    connect(CBNome, &QComboBox::editTextChanged, this, [this] { CBNome_Change(); });
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    // Clicks on Option10 to Option14 hide the pastor list, each reporting errors under its own
    // procedure name.
    for (int n = 10; n <= 14; ++n) {
        auto *option = findChild<QRadioButton *>(QStringLiteral("Option%1").arg(n));
        connect(option, &QRadioButton::clicked, this,
                [this, n] { hidePastorFor(QStringLiteral("Option%1_Click").arg(n)); });
    }
    QRadioButton *pastoralSupport = findChild<QRadioButton *>(PastoralSupportOption);
    connect(pastoralSupport, &QRadioButton::clicked, this, [this] { Option15_Click(); });
    // The pastor list goes with "Sustento Pastoral": another category ticked, "Patrimônio" too, hides it.
    connect(pastoralSupport, &QRadioButton::toggled, this, [this](bool ticked) {
        if (!ticked)
            hidePastor();
    });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Combo1_Click(); });
    // The index is passed on so the picked entry's key and text are read from that exact item.
    connect(CBSubConta, qOverload<int>(&QComboBox::activated), this, [this](int index) { CBSubConta_Click(index); });
    connect(CBSubConta, &QComboBox::editTextChanged, this, [this] { CBSubconta_Change(); });
    connect(Cadastra, &ImageButton::clicked, this, [this] { Cadastra_Click(); });
    connect(Altera, &ImageButton::clicked, this, [this] { Altera_Click(); });
    connect(Exclui, &ImageButton::clicked, this, [this] { Exclui_Click(); });
    connect(Limpa, &ImageButton::clicked, this, [this] { Limpa_Click(); });
    connect(Imprimir, &ImageButton::clicked, this, [this] { Imprimir_Click(); });
    connect(LstContas, &ListView::itemClicked, this, [this](ListItem *item) { LstContas_ItemClick(item); });
    attachColumnSort(LstContas, QStringLiteral("LstContas_ColumnClick"));
}

void USRCadastro_de_Contas::Form_Load()
{
    // The type pair stays off until the name box has text, and Alterar and Excluir stay off until
    // a list row is picked.
    Option1->setEnabled(false);
    Option2->setEnabled(false);
    Altera->setEnabled(false);
    Exclui->setEnabled(false);
    // hidePastor also clears any pastor pick and unticks Sustento Pastoral.
    hidePastor();
    trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        // line marks the step reached and goes back to trapErrors by reference, here and in every
        // handler.
        line = 10;
        centreOnScreen(this);
        line = 20;
        fillAccountNames();
        line = 30;
        // An empty type loads every class.
        fillClasses(QString());
        line = 40;
        // The rows arrive in name order, and the list counts as sorted by name: a first click on
        // "CONTA" reverses it.
        LstContas->sortBy(ColConta, Qt::AscendingOrder);
        LoadConta();
    });
}

void USRCadastro_de_Contas::fillAccountNames()
{
    // The connection is open only for the query; the names are put in the box after it is closed.
    ConnectDB();
    const QStringList names = accountNames(GlobalConnection());
    FechaDB();
    fillList(CBNome, names);
}

void USRCadastro_de_Contas::fillClasses(const QString &tipo)
{
    ConnectDB();
    const QList<NamedKey> classes = classChoices(GlobalConnection(), tipo);
    FechaDB();
    fillList(CBSubConta, classes);
    // The class list was just replaced, so an earlier pick is dropped.
    pickedClass.reset();
}

void USRCadastro_de_Contas::LoadConta()
{
    trapErrors(Label, QStringLiteral("LoadConta"), [this](int &line) {
        line = 10;
        // The list is emptied first, so a reload does not repeat rows.
        LstContas->clear();
        line = 20;
        ConnectDB();
        const QList<ContaRow> rows = allAccounts(GlobalConnection());
        line = 30;
        for (const ContaRow &row : rows)
            LstContas->addRow(listTexts(row));
        line = 40;
        FechaDB();
    });
}

void USRCadastro_de_Contas::LoadContaIndividual()
{
    trapErrors(Label, QStringLiteral("LoadContaIndividual"), [this](int &line) {
        line = 10;
        LstContas->clear();
        line = 20;
        ConnectDB();
        // Lists only the accounts matching the name box's text. Cadastra_Click calls this after a
        // duplicate refusal, and the LoadConta in Limpa_Click brings back the whole chart.
        const QList<ContaRow> rows = accountsMatching(GlobalConnection(), CBNome->currentText());
        line = 30;
        for (const ContaRow &row : rows)
            LstContas->addRow(listTexts(row));
        line = 40;
        FechaDB();
    });
}

// Only the frame of the chosen type is enabled. An option left ticked in the other frame stays
// ticked, but prepareNewAccount reads only the chosen type's frame.
void USRCadastro_de_Contas::chooseType(const QString &procedure, const QString &tipo)
{
    trapErrors(Label, procedure, [&](int &line) {
        line = 10;
        // Refilling the class list for the type also drops pickedClass.
        fillClasses(tipo);
        line = 20;
        Frame4->setEnabled(tipo == TipoDC::Credito);
        Frame3->setEnabled(tipo == TipoDC::Debito);
    });
}

void USRCadastro_de_Contas::Option1_Click()
{
    chooseType(QStringLiteral("Option1_Click"), TipoDC::Debito);
}

void USRCadastro_de_Contas::Option2_Click()
{
    chooseType(QStringLiteral("Option2_Click"), TipoDC::Credito);
}

void USRCadastro_de_Contas::hidePastorFor(const QString &procedure)
{
    trapErrors(Label, procedure, [this](int &line) {
        line = 10;
        hidePastor();
    });
}

void USRCadastro_de_Contas::hidePastor()
{
    // Besides hiding, this drops the pastor pick and unticks Sustento Pastoral; it runs from
    // Form_Load, limpar, a list pick, clicks on the other options and the option's own untick.
    LabelPastor->hide();
    Combo1->hide();
    // A pastor picked for an account not made must not be taken by the next one.
    Combo1->setCurrentIndex(-1);
    // Nor may "Sustento Pastoral" stay ticked without its list: the next registration would ask
    // for a pastor that cannot be picked.
    QRadioButton *pastoralSupport = findChild<QRadioButton *>(PastoralSupportOption);
    if (pastoralSupport->isChecked()) {
        // Qt does not untick a checked auto-exclusive radio button through setChecked(false), so
        // exclusivity is turned off for the untick. The untick fires toggled(false), which calls
        // hidePastor again; that call finds the option unticked and stops.
        pastoralSupport->setAutoExclusive(false);
        pastoralSupport->setChecked(false);
        pastoralSupport->setAutoExclusive(true);
    }
}

void USRCadastro_de_Contas::Option15_Click()
{
    trapErrors(Label, QStringLiteral("Option15_Click"), [this](int &line) {
        line = 10;
        Combo1->show();
        LabelPastor->show();
        line = 20;
        // This text only lets the class check pass, since the pastoral row takes its class from
        // txtEnquadra. Setting it also runs CBSubconta_Change, which drops a picked class of
        // another name.
        CBSubConta->setEditText(QStringLiteral("SUSTENTO PASTORAL"));
        line = 30;
        ConnectDB();
        // The pastor list is refilled on each click of the option.
        const QList<NamedKey> pastors = pastorChoices(GlobalConnection());
        FechaDB();
        fillList(Combo1, pastors);
        line = 40;
        showMessage(QStringLiteral("Os lançamentos nesta conta deverão ser feitos diretamente no LIVRO CAIXA. "
                                   "Não consta do formulário SUSTENTO PASTORAL"),
                    MsgIcon::Exclamation);
    });
}

void USRCadastro_de_Contas::Combo1_Click()
{
    trapErrors(Label, QStringLiteral("Combo1_Click"), [this](int &line) {
        line = 10;
        // With no pastor picked, txtLocal and txtEnquadra keep what they held.
        if (Combo1->currentIndex() < 0)
            return;
        ConnectDB();
        // The picked item's data is the pastor's key. His congregation goes to txtLocal, and the
        // class pastoralSupportClass derives from it goes to txtEnquadra.
        txtLocal->setText(pastorCongregation(GlobalConnection(), Combo1->currentData().toLongLong()));
        FechaDB();
        line = 20;
        txtEnquadra->setText(pastoralSupportClass(txtLocal->text()));
    });
}

void USRCadastro_de_Contas::setTypePairEnabled(bool enabled)
{
    Option1->setEnabled(enabled);
    Option2->setEnabled(enabled);
}

void USRCadastro_de_Contas::setCategoryFramesEnabled(bool enabled)
{
    Frame4->setEnabled(enabled);
    Frame3->setEnabled(enabled);
}

void USRCadastro_de_Contas::CBNome_Click()
{
    trapErrors(Label, QStringLiteral("CBNome_Click"), [this](int &line) {
        line = 10;
        // Picking a name from the list turns on the type pair.
        setTypePairEnabled(true);
    });
}

void USRCadastro_de_Contas::CBNome_Change()
{
    trapErrors(Label, QStringLiteral("CBNome_Change"), [this](int &line) {
        line = 10;
        // The pair is on exactly while the name box holds text, so clearing the box turns it off
        // again.
        setTypePairEnabled(!CBNome->currentText().isEmpty());
    });
}

void USRCadastro_de_Contas::CBSubConta_Click(int index)
{
    trapErrors(Label, QStringLiteral("CBSubConta_Click"), [&](int &line) {
        line = 10;
        // Kept until the class list is refilled or the box text stops naming this class. Meanwhile
        // prepareNewAccount resolves the class by this key rather than by the text.
        pickedClass = CBSubConta->itemData(index).toLongLong();
        pickedClassName = CBSubConta->itemText(index);
    });
}

void USRCadastro_de_Contas::CBSubconta_Change()
{
    trapErrors(Label, QStringLiteral("CBSubconta_Change"), [this](int &line) {
        line = 10;
        // Typing over the picked class's name makes the box name a class by its text alone.
        if (pickedClass && !sameName(CBSubConta->currentText(), pickedClassName))
            pickedClass.reset();
    });
}

QString USRCadastro_de_Contas::tickedOption(QGroupBox *frame) const
{
    // The first checked button of that frame wins. With none checked the empty string comes back,
    // and prepareNewAccount refuses it as a missing category.
    for (const QRadioButton *button : categoryButtons)
        if (button->parentWidget() == frame && button->isChecked())
            return button->objectName();
    return QString();
}

void USRCadastro_de_Contas::Cadastra_Click()
{
    trapErrors(Label, QStringLiteral("Cadastra_Click"), [this](int &line) {
        line = 10;
        AccountForm form;
        form.conta = CBNome->currentText();
        form.classText = CBSubConta->currentText();
        form.pickedClass = pickedClass;
        form.tipo = tickedType(Option1, Option2);
        form.creditOption = tickedOption(Frame4);
        form.debitOption = tickedOption(Frame3);
        // Pastor data goes into the form only while a pastor is picked. hidePastor sets the index
        // to -1, so a hidden list adds nothing.
        if (Combo1->currentIndex() >= 0) {
            form.pastor = Combo1->currentText();
            form.pastorCongregation = txtLocal->text();
            form.pastorClass = txtEnquadra->text();
        }
        line = 20;
        ConnectDB();
        // The connection is closed right after the checks and opened again only if a row is to be
        // appended.
        const std::variant<Refusal, ContaRow> prepared = prepareNewAccount(GlobalConnection(), form);
        FechaDB();
        line = 30;
        if (const Refusal *refused = std::get_if<Refusal>(&prepared)) {
            // The same-named accounts are listed before the message is shown.
            if (refused->duplicateName)
                LoadContaIndividual();
            showMessage(refused->message, refused->icon);
            if (refused->focus == FocusField::Name)
                CBNome->setFocus();
            else if (refused->focus == FocusField::Class)
                CBSubConta->setFocus();
            return;
        }
        line = 40;
        ConnectDB();
        appendConta(GlobalConnection(), std::get<ContaRow>(prepared));
        FechaDB();
        line = 50;
        showMessage(QStringLiteral("Cadastro da Conta ") + form.conta + QStringLiteral(" efetuado com sucesso."),
                    MsgIcon::Exclamation);
        line = 60;
        // After the append, the fields are cleared, every list is reloaded and the frames are
        // turned off, while the type pair is left on.
        limpar();
        LoadConta();
        CBNome->setFocus();
        line = 70;
        fillAccountNames();
        line = 80;
        fillClasses(QString());
        line = 90;
        setCategoryFramesEnabled(false);
        setTypePairEnabled(true);
    });
}

void USRCadastro_de_Contas::Altera_Click()
{
    trapErrors(Label, QStringLiteral("Altera_Click"), [this](int &line) {
        line = 10;
        // With no row picked there is no key, and the click does nothing.
        if (CBCodigo->currentText().isEmpty())
            return;
        const qint64 key = CBCodigo->currentText().toLongLong();
        const QString newName = CBNome->currentText();
        line = 20;
        ConnectDB();
        // Only the name is written; other fields edited since the pick are ignored. A refusal
        // closes the connection before the message.
        if (const std::optional<Refusal> refused = checkRename(GlobalConnection(), key, newName)) {
            FechaDB();
            showMessage(refused->message, refused->icon);
            CBNome->setFocus();
            return;
        }
        line = 30;
        // renameAccount throws when no row has the key.
        renameAccount(GlobalConnection(), key, newName);
        FechaDB();
        line = 40;
        // limpar empties CBCodigo, so a further change needs a new pick.
        limpar();
        LoadConta();
        line = 50;
        showMessage(QStringLiteral("Conta alterada com sucesso."), MsgIcon::Information);
    });
}

void USRCadastro_de_Contas::Exclui_Click()
{
    trapErrors(Label, QStringLiteral("Exclui_Click"), [this](int &line) {
        line = 10;
        if (CBCodigo->currentText().isEmpty())
            return;
        // Any answer but Yes cancels before the connection opens.
        if (askYesNo(QStringLiteral("Confirma exclusão?"), MsgIcon::None) != MsgAnswer::Yes)
            return;
        line = 20;
        ConnectDB();
        // The returned name is the one read before the delete, and the message shows it.
        const QString deleted = deleteAccount(GlobalConnection(), CBCodigo->currentText().toLongLong());
        FechaDB();
        line = 30;
        showMessage(QStringLiteral("Exclusão da Conta ") + deleted + QStringLiteral(" efetuada com sucesso."),
                    MsgIcon::Exclamation);
        line = 40;
        limpar();
        LoadConta();
        line = 50;
        setCategoryFramesEnabled(false);
        setTypePairEnabled(true);
        line = 60;
        fillAccountNames();
        fillClasses(QString());
    });
}

void USRCadastro_de_Contas::limpar()
{
    CBNome->setEditText(QString());
    CBSubConta->setEditText(QString());
    // Unticks both type options through their group.
    clearOptions(typePair);
    Exclui->setEnabled(false);
    Altera->setEnabled(false);
    // Cadastrar comes back on, since a list pick turns it off.
    Cadastra->setEnabled(true);
    hidePastor();
    // Nothing is picked any more: "Alterar" and "Excluir" wait for a new pick.
    CBCodigo->setEditText(QString());
}

void USRCadastro_de_Contas::Limpa_Click()
{
    trapErrors(Label, QStringLiteral("Limpa_Click"), [this](int &line) {
        line = 10;
        // The whole chart is reloaded first, replacing a list narrowed to one name after a
        // duplicate refusal.
        LoadConta();
        line = 20;
        limpar();
        line = 30;
        // limpar empties the name box, which can turn the pair off through CBNome_Change, so it is
        // turned back on here.
        setTypePairEnabled(true);
    });
}

void USRCadastro_de_Contas::LstContas_ItemClick(ListItem *item)
{
    trapErrors(Label, QStringLiteral("LstContas_ItemClick"), [&](int &line) {
        line = 10;
        // The buttons are switched before the item check, so a click with no item still leaves
        // Cadastrar off.
        Cadastra->setEnabled(false);
        Exclui->setEnabled(true);
        Altera->setEnabled(true);
        if (LstContas->rowCount() == 0 || !item)
            return;
        line = 20;
        // The row's key goes to the hidden CBCodigo, which Alterar and Excluir read.
        CBCodigo->setEditText(item->text(ColCodigo));
        CBNome->setEditText(item->text(ColConta));
        line = 30;
        const QString tipo = item->text(ColTipo);
        // The pastor list is hidden first, so that a pastoral-support account shows its option
        // while it is changed or deleted; "Limpar" unticks it with the list.
        hidePastor();
        line = 40;
        // Each option unticks only the others of its own frame.
        for (const QString &option : optionsForPick(item->text(ColID), item->text(ColClassificacao)))
            findChild<QRadioButton *>(option)->setChecked(true);
        line = 50;
        // An option ticked anew runs its click (the class list of that type); one already ticked does not.
        if (tipo == TipoDC::Debito || tipo == TipoDC::Credito) {
            QRadioButton *option = tipo == TipoDC::Debito ? Option1 : Option2;
            const bool tickedBefore = option->isChecked();
            option->setChecked(true);
            Frame4->setEnabled(tipo == TipoDC::Credito);
            Frame3->setEnabled(tipo == TipoDC::Debito);
            if (!tickedBefore)
                tipo == TipoDC::Debito ? Option1_Click() : Option2_Click();
        }
        line = 60;
        // The class text is written last, after the type's click has refilled the class list.
        CBSubConta->setEditText(item->text(ColSubconta));
    });
}

void USRCadastro_de_Contas::Imprimir_Click()
{
    trapErrors(Label, QStringLiteral("Imprimir_Click"), [this](int &line) {
        line = 10;
        // The church heading is read before the empty-list check.
        const ChurchHeading church = ChurchHeading::read();
        line = 20;
        if (LstContas->rowCount() == 0) {
            showMessage(QStringLiteral("Não há relatório na lista."), MsgIcon::Critical);
            return;
        }
        line = 30;
        QList<AccountListLine> lines;
        lines.reserve(LstContas->rowCount());
        // The report takes the rows as listed, so a narrowed list prints only those accounts, in
        // the list's current order.
        for (int row = 0; row < LstContas->rowCount(); ++row) {
            const QStringList texts = LstContas->rowTexts(row);
            lines.append({texts[ColConta], texts[ColSubconta], texts[ColTipo]});
        }
        line = 40;
        ReportFillAndShow(QStringLiteral("TBRelContas"), accountListRows(church, lines), DRContas());
    });
}
