/*
 * A dialog for keeping a payroll ledger of credits and debits by name, set up entirely by a
 * LedgerConfig: its tables, captions, list name, procedure names for error reports and,
 * optionally, a history function that takes the place of the Histórico box. The constructor builds
 * the widgets and then runs Form_Load, which centres the window, runs AlterarBD, puts today in the
 * date, fills the names and lists every row in date order. Clicking a row copies its columns into
 * the boxes and its key into the hidden CBCodigo; Altera_Click and Exclui_Click act on that key,
 * and an empty CBCodigo means no row is picked. Each handler runs inside trapErrors, and after any
 * change the list and the balance are rebuilt from what is stored. However the dialog ends, done
 * shows the parent's Frame3 and hides its Frame6.
 */
#include "payroll/PayrollLedger.h"

#include "accounts/AccountRecords.h"
#include "common/AppError.h"
#include "common/Calendar.h"
#include "common/ErrorReport.h"
#include "common/ForceCase.h"
#include "common/ImageButton.h"
#include "common/ListView.h"
#include "common/MoneyBox.h"
#include "common/Platform.h"
#include "common/PickButtons.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "db/MAlterarBD.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace payroll {

namespace {

// The order of the list's columns, which must match setColumns in buildControls and listTexts;
// ColDataOrdem is a hidden column holding the date year first, so sorting it as text gives date
// order.
enum Column { ColCodigo = 0, ColData, ColNome, ColHistorico, ColValor, ColTipo, ColDataOrdem };

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    makeBold(label);
    return label;
}

QStringList listTexts(const LedgerRow &row)
{
    // An amount that parses is shown in Money's text form; one that does not is shown as stored.
    const std::optional<Money> amount = Money::parse(row.Valor);
    return {QString::number(row.Codigo), displayDate(row.Data),           row.Nome, row.Historico,
            amount ? amount->toText() : row.Valor, row.Tipo, yearFirstDate(row.Data)};
}

} // namespace

PayrollLedgerWindow::PayrollLedgerWindow(LedgerConfig config, QWidget *parent)
    : QDialog(parent), config_(std::move(config)), label_(formLabel(config_.windowName))
{
    makeFixedWindow(this, config_.windowName, config_.caption, config_.sizeTwips, Qt::Tool);
    buildControls();
    Form_Load();
}

PayrollLedgerWindow::~PayrollLedgerWindow()
{
    disconnectChildren(this);
}

