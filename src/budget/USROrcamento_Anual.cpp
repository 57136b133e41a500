/*
 * Runs the annual budget window. The year box chooses which year's lines fill the list. The name
 * box looks up the chart account whose kind, binding, id, sub-account and category are stored with
 * a new or changed line, and the three total boxes show receipts, expenses and their difference.
 * Handlers that touch the store open the global connection, call one budget store or rule
 * function, close it and redraw, each inside trapErrors with `line` advanced before every step.
 * Picking a list row fills the boxes and the hidden code that "Alterar" and "Excluir" act on.
 * After every save or delete the boxes are cleared, the buttons return to the opening state, and
 * the list and difference are reloaded.
 */
#include "budget/USROrcamento_Anual.h"

#include "budget/BlankBudgetForm.h"
#include "budget/BudgetRecords.h"
#include "budget/BudgetRules.h"
#include "common/AppError.h"
#include "common/ErrorReport.h"
#include "common/ForceCase.h"
#include "common/ImageButton.h"
#include "common/ListView.h"
#include "common/MaskedBox.h"
#include "common/MoneyBox.h"
#include "common/Platform.h"
#include "common/PickButtons.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "common/report/ChurchHeading.h"
#include "db/Module1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace budget;

namespace {

const QString WindowName = QStringLiteral("USROrcamento_Anual");
// Given to every trapErrors call of the window, together with the handler's name.
const QString Label = formLabel(WindowName);

// The columns of LstOrcamento; the last one, hidden, holds the amount in an order that sorts.
enum Column {
    // The order here must match listTexts and the columns set in buildControls, since rows are
    // read back by these indexes.
    ColCodigo = 0,
    ColData,
    ColAno,
    ColConta,
    ColValor,
    ColSubconta,
    ColTipo,
    ColDizimo,
    ColSustento,
    ColSequencia,
    ColValorOrdem
};

// DeficitRed paints the difference text when a change leaves expenses above receipts. LightYellow
// is the difference box's background when the window opens with totals that differ.
const QColor DeficitRed(255, 0, 0);
const QColor LightYellow(255, 255, 192);

// A box that only shows a total: read-only, in normal contrast.
QLineEdit *totalBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for the largest total of a budget in the fonts every machine has.
    box->setFixedSize(twips(2300), twips(360));
    makeBold(box, 9.75);
    return box;
}

// One list row per stored line, in Column order: eleven texts, with the date, tithe, support and
// sequence columns left blank. The last text is the amount's sort key, so a click on VALOR orders
// by amount rather than by the shown text.
QStringList listTexts(const OrcamentoRow &row)
{
    return {QString::number(row.Codigo), QString(),  row.ano,   row.conta,  shownAmount(row.valor),
            row.subconta,                row.tipo,   QString(), QString(),  QString(),
            amountSortKey(row.valor)};
}

} // namespace

// The controls must exist before Form_Load fills and reads them.
USROrcamento_Anual::USROrcamento_Anual(QWidget *parent) : QDialog(parent)
{
    makeFixedWindow(this, WindowName, QStringLiteral("Orçamento Anual"), QSize(10380, 7770), Qt::Tool);
    buildControls();
    Form_Load();
}

USROrcamento_Anual::~USROrcamento_Anual()
{
    disconnectChildren(this);
}

