/*
 * Runs the cash-book window. The constructor builds the panels and the entry list and connects the
 * handlers. `Form_Load` then upgrades the database, checks the opening balance, sets today's date,
 * fills the boxes and shows the day's entries and balances. Nearly every handler runs inside
 * `trapErrors`, recording in `line` the step reached, and opens and closes the global connection
 * around each query. The selected date in DTPData drives the list, the month and year boxes, the
 * reconciliation date and the balances. `setDate` moves a picker with its signals blocked, so
 * moves made by code never re-run `DTPData_Change`.
 */
#include "cashbook/USRLivro_Caixa.h"
#include "cashbook/CashBookWidgets.h"
#include "cashbook/CashBookBalances.h"
#include "cashbook/CashBookIndexes.h"
#include "cashbook/CashBookLists.h"
#include "cashbook/CashBookLookups.h"
#include "cashbook/MonthNameRepair.h"
#include "cashbook/OpeningBalance.h"
#include "common/AppError.h"
#include "common/Calendar.h"
#include "common/ErrorReport.h"
#include "common/ForceCase.h"
#include "common/ListView.h"
#include "common/MoneyBox.h"
#include "common/Platform.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "db/MAlterarBD.h"
#include "db/Module1.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

using namespace cashbook;

namespace {
const QString WindowName = QStringLiteral("USRLivro_Caixa");
const QString &Label = WindowLabel;

// One column per CaixaColumn value, in the same order; the zero-width ones (key, year, month,
// subaccount, classification, sort key, tithe flag) are the hidden columns.
QList<ListColumn> caixaColumns()
{
    const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
    return {{QStringLiteral("Codigo"), 0, left},         {QStringLiteral("ANO"), 0, left},
            {QStringLiteral("MÊS"), 0, left},            {QStringLiteral("DATA"), 1540, left},
            {QStringLiteral("CONTA"), 4540, left},       {QStringLiteral("HISTÓRICO"), 5540, left},
            {QStringLiteral("VALOR"), 1540, right},      {QStringLiteral("TIPO"), 840, centre},
            {QStringLiteral("SUBCONTA"), 0, right},      {QStringLiteral("CLASSIFICACAO"), 0, left},
            {QStringLiteral("ORIGEM"), 1300, left},      {QStringLiteral("DATA"), 0, left},
            {QStringLiteral("DIZIMOS"), 0, left}};
}

void addRows(ListView *list, const CaixaRows &rows)
{
    for (const QStringList &row : rows)
        list->addRow(row);
}

// Anything that is not an integer from 100 to 9999 raises with the text quoted, instead of going
// on to build a date from it.
int yearOf(const QString &text)
{
    bool ok = false;
    const int year = text.toInt(&ok);
    if (!ok || year < 100 || year > 9999)
        throw AppError(ErrorNumber::InvalidAmount, QStringLiteral("Ano inválido: \"%1\"").arg(text));
    return year;
}
}

// The order is required: the controls must exist before handlers connect to them, and `Form_Load`
// relies on both.
USRLivro_Caixa::USRLivro_Caixa(QWidget *parent) : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Livro Caixa"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    keepOpenOnEscape(this);
    setFont(windowFont());
    buildControls();
    connectHandlers();
    Form_Load();
}

void USRLivro_Caixa::buildControls()
{
    Frame4 = buildMainPanel();
    Frame1 = buildFirstRunPanel();
    Frame5 = buildReconciliationPanel();
    // The adjustment and transfer panels stand over the list when they show.
    FrameSaldoInicial = buildAdjustmentPanel();
    FrameDepositos = buildTransferPanel();

    LstCaixa = new ListView(this);
    LstCaixa->setObjectName(QStringLiteral("LstCaixa"));
    LstCaixa->setColumns(caixaColumns());
    // Sorting on the hidden yyyy/MM/dd key keeps rows in date order, which the dd/MM/yyyy text of
    // the visible date column would not.
    LstCaixa->sortBy(CaixaColumn::DataOrdem, Qt::AscendingOrder);
    LstCaixa->setMinimumHeight(twips(4500));

    // The first-run panel stands where the main panel stands; the reconciliation stays beside them.
    auto *panels = new QVBoxLayout;
    panels->addWidget(Frame4);
    panels->addWidget(Frame1);
    panels->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(panels);
    top->addWidget(Frame5, 0, Qt::AlignTop);
    top->addStretch();
    auto *window = new QVBoxLayout(this);
    window->addLayout(top);
    window->addWidget(LstCaixa, 1);
    // With a fixed size constraint the window takes its layout's size and cannot be resized; the
    // list's fixed width then sets the window's width.
    window->setSizeConstraint(QLayout::SetFixedSize);
    LstCaixa->setFixedWidth(twips(15300) + 24);
}