void PayrollLedgerWindow::buildControls()
{
    makeBold(this);
    auto *heading = new QLabel(config_.heading, this);
    heading->setAlignment(Qt::AlignCenter);
    makeBold(heading, 14.25);

    QFrame *frame = panelFrame(QStringLiteral("Frame1"), this);
    DTPData = datePicker(QStringLiteral("DTPData"), QStringLiteral("Define a Data"), frame);
    DTPData->setFixedWidth(twips(1700));
    CBNome = editableList(QStringLiteral("CBNome"), QString(), frame);
    CBNome->setFixedWidth(twips(4500));
    attachForceCase(CBNome, LetterCase::Upper, QStringLiteral("CBNome_Change"));
    // With a history function no Histórico box exists and txtHistorico stays null; limpar,
    // ItemClick and the layout check for it, and rowFromFields reads it only when no history
    // function is set.
    if (!config_.history) {
        txtHistorico = new QLineEdit(frame);
        txtHistorico->setObjectName(QStringLiteral("txtHistorico"));
        txtHistorico->setMaxLength(60);
        attachForceCase(txtHistorico, LetterCase::Upper);
    }
    txtValor = new QLineEdit(frame);
    txtValor->setObjectName(QStringLiteral("txtValor"));
    txtValor->setFixedWidth(twips(1900));
    attachMoneyBox(txtValor, {.keyFilter = true,
                              .boxName = QStringLiteral("txtValor"),
                              .keyPressName = QStringLiteral("txtvalor_KeyPress")});
    Option1 = optionButton(QStringLiteral("Option1"), config_.creditCaption, frame);
    Option2 = optionButton(QStringLiteral("Option2"), config_.debitCaption, frame);
    options_ = exclusiveGroup({Option1, Option2}, this);

    const QSize face(1000, 735);
    Lanca = pictureButton({QStringLiteral("Lança"), QStringLiteral("Lançar"), QStringLiteral("Efetua o Cadastramento")},
                          QStyle::SP_DialogSaveButton, face, frame);
    Altera = pictureButton(StandardButtons::Altera, QStyle::SP_BrowserReload, face, frame);
    Exclui = pictureButton(StandardButtons::Exclui, QStyle::SP_TrashIcon, face, frame);
    Limpa = pictureButton(StandardButtons::Limpa, QStyle::SP_DialogResetButton, face, frame);

    // Only shows the balance: read-only, in normal contrast.
    txtsaldo = new QLineEdit(frame);
    txtsaldo->setObjectName(QStringLiteral("txtsaldo"));
    txtsaldo->setReadOnly(true);
    txtsaldo->setFocusPolicy(Qt::NoFocus);
    txtsaldo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtsaldo->setFixedSize(twips(2300), twips(400));
    makeBold(txtsaldo, 11.25);
    // These hidden boxes hold the credit and debit totals behind the balance shown in txtsaldo.
    txtCreditos = hiddenBox(QStringLiteral("txtCreditos"), this);
    txtDebitos = hiddenBox(QStringLiteral("txtDebitos"), this);
    CBCodigo = hiddenList(QStringLiteral("CBCodigo"), this);

    list_ = new ListView(this);
    list_->setObjectName(config_.listName);
    // The Codigo column is zero wide, so the row's key is hidden from view but still in the item's
    // texts for ItemClick.
    list_->setColumns({{QStringLiteral("Codigo"), 0},
                       {QStringLiteral("DATA"), 1400},
                       {QStringLiteral("NOME"), 3000},
                       {QStringLiteral("HISTÓRICO"), 2700},
                       {QStringLiteral("VALOR"), 1500, Qt::AlignRight},
                       {QStringLiteral("TIPO"), 700, Qt::AlignHCenter},
                       {QString(), 0}});
    attachColumnSort(list_);

    auto *fields = new QGridLayout;
    int row = 0;
    addLabelledField(fields, row++, 0, fieldLabel(QStringLiteral("Data"), frame), DTPData);
    addLabelledField(fields, row++, 0, fieldLabel(QStringLiteral("Nome"), frame), CBNome);
    if (txtHistorico)
        addLabelledField(fields, row++, 0, fieldLabel(QStringLiteral("Histórico"), frame), txtHistorico, 2);
    auto *amountRow = new QHBoxLayout;
    amountRow->addWidget(txtValor);
    amountRow->addSpacing(twips(300));
    amountRow->addWidget(Option1);
    amountRow->addWidget(Option2);
    amountRow->addStretch();
    fields->addWidget(fieldLabel(QStringLiteral("Valor"), frame), row, 0);
    fields->addLayout(amountRow, row, 1, 1, 2);
    fields->setColumnMinimumWidth(0, twips(1100));
    fields->setColumnStretch(2, 1);

    auto *buttons = new QHBoxLayout;
    for (QWidget *button : {static_cast<QWidget *>(Lanca), static_cast<QWidget *>(Altera),
                            static_cast<QWidget *>(Exclui), static_cast<QWidget *>(Limpa)})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *saldo = fieldLabel(QStringLiteral("Saldo"), frame);
    makeBold(saldo, 11.25);
    buttons->addWidget(saldo);
    buttons->addWidget(txtsaldo);

    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(fields);
    frameLayout->addLayout(buttons);

    auto *main = new QVBoxLayout(this);
    main->addWidget(heading);
    main->addWidget(frame);
    main->addWidget(list_, 1);

    // Picking a name from the list shows only that name's rows and balance.
    connect(CBNome, qOverload<int>(&QComboBox::activated), this, [this] { loadOfName(); });
    connect(list_, &ListView::itemClicked, this, [this](ListItem *item) { ItemClick(item); });
    connect(Lanca, &ImageButton::clicked, this, [this] { Lanca_Click(); });
    connect(Altera, &ImageButton::clicked, this, [this] { Altera_Click(); });
    connect(Exclui, &ImageButton::clicked, this, [this] { Exclui_Click(); });
    connect(Limpa, &ImageButton::clicked, this, [this] { Limpa_Click(); });
}

void PayrollLedgerWindow::Form_Load()
{
    // Set before trapErrors, so the buttons start in the entry state even if loading fails.
    showPickState(Lanca, Altera, Exclui, false);
    trapErrors(label_, QStringLiteral("Form_Load"), [this](int &line) {
        line = 10;
        centreOnScreen(this);
        line = 20;
        AlterarBD();
        line = 30;
        DTPData->setDate(platform().now().date());
        line = 40;
        Combo();
        line = 50;
        // Date order from the start; a column click changes it for the rest of the session.
        list_->sortBy(ColDataOrdem, Qt::AscendingOrder);
        loadAll();
    });
}