void USROrcamento_Anual::buildControls()
{
    QFrame *frame = panelFrame(QStringLiteral("Frame1"), this);

    CBAno = editableList(QStringLiteral("CBAno"), QStringLiteral("Ano"), frame);
    CBAno->setFixedWidth(twips(1110));
    makeBold(CBAno);
    // Typed keys reach the list itself, which hands them to its box; both are watched.
    CBAno->installEventFilter(this);
    CBAno->lineEdit()->installEventFilter(this);
    CBNome = editableList(QStringLiteral("CBNome"), QStringLiteral("Conta a ser orçada"), frame);
    CBNome->setFixedWidth(twips(3870));
    makeBold(CBNome);
    attachForceCase(CBNome, LetterCase::Upper, QStringLiteral("CBNome_Change"));
    txtvalor = new QLineEdit(frame);
    txtvalor->setObjectName(QStringLiteral("txtvalor"));
    txtvalor->setToolTip(QStringLiteral("valor orçado"));
    txtvalor->setFixedWidth(twips(1900));
    makeBold(txtvalor);
    attachMoneyBox(txtvalor, {.keyFilter = true,
                              .boxName = QStringLiteral("txtValor"),
                              .keyPressName = QStringLiteral("txtvalor_KeyPress")});

    txtReceitas = totalBox(QStringLiteral("txtReceitas"), frame);
    txtDespesas = totalBox(QStringLiteral("txtDespesas"), frame);
    txtresultado = totalBox(QStringLiteral("txtresultado"), frame);

    Altera = pictureButton(StandardButtons::Altera, QStyle::SP_BrowserReload, QSize(855, 735), frame);
    Exclui = pictureButton(StandardButtons::Exclui, QStyle::SP_TrashIcon, QSize(855, 735), frame);
    Limpa = pictureButton(StandardButtons::Limpa, QStyle::SP_DialogResetButton, QSize(855, 735), frame);
    Cadastra = pictureButton({QStringLiteral("Cadastra"), QStringLiteral("Orçar"), QStringLiteral("Efetua o Lançamento")},
                             QStyle::SP_DialogSaveButton, QSize(855, 735), frame);
    Imprimir = pictureButton(StandardButtons::Imprimir, QStyle::SP_FileDialogDetailedView, QSize(855, 735), frame);

    // Hidden controls. CBCodigo holds the Codigo of the picked line, and the three hidden boxes
    // and the date hold what a line stores besides its name, year and amount.
    CBCodigo = hiddenList(QStringLiteral("CBCodigo"), this);
    subconta = hiddenBox(QStringLiteral("subconta"), this);
    txtvinculo = hiddenBox(QStringLiteral("txtvinculo"), this);
    txtclassificacao = hiddenBox(QStringLiteral("txtclassificacao"), this);
    DTPData = datePicker(QStringLiteral("DTPData"), QStringLiteral("Define a Data"), this);
    DTPData->hide();

    LstOrcamento = new ListView(this);
    LstOrcamento->setObjectName(QStringLiteral("LstOrcamento"));
    LstOrcamento->setToolTip(QStringLiteral("Data"));
    // A width of zero keeps a column out of sight; only year, account, amount and type are shown.
    LstOrcamento->setColumns({{QStringLiteral("Codigo"), 0},
                              {QStringLiteral("DATA"), 0},
                              {QStringLiteral("ANO"), 1040},
                              {QStringLiteral("CONTA"), 5500},
                              {QStringLiteral("VALOR"), 2040, Qt::AlignRight},
                              {QStringLiteral("SUB-CONTA"), 0},
                              {QStringLiteral("TIPO"), 1000, Qt::AlignHCenter},
                              {QStringLiteral("DIZIMO"), 0},
                              {QStringLiteral("SUSTENTO"), 0},
                              {QStringLiteral("sequencia"), 0},
                              {QString(), 0}});
    // The amount is shown as text; its clicks sort by the amount itself.
    LstOrcamento->setClickSortsBy(ColValor, ColValorOrdem);
    attachColumnSort(LstOrcamento, QStringLiteral("LstOrcamento_ColumnClick"));

    auto *fields = new QGridLayout;
    addLabelledField(fields, 0, 0, boldLabel(QStringLiteral("Ano"), frame), CBAno);
    addLabelledField(fields, 1, 0, boldLabel(QStringLiteral("Conta"), frame), CBNome);
    addLabelledField(fields, 2, 0, boldLabel(QStringLiteral("Valor"), frame), txtvalor);
    fields->setColumnMinimumWidth(0, twips(1300));
    fields->setColumnStretch(2, 1);
    auto *buttons = new QHBoxLayout;
    for (QWidget *button : {static_cast<QWidget *>(Altera), static_cast<QWidget *>(Exclui),
                            static_cast<QWidget *>(Limpa), static_cast<QWidget *>(Cadastra),
                            static_cast<QWidget *>(Imprimir)})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *entry = new QVBoxLayout;
    entry->addLayout(fields);
    entry->addStretch();
    entry->addLayout(buttons);

    auto *totals = new QVBoxLayout;
    totals->addWidget(boldLabel(QStringLiteral("Receitas"), frame));
    totals->addWidget(txtReceitas);
    totals->addWidget(boldLabel(QStringLiteral("Despesas"), frame));
    totals->addWidget(txtDespesas);
    totals->addWidget(boldLabel(QStringLiteral("Diferença"), frame));
    totals->addWidget(txtresultado);
    totals->addStretch();

    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->addLayout(entry, 1);
    frameLayout->addSpacing(twips(600));
    frameLayout->addLayout(totals);
    frameLayout->addSpacing(twips(1200));

    auto *main = new QVBoxLayout(this);
    main->addWidget(frame);
    main->addWidget(LstOrcamento, 1);

    setTabOrder(CBAno, CBNome);
    setTabOrder(CBNome, txtvalor);

    connect(CBAno, qOverload<int>(&QComboBox::activated), this, [this] { CBAno_Click(); });
    // Every change of the name text runs the account lookup again, so the hidden account fields
    // follow whatever the box holds.
    connect(CBNome, &QComboBox::editTextChanged, this, [this] { CBNome_Change(); });
    connect(CBNome, qOverload<int>(&QComboBox::activated), this, [this] { CBNome_Click(); });
    connect(LstOrcamento, &ListView::itemClicked, this,
            [this](ListItem *item) { LstOrcamento_ItemClick(item); });
    connect(Cadastra, &ImageButton::clicked, this, [this] { Cadastra_Click(); });
    connect(Altera, &ImageButton::clicked, this, [this] { Altera_Click(); });
    connect(Exclui, &ImageButton::clicked, this, [this] { Exclui_Click(); });
    connect(Limpa, &ImageButton::clicked, this, [this] { Limpa_Click(); });
    connect(Imprimir, &ImageButton::clicked, this, [this] { Imprimir_Click(); });
}