// A panel that closes with the focus inside would hand it to the next box in line, which is the
// reconciliation's: the focus goes back to the entry area instead.
void USRLivro_Caixa::closePanel(QWidget *panel)
{
    // This is checked before hiding, since hiding moves the focus out of the panel.
    const bool focusInside = panel->isAncestorOf(focusWidget());
    panel->hide();
    // Only while the main panel shows; in first-run mode CBNome is hidden and cannot take the
    // focus.
    if (focusInside && Frame4->isVisible())
        CBNome->setFocus();
}

void USRLivro_Caixa::showOverList(QFrame *panel, bool rightPart)
{
    const QRect list = LstCaixa->geometry();
    // `expandedTo` keeps the panel's minimum size when its size hint is smaller.
    const QSize size = panel->sizeHint().expandedTo(panel->minimumSize());
    // With margin m (300 twips), the left edge is list.right - width - m for the right part, or
    // list.left + m otherwise. Example: with the list's right edge at 1000, a 400-wide panel and m
    // of 20, the left edge is 580.
    const int left = rightPart ? list.right() - size.width() - twips(300) : list.left() + twips(300);
    panel->setGeometry(left, list.top() + twips(300), size.width(), size.height());
    panel->show();
    // Raised because the panel overlaps the list and would otherwise draw beneath it.
    panel->raise();
}