void PayrollLedgerWindow::Combo()
{
    trapErrors(label_, QStringLiteral("Combo"), [this](int &line) {
        line = 10;
        // The hidden key list gets no items; a key reaches it only as edit text from ItemClick.
        fillList(CBCodigo, {});
        line = 20;
        fillList(CBNome, config_.names());
    });
}

// The balance always covers exactly the rows listed; when it cannot be made, no figure shows.
void PayrollLedgerWindow::load(const std::optional<QString> &nome, const QString &procedure)
{
    trapErrors(label_, procedure, [&](int &line) {
        line = 10;
        // Clearing before the query means that if ledgerRows throws, the list and balance stay
        // empty instead of showing the previous figures.
        list_->clear();
        for (QLineEdit *box : {txtCreditos, txtDebitos, txtsaldo})
            box->clear();
        line = 20;
        // With no name every row is read; with a name, only that name's rows.
        const QList<LedgerRow> rows = ledgerRows(config_.tables, nome);
        line = 30;
        for (const LedgerRow &row : rows)
            list_->addRow(listTexts(row));
        line = 40;
        // The totals come from the very rows just listed; the balance is derived from the credits
        // and debits.
        const LedgerTotals totals = ledgerTotals(rows);
        txtCreditos->setText(totals.creditos.toText());
        txtDebitos->setText(totals.debitos.toText());
        line = 50;
        txtsaldo->setText(totals.saldo().toText());
    });
}

void PayrollLedgerWindow::loadAll()
{
    load(std::nullopt, config_.loadAll);
}

void PayrollLedgerWindow::loadOfName()
{
    // Uses the combo's current text, so a typed name that is not in the list is queried too.
    load(CBNome->currentText(), config_.loadOfName);
}

QString PayrollLedgerWindow::chosenTipo() const
{
    if (Option1->isChecked())
        return accounts::TipoDC::Credito;
    if (Option2->isChecked())
        return accounts::TipoDC::Debito;
    // Empty when neither option is chosen; checkLedgerEntry receives that and decides the refusal.
    return QString();
}

LedgerRow PayrollLedgerWindow::rowFromFields() const
{
    const QString nome = CBNome->currentText();
    const QString tipo = chosenTipo();
    // The key is 0 for a row built from the boxes; with a history function the history is derived
    // from the chosen type and the name, not typed.
    return {0, DTPData->date(), nome, config_.history ? config_.history(tipo, nome) : txtHistorico->text(),
            ledgerAmount(txtValor->text()), tipo};
}

bool PayrollLedgerWindow::refused()
{
    // The notice is shown here, so callers only need to return when this is true.
    const std::optional<QString> refusal =
        checkLedgerEntry({CBNome->currentText(), txtValor->text(), chosenTipo()}, config_.messages);
    if (refusal)
        showMessage(*refusal, MsgIcon::Critical);
    return refusal.has_value();
}

void PayrollLedgerWindow::Lanca_Click()
{
    trapErrors(label_, QStringLiteral("Lança_Click"), [this](int &line) {
        line = 10;
        // The check comes before anything is written, so a refused entry stores nothing.
        if (refused())
            return;
        line = 20;
        recordLedgerRow(config_.tables, rowFromFields());
        line = 30;
        showMessage(QStringLiteral("Valor lançado com sucesso."), MsgIcon::Information);
        line = 40;
        // The list goes back to every row, the boxes are cleared, and the names are refilled so a
        // newly typed name appears in CBNome.
        loadAll();
        limpar();
        Combo();
    });
}

void PayrollLedgerWindow::ItemClick(ListItem *item)
{
    trapErrors(label_, config_.listName + QStringLiteral("_ItemClick"), [&](int &line) {
        line = 10;
        // Set before the null check, so even a click that yields no item switches the buttons to
        // the picked state.
        showPickState(Lanca, Altera, Exclui, true);
        if (!item)
            return;
        line = 20;
        const QStringList texts = item->texts();
        CBCodigo->setEditText(texts.value(ColCodigo));
        // The Data column is read back as dd/MM/yyyy; a text in another form gives an invalid
        // date.
        DTPData->setDate(QDate::fromString(texts.value(ColData), QStringLiteral("dd/MM/yyyy")));
        CBNome->setEditText(texts.value(ColNome));
        if (txtHistorico)
            txtHistorico->setText(texts.value(ColHistorico));
        txtValor->setText(texts.value(ColValor));
        // A type that is neither credit nor debit leaves both options as they were.
        if (texts.value(ColTipo) == accounts::TipoDC::Credito)
            Option1->setChecked(true);
        else if (texts.value(ColTipo) == accounts::TipoDC::Debito)
            Option2->setChecked(true);
        line = 30;
        // After the boxes are filled, the list narrows to the picked name's rows and balance.
        loadOfName();
    });
}