void USROrcamento_Anual::Form_Load()
{
    // False is the "nothing picked" state, the same one Limpa returns to.
    showPickState(Cadastra, Altera, Exclui, false);
    trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        line = 10;
        centreOnScreen(this);
        line = 20;
        const QDate today = platform().now().date();
        DTPData->setDate(today);
        // The year starts as today's, so the first load shows the current year's budget.
        CBAno->setEditText(QString::number(today.year()));
        line = 30;
        reloadWithDifference();
        line = 40;
        ConnectDB();
        const QStringList years = columnTexts(GlobalConnection().query(QStringLiteral("SELECT ano FROM TBAnos ORDER BY "
                                                                                      "rowid")),
                                              QStringLiteral("ano"));
        line = 50;
        const QStringList accounts = budgetAccountNames(GlobalConnection());
        FechaDB();
        line = 60;
        // The year set from today is read before the list is filled and written back after it, so
        // the box still shows the year whose budget was just loaded.
        const QString ano = CBAno->currentText();
        fillList(CBAno, years);
        CBAno->setEditText(ano);
        fillList(CBNome, accounts);
        line = 70;
        // "0,00" is the difference when receipts equal expenses; any other text gets a light
        // yellow background.
        if (txtresultado->text() != QStringLiteral("0,00")) {
            QPalette palette = txtresultado->palette();
            palette.setColor(QPalette::Base, LightYellow);
            txtresultado->setPalette(palette);
        }
    });
}

bool USROrcamento_Anual::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the year list or its edit box are filtered; every other event goes to
    // QDialog.
    if ((watched != CBAno && watched != CBAno->lineEdit()) || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // CBAno_KeyPress: digits, the comma, Backspace and the clipboard keys; keys that type nothing
    // (arrows, Delete, Tab) are left alone.
    const int code = MaskedBox::keyCode(*static_cast<QKeyEvent *>(event));
    // Returning true swallows the key, so a key that types something and fails the filter never
    // reaches the box.
    return code != 0 && !MaskedBox::passesKeyFilter(code);
}

void USROrcamento_Anual::closeEvent(QCloseEvent *event)
{
    // Closing is never stopped; a nonzero difference only brings up a warning first.
    if (txtresultado->text() != QStringLiteral("0,00"))
        showMessage(Messages::TotalsDiffer, MsgIcon::Critical);
    event->accept();
}