QFrame *USRLivro_Caixa::buildMainPanel()
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame4"));
    frame->setFrameShape(QFrame::StyledPanel);

    DTPData = cashbook::datePicker(QStringLiteral("DTPData"), QStringLiteral("Define a Data"), frame);
    DTPDataAnterior = cashbook::datePicker(QStringLiteral("DTPDataAnterior"), QString(), frame);
    // DTPDataAnterior never shows; `SaldosAteData` puts the opening-balance date into it.
    DTPDataAnterior->hide();
    CBMes = comboBox(QStringLiteral("CBMes"), QStringLiteral("Define o mês"), true, frame);
    CBMes->setFixedWidth(twips(1700));
    attachForceCase(CBMes, LetterCase::Upper);
    CBAno = comboBox(QStringLiteral("CBAno"), QStringLiteral("Define o Ano"), true, frame);
    CBAno->setFixedWidth(twips(1000));
    attachForceCase(CBAno, LetterCase::Upper);
    LabelAno = label(QStringLiteral("Ano"), frame, QStringLiteral("LabelAno"));
    CBNome = comboBox(QStringLiteral("CBNome"), QStringLiteral("Conta a ser movimentada"), false, frame);
    CBNome2 = comboBox(QStringLiteral("CBNome2"), QStringLiteral("Conta a ser movimentada"), true, frame);
    // CBNome2 shares CBNome's grid cell and starts hidden, so only one of the two occupies the
    // cell at a time.
    CBNome2->hide();
    attachForceCase(CBNome2, LetterCase::Upper, QStringLiteral("CBNome2_Change"));
    CBCodigo = comboBox(QStringLiteral("CBCodigo"), QString(), false, frame);
    CBCodigo->hide();
    txtMes = textBox(QStringLiteral("txtMes"), QString(), frame);
    txtMes->hide();
    txtHistorico = textBox(QStringLiteral("txtHistorico"), QStringLiteral("Histórico do lançamento"), frame);
    attachForceCase(txtHistorico, LetterCase::Upper, QStringLiteral("txtHistorico_Change"));
    txtValor = textBox(QStringLiteral("txtValor"), QStringLiteral("Define o valor"), frame);
    txtValor->setFixedWidth(twips(1500));
    attachMoneyBox(txtValor, {.keyFilter = true,
                              .boxName = QStringLiteral("txtValor"),
                              .keyPressName = QStringLiteral("txtvalor_KeyPress")});

    Frame3 = new QFrame(frame);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Option1 = option(QStringLiteral("Option1"), QStringLiteral("Recursos no banco"), Frame3);
    Option2 = option(QStringLiteral("Option2"), QStringLiteral("Em dinheiro"), Frame3);
    auto *origin = new QHBoxLayout(Frame3);
    origin->setContentsMargins(0, 0, 0, 0);
    origin->addWidget(Option1);
    origin->addWidget(Option2);

    Frame2 = new QFrame(frame);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Cadastra = button(QStringLiteral("Cadastra"), QStringLiteral("Lançar"), QStringLiteral("Efetua o Cadastramento"),
                      Frame2, QStyle::SP_DialogSaveButton);
    Altera = button(QStringLiteral("Altera"), QStringLiteral("Alterar"), QStringLiteral("Efetua a Alteração"), Frame2,
                    QStyle::SP_BrowserReload);
    Altera->setEnabled(false);
    Exclui = button(QStringLiteral("Exclui"), QStringLiteral("Excluir"), QStringLiteral("Deleta o Registro"), Frame2,
                    QStyle::SP_TrashIcon);
    Exclui->setEnabled(false);
    Limpa = button(QStringLiteral("Limpa"), QStringLiteral("Limpar"), QStringLiteral("Limpa os campos"), Frame2,
                   QStyle::SP_DialogResetButton);
    BtnMais = button(QStringLiteral("BtnMais"), QString(), QString(), Frame2, QStyle::SP_ArrowRight);
    auto *actions = new QHBoxLayout(Frame2);
    actions->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *b : {Cadastra, Altera, Exclui, Limpa, BtnMais})
        actions->addWidget(b);
    Atualiza = button(QStringLiteral("Atualiza"), QStringLiteral("Atualizar"), QString(), frame,
                      QStyle::SP_BrowserReload);
    filtro = button(QStringLiteral("filtro"), QStringLiteral("Mensal"), QStringLiteral("Mostra todo o mês"), frame,
                    QStyle::SP_FileDialogDetailedView);
    Verdia = button(QStringLiteral("Verdia"), QStringLiteral("Diário"),
                    QStringLiteral("Mostra os lançamentos do dia"), frame, QStyle::SP_FileDialogListView);

    txtsaldo = figureBox(QStringLiteral("txtsaldo"), QStringLiteral("Saldo total"), frame);
    txtDinheiro = figureBox(QStringLiteral("txtDinheiro"), QString(), frame);
    txtbanco = figureBox(QStringLiteral("txtbanco"), QString(), frame);
    Label2 = label(QStringLiteral("Dinheiro"), frame, QStringLiteral("Label2"));

    deposito = button(QStringLiteral("deposito"), QStringLiteral("Depositar"), QString(), frame, QStyle::SP_ArrowDown);
    saque = button(QStringLiteral("saque"), QStringLiteral("Sacar"), QString(), frame, QStyle::SP_ArrowUp);
    CmdCongruas = button(QStringLiteral("CmdCongruas"), QStringLiteral("Sustento Pastoral"),
                         QStringLiteral("Vai para o módulo de pagamento de Sustento Pastoral"), frame);
    Command1 = button(QStringLiteral("Command1"), QStringLiteral("Salários"), QString(), frame);
    calculadora = button(QStringLiteral("calculadora"), QString(), QString(), frame, QStyle::SP_ComputerIcon);
    Frame6 = buildSidePanel(frame);

    auto *grid = new QGridLayout(frame);
    grid->addWidget(label(QStringLiteral("Data"), frame), 0, 0);
    grid->addWidget(DTPData, 0, 1);
    auto *pickers = new QHBoxLayout;
    pickers->addWidget(label(QStringLiteral("Mês"), frame));
    pickers->addWidget(CBMes);
    pickers->addWidget(LabelAno);
    pickers->addWidget(CBAno);
    pickers->addStretch();
    pickers->addWidget(filtro);
    pickers->addWidget(Verdia);
    pickers->addWidget(Atualiza);
    grid->addLayout(pickers, 0, 2, 1, 3);
    grid->addWidget(label(QStringLiteral("Conta"), frame), 1, 0);
    grid->addWidget(CBNome, 1, 1, 1, 4);
    grid->addWidget(CBNome2, 1, 1, 1, 4);
    grid->addWidget(label(QStringLiteral("Histórico"), frame), 2, 0);
    grid->addWidget(txtHistorico, 2, 1, 1, 4);
    grid->addWidget(label(QStringLiteral("Valor"), frame), 3, 0);
    grid->addWidget(txtValor, 3, 1);
    grid->addWidget(Frame3, 3, 2, 1, 3);
    grid->addWidget(Frame2, 4, 1, 1, 4);
    auto *balances = new QHBoxLayout;
    balances->addWidget(label(QStringLiteral("Saldo atual"), frame));
    balances->addWidget(txtsaldo);
    balances->addWidget(Label2);
    balances->addWidget(txtDinheiro);
    balances->addWidget(label(QStringLiteral("Banco"), frame));
    balances->addWidget(txtbanco);
    balances->addStretch();
    grid->addLayout(balances, 5, 0, 1, 5);
    auto *moves = new QHBoxLayout;
    for (QPushButton *b : {deposito, saque, CmdCongruas, Command1, calculadora})
        moves->addWidget(b);
    moves->addStretch();
    grid->addLayout(moves, 6, 0, 1, 5);
    frame->setFixedWidth(twips(9600));
    return frame;
}