void PayrollLedgerWindow::Altera_Click()
{
    // Set inside the lambda and checked after it: the throw skips showLedgerAnew, so the reload
    // happens here once trapErrors has reported the error.
    bool vanished = false;
    trapErrors(label_, QStringLiteral("Altera_Click"), [&](int &line) {
        line = 10;
        // With no key nothing is picked, and the click does nothing.
        if (CBCodigo->currentText().isEmpty() || refused())
            return;
        line = 20;
        // A false result means no row with that key was changed, as when another session has
        // removed it.
        vanished = !replaceLedgerRow(config_.tables, CBCodigo->currentText().toLongLong(), rowFromFields());
        if (vanished)
            throw AppError(ErrorNumber::NoRowChanged, VanishedLedgerRow);
        line = 30;
        showMessage(QStringLiteral("Lançamento alterado com sucesso."), MsgIcon::Information);
        line = 40;
        showLedgerAnew();
    });
    if (vanished)
        showLedgerAnew();
}

void PayrollLedgerWindow::Exclui_Click()
{
    bool vanished = false;
    trapErrors(label_, QStringLiteral("Exclui_Click"), [&](int &line) {
        line = 10;
        if (CBCodigo->currentText().isEmpty())
            return;
        // Declining clears the boxes only; limpar leaves CBCodigo and the pick state as they were.
        if (askYesNo(QStringLiteral("Confirma exclusão?"), MsgIcon::None) != MsgAnswer::Yes) {
            limpar();
            return;
        }
        line = 20;
        vanished = !deleteLedgerRow(config_.tables, CBCodigo->currentText().toLongLong());
        if (vanished)
            throw AppError(ErrorNumber::NoRowChanged, VanishedLedgerRow);
        line = 30;
        showMessage(QStringLiteral("Lançamento excluído com sucesso."), MsgIcon::Information);
        line = 40;
        showLedgerAnew();
    });
    if (vanished)
        showLedgerAnew();
}

// After a change, or a row another session removed: the ledger as stored now, nothing picked.
void PayrollLedgerWindow::showLedgerAnew()
{
    // The boxes are cleared first, then every row and the balance are reloaded, and last the key
    // is dropped and the buttons return to the entry state.
    limpar();
    loadAll();
    toEntryState();
}

// Nothing stays picked once the boxes are cleared, so "Lançar" is at hand again and "Alterar"
// cannot act on a row the boxes no longer show.
void PayrollLedgerWindow::Limpa_Click()
{
    trapErrors(label_, QStringLiteral("Limpa_Click"), [this](int &line) {
        line = 10;
        limpar();
        toEntryState();
    });
}

void PayrollLedgerWindow::limpar()
{
    txtValor->clear();
    if (txtHistorico)
        txtHistorico->clear();
    // Both the selection and the typed text are cleared.
    CBNome->setCurrentIndex(-1);
    CBNome->setEditText(QString());
    clearOptions(options_);
}

void PayrollLedgerWindow::toEntryState()
{
    // An empty key is what makes Altera_Click and Exclui_Click do nothing.
    CBCodigo->setEditText(QString());
    showPickState(Lanca, Altera, Exclui, false);
}

void PayrollLedgerWindow::done(int result)
{
    // Runs before QDialog::done, and accept, reject and closing the window all end in done, so the
    // cash book is restored on every way out.
    restoreCashBookPanels();
    QDialog::done(result);
}

// However the window closes, the cash book it was opened from shows its cash/bank choice again,
// with its side panel closed.
void PayrollLedgerWindow::restoreCashBookPanels()
{
    // Without a parent nothing is restored; each frame is looked up by object name among the
    // parent's descendants and is skipped when it is not found.
    QWidget *book = parentWidget();
    if (!book)
        return;
    if (QWidget *choice = book->findChild<QWidget *>(QStringLiteral("Frame3")))
        choice->show();
    if (QWidget *sidePanel = book->findChild<QWidget *>(QStringLiteral("Frame6")))
        sidePanel->hide();
}

} // namespace payroll