void USROrcamento_Anual::CBAno_Click()
{
    trapErrors(Label, QStringLiteral("CBAno_Click"), [this](int &line) {
        line = 10;
        reloadWithDifference();
    });
}

void USROrcamento_Anual::CBNome_Change()
{
    LoadContaIndividual();
}

void USROrcamento_Anual::CBNome_Click()
{
    LoadContaIndividual();
}

// Looks up the exact name in the box. An empty or unknown name clears all five account fields, and
// that empty category is what checkEntry reads as a typed name that is no account.
void USROrcamento_Anual::LoadContaIndividual()
{
    trapErrors(Label, QStringLiteral("LoadContaIndividual"), [this](int &line) {
        line = 10;
        ConnectDB();
        const std::optional<ChartAccount> account = budget::LoadContaIndividual(GlobalConnection(), CBNome->currentText());
        FechaDB();
        line = 20;
        showAccount(account ? &*account : nullptr);
    });
}

// A null account clears every field. Kind and id go to members, the rest to hidden boxes that are
// read when a line is stored.
void USROrcamento_Anual::showAccount(const ChartAccount *account)
{
    subconta->setText(account ? account->subconta : QString());
    TipoContaSelecionada = account ? account->tipo : QString();
    txtvinculo->setText(account ? account->vinculo : QString());
    IdContaSelecionada = account ? account->ID : QString();
    txtclassificacao->setText(account ? account->Classificacao : QString());
}

// Rebuilds the list for the year in the year box and fills the receipts and expenses boxes; the
// difference box is left to apurasuperavit. The result is trapErrors's, and reloadWithDifference
// uses it to decide whether the difference is recomputed.
bool USROrcamento_Anual::LoadOrcamento()
{
    return trapErrors(Label, QStringLiteral("LoadOrcamento"), [this](int &line) {
        line = 10;
        LstOrcamento->clear();
        line = 20;
        ConnectDB();
        const QList<OrcamentoRow> lines = budgetOfYear(GlobalConnection(), CBAno->currentText());
        FechaDB();
        line = 30;
        for (const OrcamentoRow &row : lines)
            LstOrcamento->addRow(listTexts(row));
        line = 40;
        const BudgetTotals totals = budgetTotals(lines);
        txtReceitas->setText(totals.receitas.toText());
        txtDespesas->setText(totals.despesas.toText());
    });
}

// Works from the two totals boxes rather than from the stored lines, so it must run after
// LoadOrcamento. For example, receipts of 500,00 and expenses of 700,00 give a negative difference
// of 200,00. The text colour is reset to black each time.
Money USROrcamento_Anual::apurasuperavit()
{
    Money difference;
    trapErrors(Label, QStringLiteral("apurasuperavit"), [&](int &line) {
        line = 10;
        difference = Money::fromText(txtReceitas->text()) - Money::fromText(txtDespesas->text());
        txtresultado->setText(difference.toText());
        paintDifference(Qt::black);
    });
    return difference;
}

void USROrcamento_Anual::reloadWithDifference()
{
    // Totals that could not be read leave the difference as it was.
    if (LoadOrcamento())
        apurasuperavit();
}

void USROrcamento_Anual::paintDifference(const QColor &text)
{
    QPalette palette = txtresultado->palette();
    palette.setColor(QPalette::Text, text);
    txtresultado->setPalette(palette);
}

// Clears the amount, name and picked code and resets the date to today; the year and the list
// stay. Emptying the name fires CBNome_Change, which clears the account fields when the text
// changes.
void USROrcamento_Anual::limpar()
{
    txtvalor->clear();
    DTPData->setDate(platform().now().date());
    CBNome->setCurrentIndex(-1);
    CBNome->setEditText(QString());
    // Nothing is picked any more: "Alterar" and "Excluir" wait for a new pick.
    CBCodigo->setEditText(QString());
}

void USROrcamento_Anual::toOpeningButtons()
{
    showPickState(Cadastra, Altera, Exclui, false);
    CBNome->setFocus();
}

void USROrcamento_Anual::Limpa_Click()
{
    trapErrors(Label, QStringLiteral("Limpa_Click"), [this](int &line) {
        line = 10;
        limpar();
        line = 20;
        toOpeningButtons();
    });
}