void USRLivro_Caixa::connectHandlers()
{
    connect(DTPData, &QDateEdit::dateChanged, this, [this] { DTPData_Change(); });
    connect(DTPData->calendarWidget(), &QCalendarWidget::clicked, this, [this] { DTPData_Click(); });
    // `activated` fires only on a pick by the user, so setting the year text from the date never
    // moves the date back.
    connect(CBAno, qOverload<int>(&QComboBox::activated), this, [this](int index) { CBAno_Click(index); });
    // The month box's change is the treasurer typing in it; a pick from its list is its click.
    connect(CBMes->lineEdit(), &QLineEdit::textEdited, this, [this] { CBMes_Change(); });
    connect(CBMes, qOverload<int>(&QComboBox::activated), this, [this](int index) { CBMes_Click(index); });
    connect(filtro, &QPushButton::clicked, this, [this] { filtro_Click(); });
    connect(Verdia, &QPushButton::clicked, this, [this] { Verdia_Click(); });
    connect(Atualiza, &QPushButton::clicked, this, [this] { Atualiza_Click(); });
    // `toggled` fires on both check and uncheck; only the check refreshes the list.
    connect(ATUALIZANDO, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ATUALIZANDO_Click();
    });
    // Every change of the total balance, including those made by `showBalances`, is copied to the
    // reconciliation's total box.
    connect(txtsaldo, &QLineEdit::textChanged, this, [this] { txtsaldo_Change(); });
    attachColumnSort(LstCaixa, QStringLiteral("lSTCaixa_ColumnClick"));
    connectEntryHandlers();
    connectSidePanelHandlers();
    connectOpeningHandlers();
    connectTransferHandlers();
    connectReconciliationHandlers();
}