void USROrcamento_Anual::LstOrcamento_ItemClick(ListItem *item)
{
    trapErrors(Label, QStringLiteral("LstOrcamento_ItemClick"), [&](int &line) {
        line = 10;
        showPickState(Cadastra, Altera, Exclui, true);
        if (!item)
            return;
        line = 20;
        // The row's code is what Alterar and Excluir later act on.
        CBCodigo->setEditText(item->text(ColCodigo));
        CBAno->setEditText(item->text(ColAno));
        line = 30;
        // Setting the name fires CBNome_Change, which looks the account up and fills the hidden
        // fields. This is why the row's own sub-account is written after it.
        CBNome->setEditText(item->text(ColConta));
        line = 40;
        txtvalor->setText(item->text(ColValor));
        // The line keeps its own class while its account stays the same.
        subconta->setText(item->text(ColSubconta));
    });
}

bool USROrcamento_Anual::refused(const QString &ano)
{
    // The year comes from the caller, which reads it once and stores the same text it checked.
    const std::optional<Refusal> refusal =
        checkEntry({ano, CBNome->currentText(), txtclassificacao->text(), txtvalor->text()});
    if (!refusal)
        return false;
    showMessage(refusal->message, MsgIcon::Critical);
    switch (refusal->focus) {
    case EntryField::Year: CBAno->setFocus(); break;
    case EntryField::Account: CBNome->setFocus(); break;
    case EntryField::Amount: txtvalor->setFocus(); break;
    }
    return true;
}

void USROrcamento_Anual::Cadastra_Click()
{
    trapErrors(Label, QStringLiteral("Cadastra_Click"), [this](int &line) {
        line = 10;
        // The account is looked up from the current name before the checks, so the category
        // checked belongs to the text now in the box.
        LoadContaIndividual();
        const QString ano = CBAno->currentText();
        if (refused(ano))
            return;
        line = 20;
        LoadContaIndividual();
        ConnectDB();
        // Only one line per year and account is allowed. If one exists, its amount is shown and
        // the name and amount are cleared instead of storing a second line.
        const std::optional<OrcamentoRow> planned = budgetLineOf(GlobalConnection(), ano, CBNome->currentText());
        FechaDB();
        ValorJaOrcado = planned ? shownAmount(planned->valor) : QString();
        line = 30;
        if (!ValorJaOrcado.isEmpty()) {
            showMessage(Messages::alreadyPlannedOnNew(ValorJaOrcado), MsgIcon::Exclamation);
            CBNome->setCurrentIndex(-1);
            CBNome->setEditText(QString());
            txtvalor->clear();
            return;
        }
        line = 40;
        const QString conta = CBNome->currentText();
        ConnectDB();
        // A new line gets code 0, then the name, year, account kind, stored amount (e.g. "12"
        // becomes "12,00"), date, binding, id, sub-account and category.
        appendBudgetLine(GlobalConnection(), {0, conta, ano, TipoContaSelecionada, storedAmount(txtvalor->text()),
                                              DTPData->date(), txtvinculo->text(), IdContaSelecionada,
                                              subconta->text(), txtclassificacao->text()});
        FechaDB();
        line = 50;
        showMessage(QStringLiteral("Valor orçado para ") + conta + QStringLiteral(" lançado com sucesso."),
                    MsgIcon::Exclamation);
        line = 60;
        limpar();
        reloadWithDifference();
        txtclassificacao->clear();
        ValorJaOrcado.clear();
        CBNome->setFocus();
    });
}