void USRLivro_Caixa::Form_Load()
{
    trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        line = 10;
        // `adjustSize` runs first so that `width()` is final before the window is centred
        // horizontally; the vertical position is kept.
        adjustSize();
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move((screen->availableGeometry().width() - width()) / 2, y());
        line = 20;
        // A nested trap, so a failure in AlterarBD is reported on its own and the load goes on to
        // the indexes.
        trapErrors(Label, QStringLiteral("Form_Load"), [](int &upgradeLine) {
            upgradeLine = 20;
            AlterarBD();
        });
        ConnectDB();
        ensureCashBookIndexes(GlobalConnection());
        FechaDB();
        line = 30;
        ConnectDB();
        // The gate's answer is kept before the connection closes, and only then acted on.
        const bool noOpeningBalance = OpeningBalanceGate(GlobalConnection());
        FechaDB();
        if (noOpeningBalance) {
            line = 40;
            showMessage(OpeningTexts::Missing, MsgIcon::Critical);
            showFirstRunMode();
        }
        line = 50;
        const QDate today = platform().now().date();
        // Set with signals blocked, so `DTPData_Change` does not run before the boxes are filled.
        setDate(DTPData, today);
        setDate(DTPConcilia, today);
        // Yesterday holds only until `SaldosAteData` writes the opening date here.
        setDate(DTPDataAnterior, today.addDays(-1));
        line = 60;
        Combos();
        line = 70;
        // `setEditText` shows the year even when it is not among the list's items.
        CBAno->setEditText(QString::number(today.year()));
        line = 80;
        MesNumero = QString::number(DTPData->date().month());
        // While `loading_` is set, `CBMes_Change` returns at once, so naming the month does not
        // compute balances that the steps below compute anyway.
        loading_ = true;
        DefineMes();
        loading_ = false;
        line = 90;
        // Both overlay panels are hidden again, because `Atualiza_Click` reruns this load whatever
        // panels are open.
        FrameSaldoInicial->hide();
        FrameDepositos->hide();
        line = 100;
        LoadCaixa();
        line = 110;
        SaldosAteData();
        line = 120;
        showDayView();
        line = 130;
        // Bank is the origin chosen at start.
        Option1->setChecked(true);
        line = 140;
        ConnectDB();
        // This runs on every load; once every number has become a name, later runs rewrite no row.
        repairMonthNames(GlobalConnection());
        FechaDB();
    });
}

// The first-run panel takes the main panel's place until the opening balance is entered, and its
// date starts at today.
void USRLivro_Caixa::showFirstRunMode()
{
    Frame1->show();
    CBAno->hide();
    Frame4->hide();
    saque->hide();
    Label2->hide();
    setDate(DtpDataPrimeira, platform().now().date());
}

// What the first-run mode hid comes back, the year box with the rest of the pickers.
void USRLivro_Caixa::leaveFirstRunMode()
{
    Frame1->hide();
    Frame4->show();
    // The next step is the first entry.
    CBNome->setFocus();
    CBAno->show();
    saque->show();
    Label2->show();
}

void USRLivro_Caixa::Combos()
{
    trapErrors(Label, QStringLiteral("Combos"), [this](int &line) {
        line = 10;
        // Everything is cleared first, since each rerun of the load would otherwise add every item
        // again.
        CBCodigo->clear();
        CBNome->clear();
        CBNome2->clear();
        CBAno->clear();
        CBMes->clear();
        line = 20;
        ConnectDB();
        const QStringList accounts = entryAccounts(GlobalConnection());
        CBNome->addItems(accounts);
        CBNome2->addItems(accounts);
        // No account is preselected; the treasurer must choose one.
        CBNome->setCurrentIndex(-1);
        CBNome2->setCurrentIndex(-1);
        line = 30;
        CBAno->addItems(yearTexts(GlobalConnection()));
        line = 40;
        CBMes->addItems(monthTexts(GlobalConnection()));
        // Year and month start unselected; the load then writes their texts from the date.
        CBAno->setCurrentIndex(-1);
        CBMes->setCurrentIndex(-1);
        line = 50;
        FechaDB();
    });
}

void USRLivro_Caixa::DefineMes()
{
    trapErrors(Label, QStringLiteral("DefineMes"), [this](int &line) {
        line = 10;
        // Only an exact text from "1" to "12" matches; any other value leaves the month box as it
        // was.
        for (int month = 1; month <= 12; ++month)
            if (MesNumero == QString::number(month))
                setMonthText(NomeMes(month));
    });
}

void USRLivro_Caixa::setMonthFromSelectedDate()
{
    MesNumero = QString::number(DTPData->date().month());
    DefineMes();
}

// Setting the month box's text is a change of it, as if typed.
void USRLivro_Caixa::setMonthText(const QString &name)
{
    // An unchanged name returns early, which skips a repeated balance computation.
    if (CBMes->currentText() == name)
        return;
    CBMes->setEditText(name);
    // `setEditText` does not emit `textEdited`, the signal connected to `CBMes_Change`, so the
    // change handler is called here by hand.
    CBMes_Change();
}

void USRLivro_Caixa::setDate(QDateEdit *picker, const QDate &date)
{
    // The blocker restores the picker's signals when it goes out of scope.
    const QSignalBlocker block(picker);
    picker->setDate(date);
}

void USRLivro_Caixa::LoadCaixa()
{
    trapErrors(Label, QStringLiteral("LoadCaixa"), [this](int &line) {
        line = 10;
        LstCaixa->clear();
        ConnectDB();
        line = 20;
        // Entries come first and tithes second, each under its own connection; the sort afterwards
        // puts the tithe rows among the entries by date.
        addRows(LstCaixa, dayEntryRows(GlobalConnection(), DTPData->date()));
        line = 30;
        FechaDB();
        ConnectDB();
        line = 40;
        addRows(LstCaixa, dayTitheRows(GlobalConnection(), DTPData->date()));
        line = 50;
        FechaDB();
        LstCaixa->sortBy(CaixaColumn::DataOrdem);
    });
}

void USRLivro_Caixa::LoadCaixaMes()
{
    trapErrors(Label, QStringLiteral("LoadCaixaMes"), [this](int &line) {
        line = 10;
        LstCaixa->clear();
        ConnectDB();
        line = 20;
        // The boxes' texts, not the selected date, choose the month, so a name typed into CBMes is
        // used as it stands.
        addRows(LstCaixa, monthEntryRows(GlobalConnection(), CBMes->currentText(), CBAno->currentText()));
        line = 30;
        addRows(LstCaixa, monthTitheRows(GlobalConnection(), CBMes->currentText(), CBAno->currentText()));
        line = 40;
        FechaDB();
        LstCaixa->sortBy(CaixaColumn::DataOrdem);
    });
}

// No error trap of its own: a failure is reported by the handler that asked for the balances.
void USRLivro_Caixa::SaldosAteData()
{
    ConnectDB();
    // When an opening date is found it is kept in the hidden DTPDataAnterior as well as used for
    // the range.
    const std::optional<QDate> opening = openingBalanceDate(GlobalConnection());
    FechaDB();
    if (opening)
        setDate(DTPDataAnterior, *opening);
    ConnectDB();
    // Without an opening date no day is counted, and the boxes show the opening amounts.
    const CashBookBalances balances =
        cashBookBalances(GlobalConnection(), BalanceScope::between(opening.value_or(QDate()), DTPData->date()));
    FechaDB();
    // The total goes into txtsaldo, whose change handler passes it on to the reconciliation.
    showBalances(balances);
}

// The balances after a transfer, a payroll window and "Diário" are the position of the selected day
// as well: rows dated before the opening date are already in the opening balance, and rows after
// the day have not happened yet on it (the reconciliation sheet prints this figure as that day's).
void USRLivro_Caixa::SaldosGerais()
{
    SaldosAteData();
}

void USRLivro_Caixa::showBalances(const CashBookBalances &balances)
{
    txtsaldo->setText(balances.total.toText());
    txtDinheiro->setText(balances.cash.toText());
    txtbanco->setText(balances.bank.toText());
}

void USRLivro_Caixa::showDayView()
{
    // Each view shows only the button for the other view: "Mensal" in the day view, "Diário" in
    // the month view.
    Verdia->hide();
    filtro->show();
}

void USRLivro_Caixa::showMonthView()
{
    Verdia->show();
    filtro->hide();
}

void USRLivro_Caixa::setAtualizando(bool on)
{
    ATUALIZANDO->setChecked(on);
}

void USRLivro_Caixa::payrollWindowClosed()
{
    // Checking ATUALIZANDO reloads the day and its balances through its toggled handler; the entry
    // fields and the origin choice are then cleared.
    setAtualizando(true);
    CBNome->setCurrentIndex(-1);
    txtValor->setText(QString());
    clearOptions(Option1, Option2);
}

QDate USRLivro_Caixa::selectedDate() const
{
    return DTPData->date();
}

void USRLivro_Caixa::ATUALIZANDO_Click()
{
    trapErrors(Label, QStringLiteral("ATUALIZANDO_Click"), [this](int &line) {
        line = 10;
        LoadCaixa();
        line = 20;
        SaldosGerais();
    });
}

void USRLivro_Caixa::Atualiza_Click()
{
    trapErrors(Label, QStringLiteral("Atualiza_Click"), [this](int &line) {
        line = 10;
        // "Atualizar" reruns the whole load (upgrade, indexes, opening check, boxes), which also
        // puts the selected date back to today.
        Form_Load();
    });
}