void USROrcamento_Anual::Altera_Click()
{
    // The flag lives outside the trapped block so the window can be reset after the error has been
    // handed to trapErrors.
    bool vanished = false;
    trapErrors(Label, QStringLiteral("Altera_Click"), [&](int &line) {
        line = 10;
        // With no picked line, nothing happens.
        if (CBCodigo->currentText().isEmpty())
            return;
        const qint64 codigo = CBCodigo->currentText().toLongLong();
        const QString ano = CBAno->currentText();
        const QString conta = CBNome->currentText();
        if (refused(ano))
            return;
        line = 20;
        ConnectDB();
        // One line per account and year: the change may not land on another line's year and account.
        if (const std::optional<OrcamentoRow> other = budgetLineOf(GlobalConnection(), ano, conta, codigo)) {
            FechaDB();
            showMessage(Messages::alreadyPlanned(shownAmount(other->valor)), MsgIcon::Exclamation);
            CBNome->setFocus();
            return;
        }
        line = 30;
        // The line keeps its code. A false result means no row with that code changed, which is
        // taken as the line having been removed elsewhere.
        vanished = !rewriteBudgetLine(GlobalConnection(), codigo,
                                      {codigo, conta, ano, TipoContaSelecionada, storedAmount(txtvalor->text()),
                                       DTPData->date(), txtvinculo->text(), IdContaSelecionada, subconta->text(),
                                       txtclassificacao->text()});
        FechaDB();
        if (vanished)
            throw AppError(ErrorNumber::NoRowChanged, Messages::VanishedLine);
        line = 40;
        showMessage(QStringLiteral("Alteração do orçamento da Conta ") + conta + QStringLiteral(" do ano de  ") + ano
                        + QStringLiteral(" efetuada com sucesso."),
                    MsgIcon::Exclamation);
        line = 50;
        finishChange();
    });
    // Runs after trapErrors has dealt with the NoRowChanged error.
    if (vanished)
        afterVanishedLine();
}

void USROrcamento_Anual::Exclui_Click()
{
    bool vanished = false;
    trapErrors(Label, QStringLiteral("Exclui_Click"), [&](int &line) {
        line = 10;
        if (CBCodigo->currentText().isEmpty())
            return;
        // Any answer but Yes leaves the line in place.
        if (askYesNo(QStringLiteral("Confirma exclusão?"), MsgIcon::None) != MsgAnswer::Yes)
            return;
        line = 20;
        ConnectDB();
        // Gives the deleted line's account name, or none when no row had that code.
        const std::optional<QString> conta = deleteBudgetLine(GlobalConnection(), CBCodigo->currentText().toLongLong());
        FechaDB();
        vanished = !conta;
        if (vanished)
            throw AppError(ErrorNumber::NoRowChanged, Messages::VanishedLine);
        line = 30;
        // The line deleted, whatever the name box holds by now.
        showMessage(QStringLiteral("Exclusão do orçamento para a Conta ") + *conta
                        + QStringLiteral(" efetuada com sucesso."),
                    MsgIcon::Exclamation);
        line = 40;
        finishChange();
    });
    if (vanished)
        afterVanishedLine();
}

// Reloads the list, and when the new difference is negative paints it red and warns. It then
// clears the boxes, resets the buttons and loads the list once more.
void USROrcamento_Anual::finishChange()
{
    if (LoadOrcamento() && apurasuperavit().isNegative()) {
        paintDifference(DeficitRed);
        showMessage(Messages::Deficit, MsgIcon::Critical);
    }
    limpar();
    toOpeningButtons();
    reloadWithDifference();
}

void USROrcamento_Anual::afterVanishedLine()
{
    // Someone else removed the line: show the budget as it is now, with nothing picked.
    limpar();
    toOpeningButtons();
    reloadWithDifference();
}

// Prints the blank form: the church heading, the year in the box, and every credit ("C") and debit
// ("D") account name, with no amounts.
void USROrcamento_Anual::Imprimir_Click()
{
    trapErrors(Label, QStringLiteral("Imprimir_Click"), [this](int &line) {
        line = 10;
        showMessage(QStringLiteral("Será impresso um formulário de Orçamento Anual sem valores, para que o Conselho "
                                   "defina-os.\r\n\r\nPara imprimir um Orçamento Anual com seus valores utilize o "
                                   "módulo Relatórios."),
                    MsgIcon::Information);
        line = 20;
        const ChurchHeading church = ChurchHeading::read();
        line = 30;
        ConnectDB();
        const QStringList credits = accountsOfType(GlobalConnection(), QStringLiteral("C"));
        line = 40;
        const QStringList debits = accountsOfType(GlobalConnection(), QStringLiteral("D"));
        FechaDB();
        line = 50;
        ReportFillAndShow(BudgetReportTable, blankBudgetFormRows(church, CBAno->currentText(), credits, debits),
                          DROrcamento());
    });
}