void USRLivro_Caixa::DTPData_Change()
{
    trapErrors(Label, QStringLiteral("DTPData_Change"), [this](int &line) {
        line = 10;
        // A date change rewrites the month, the year and the reconciliation date, reloads the day,
        // and always ends in the day view.
        MesNumero = QString::number(DTPData->date().month());
        DefineMes();
        line = 20;
        CBAno->setEditText(QString::number(DTPData->date().year()));
        line = 30;
        setDate(DTPConcilia, DTPData->date());
        line = 40;
        LoadCaixa();
        SaldosAteData();
        line = 50;
        showDayView();
    });
}

void USRLivro_Caixa::DTPData_Click()
{
    trapErrors(Label, QStringLiteral("DTPData_Click"), [this](int &line) {
        line = 10;
        LoadCaixa();
        SaldosAteData();
        line = 20;
        // A calendar click on the day already selected changes no date and so emits no
        // `dateChanged`; this reload and the copied total cover that case.
        txtRSaldo3->setText(txtsaldo->text());
    });
}

void USRLivro_Caixa::CBAno_Click(int index)
{
    trapErrors(Label, QStringLiteral("CBAno_Click"), [this, index](int &line) {
        line = 10;
        // The picked item's text is used, not the edit text.
        const int year = yearOf(CBAno->itemText(index));
        const QDate current = DTPData->date();
        // 29 February picked into a common year lands on the month's last day.
        const QDate moved(year, current.month(), std::min(current.day(), monthLength(year, current.month())));
        setDate(DTPData, moved);
        line = 20;
        setDate(DTPConcilia, moved);
        line = 30;
        // The date then moves to the month's last day in the new year. Example: day 15 of March
        // moved to another year leaves DTPConcilia on the 15th and DTPData on the 31st.
        setDate(DTPData, UltimoDia(QDate(year, moved.month(), 1)));
        line = 40;
        // The dates were set with signals blocked, so the reload and the balances run here.
        LoadCaixa();
        SaldosAteData();
    });
}

void USRLivro_Caixa::CBMes_Change()
{
    // The load sets the month box on its way and computes the balances once, at its end.
    if (loading_)
        return;
    trapErrors(Label, QStringLiteral("CBMes_Change"), [this](int &line) {
        line = 10;
        setDate(DTPConcilia, DTPData->date());
        line = 20;
        SaldosAteData();
    });
}

void USRLivro_Caixa::CBMes_Click(int index)
{
    trapErrors(Label, QStringLiteral("CBMes_CLICK"), [this, index](int &line) {
        line = 10;
        // The month is the picked item's position plus one, which matches only while TBMeses lists
        // January to December in that order.
        const QDate first(DTPData->date().year(), index + 1, 1);
        line = 20;
        // The date goes to that month's last day in the current year.
        setDate(DTPData, UltimoDia(first));
        line = 30;
        LoadCaixa();
        SaldosAteData();
    });
}

void USRLivro_Caixa::filtro_Click()
{
    trapErrors(Label, QStringLiteral("filtro_Click"), [this](int &line) {
        line = 10;
        LstCaixa->clear();
        line = 20;
        // The balances stay those of the selected day, not of the month's end.
        SaldosAteData();
        line = 30;
        LoadCaixaMes();
        line = 40;
        showMonthView();
    });
}

void USRLivro_Caixa::Verdia_Click()
{
    trapErrors(Label, QStringLiteral("Verdia_Click"), [this](int &line) {
        line = 10;
        CBAno->setEditText(QString::number(DTPData->date().year()));
        line = 20;
        setDate(DTPConcilia, DTPData->date());
        line = 30;
        LoadCaixa();
        // `SaldosGerais` gives the same selected-day position as `SaldosAteData`.
        SaldosGerais();
        line = 40;
        showDayView();
    });
}

void USRLivro_Caixa::txtsaldo_Change()
{
    trapErrors(Label, QStringLiteral("txtsaldo_Change"), [this](int &line) {
        line = 10;
        // Keeps the reconciliation's total box equal to the window's total balance.
        txtRSaldo3->setText(txtsaldo->text());
    });
}
