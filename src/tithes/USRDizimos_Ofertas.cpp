/*
 * Runs the tithes-and-offerings window. It has an entry panel for recording a tither's amount on
 * an account, a list of the day's or the month's entries with a per-account summary, the council's
 * tenth for the day, month and year, and a floating panel that prints a deacon sheet. The date
 * picker, year box and month box are shared state: showDayView reads the date, while showMonthView
 * reads the month and year texts. Picking a list row switches to edit mode: CBNome2 and CBConta2
 * take the place of CBNome and CBConta, and picked_ holds the row's code for Altera and Exclui
 * until limpar forgets it. Handlers run inside trapErrors with a line marker, and database work is
 * bracketed by ConnectDB and FechaDB.
 */
#include "tithes/USRDizimos_Ofertas.h"

#include "cashbook/CashBookBalances.h"
#include "cashbook/CashBookLookups.h"
#include "cashbook/CashBookWidgets.h"
#include "common/AppError.h"
#include "common/AppServices.h"
#include "common/Calendar.h"
#include "common/ErrorReport.h"
#include "common/ForceCase.h"
#include "common/ListView.h"
#include "common/PickButtons.h"
#include "common/Platform.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "common/report/ReportFillAndShow.h"
#include "db/Module1.h"
#include "tithes/DeaconSheet.h"
#include "tithes/TitheEntry.h"
#include "tithes/TitheTenth.h"
#include "tithes/TitheViews.h"
#include "tithes/UsrBoletos.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace tithes;
using cashbook::button;
using cashbook::comboBox;
using cashbook::label;
using cashbook::textBox;

namespace {
// Also yields Label, the name passed to every trapErrors call for error reports.
const QString WindowName = QStringLiteral("USRDizimos_Ofertas");
const QString Label = formLabel(WindowName);
// Label323 switches between these two captions as the window moves between day view and month
// view.
const QString DayCaption = QStringLiteral("Resumo  do dia: R$");
const QString MonthCaption = QStringLiteral("Resumo  do Mês: R$");
// Written into the day's tenth box in month view, where a single day's figure is not shown.
const QString Zero = QStringLiteral("0,00");

// The order must match DizimosColumn, because listRows writes its texts by those indices; 19
// entries here against 19 enumerators. The last, untitled entry is DataOrdem, the sort key.
QList<ListColumn> dizimosColumns()
{
    const Qt::Alignment left = Qt::AlignLeft;
    return {{QStringLiteral("Codigo"), 0, left},
            {QStringLiteral("ANO"), 0, left},
            {QStringLiteral("MÊS"), 0, left},
            {QStringLiteral("DATA"), 1540, left},
            {QStringLiteral("NOME"), 5000, left},
            {QStringLiteral("TIPO"), 0, left},
            {QStringLiteral("VALOR"), 1300, Qt::AlignRight},
            {QStringLiteral("CONTA (DIZIMOS/OFERTAS)"), 4300, left},
            {QStringLiteral("ORIGEM"), 1200, Qt::AlignHCenter},
            {QStringLiteral("SUBCONTA"), 0, left},
            {QStringLiteral("CATEGORIA"), 0, left},
            {QStringLiteral("TOTAL"), 0, left},
            {QStringLiteral("DIZIMOS"), 0, left},
            {QStringLiteral("OFERTAS"), 0, left},
            {QStringLiteral("MISSIONARIAS"), 0, left},
            {QStringLiteral("ESPECIFICAS"), 0, left},
            {QStringLiteral("OUTRAS"), 0, left},
            {QStringLiteral("id"), 0, left},
            {QString(), 0, left}};
}

// Three captioned columns plus fifteen more, giving the 18 of ResumoColumn::Count; summary fills
// only the first three.
QList<ListColumn> resumoColumns()
{
    QList<ListColumn> columns{{QStringLiteral("Codigo"), 0},
                              {QStringLiteral("TIPO"), 2500},
                              {QStringLiteral("VALOR"), 1340, Qt::AlignRight}};
    for (const char *caption : {"DATA", "NOME", "TIPO", "VALOR", "DÍZIMOS/OFERTAS", "CONGREGAÇÃO", "SUBCONTA",
                                "CATEGORIA", "TOTAL", "DIZIMOS", "OFERTAS", "MISSIONARIAS", "ESPECIFICAS", "OUTRAS",
                                "id"})
        columns.append({QString::fromUtf8(caption), 0});
    return columns;
}

void addRows(ListView *list, const ListRows &rows)
{
    for (const QStringList &row : rows)
        list->addRow(row);
}

// A read-only figure in normal contrast, right-aligned and bold.
QLineEdit *tenthBox(const QString &name, const QString &tip, QWidget *parent)
{
    QLineEdit *box = textBox(name, tip, parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = box->font();
    bold.setBold(true);
    bold.setPointSize(9);
    box->setFont(bold);
    box->setFixedWidth(twips(1400));
    box->setText(QStringLiteral("0,00"));
    return box;
}

// Accepts 100 to 9999: "2024" gives 2024, while "24" or "2,024" raises. The caller's trapErrors
// reports the error.
int yearOf(const QString &text)
{
    bool ok = false;
    const int year = text.toInt(&ok);
    if (!ok || year < 100 || year > 9999)
        throw AppError(ErrorNumber::InvalidAmount, QStringLiteral("Ano inválido: \"%1\"").arg(text));
    return year;
}

// The year box takes digits, the comma, Backspace and the clipboard keys; Tab and the moving keys go on.
bool yearKeyPasses(const QKeyEvent *key)
{
    const QString text = key->text();
    // Keys with no text, such as arrows and function keys, always pass.
    if (text.isEmpty())
        return true;
    const char16_t c = text[0].unicode();
    // Tab and Backtab produce a text character that is not in this list, so they pass only through
    // their key-code checks.
    return (c >= u'0' && c <= u'9') || c == u',' || c == 8 || c == 3 || c == 22 || c == 23 || c == 24 ||
           key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
           key->key() == Qt::Key_Delete;
}
}

// Form_Load runs last, after the signals are connected. Its date change goes through setDate,
// whose blocker keeps DTPData_Change from also reloading the view.
USRDizimos_Ofertas::USRDizimos_Ofertas(QWidget *parent) : QDialog(parent)
{
    makeFixedWindow(this, WindowName, QStringLiteral("Lançamentos de Dízimos e Ofertas"), QSize(16800, 7770), Qt::Tool);
    setFont(windowFont());
    buildControls();
    connectHandlers();
    Form_Load();
}

USRDizimos_Ofertas::~USRDizimos_Ofertas()
{
    disconnectChildren(this);
}

// Returning true swallows the event. A double-click empties the amount box, and a key the year
// filter rejects never reaches the year box.
bool USRDizimos_Ofertas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtValor && event->type() == QEvent::MouseButtonDblClick) {
        trapErrors(Label, QStringLiteral("txtValor_DblClick"), [this](int &line) {
            line = 10;
            txtValor->clear();
        });
        return true;
    }
    if (watched == CBAno->lineEdit() && event->type() == QEvent::KeyPress)
        return !yearKeyPasses(static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

// Frame7 is placed by absolute geometry over the window rather than in a layout. It stays hidden
// until Imprimir_Click shows and raises it.
void USRDizimos_Ofertas::buildControls()
{
    QFrame *entry = buildEntryFrame();
    QGroupBox *council = buildCouncilFrame();

    LstDizimos = new ListView(this);
    LstDizimos->setObjectName(QStringLiteral("LstDizimos"));
    LstDizimos->setColumns(dizimosColumns());
    // The queries order rows by code, but the list then re-sorts them ascending on DataOrdem, the
    // "yyyy/MM/dd" key.
    LstDizimos->sortBy(DizimosColumn::DataOrdem, Qt::AscendingOrder);

    auto *top = new QHBoxLayout;
    top->addWidget(entry, 1);
    top->addWidget(council, 0, Qt::AlignTop);
    auto *window = new QVBoxLayout(this);
    window->addLayout(top);
    window->addWidget(LstDizimos, 1);

    Frame7 = buildDeaconFrame();
    Frame7->setGeometry(twips(3885), twips(4200), twips(4275), twips(3255));
    Frame7->hide();
}

QFrame *USRDizimos_Ofertas::buildEntryFrame()
{
    QFrame *frame = panelFrame(QStringLiteral("Frame1"), this);
    // The year box is editable; its keys are filtered through eventFilter once connectHandlers
    // installs the filter.
    CBAno = comboBox(QStringLiteral("CBAno"), QStringLiteral("Define o Ano"), true, frame);
    CBAno->setCompleter(nullptr);
    CBAno->setFixedWidth(twips(1000));
    CBMes = comboBox(QStringLiteral("CBMes"), QStringLiteral("Define o mês"), true, frame);
    CBMes->setCompleter(nullptr);
    CBMes->setFixedWidth(twips(1700));
    attachForceCase(CBMes, LetterCase::Upper, QStringLiteral("CBMes_Change"));
    DTPData = cashbook::datePicker(QStringLiteral("DTPData"), QStringLiteral("Define a Data"), frame);
    filtro = button(QStringLiteral("filtro"), QStringLiteral("Mensal"), QStringLiteral("Mostra o dízimos do mês todo."),
                    frame, QStyle::SP_FileDialogDetailedView);
    Verdia = button(QStringLiteral("Verdia"), QStringLiteral("Diário"), QStringLiteral("Mostra os dízimos do dia"),
                    frame, QStyle::SP_FileDialogListView);
    Verdia->hide();

    CBNome = comboBox(QStringLiteral("CBNome"), QStringLiteral("Nome do Dizimista"), false, frame);
    CBConta = comboBox(QStringLiteral("CBConta"), QStringLiteral("Conta do lançamento"), false, frame);
    // The edit-mode pair shares the grid cells of CBNome and CBConta, and only one pair is visible
    // at a time.
    CBNome2 = editableList(QStringLiteral("CBNome2"), QStringLiteral("Nome do Dizimista"), frame);
    CBConta2 = editableList(QStringLiteral("CBConta2"), QStringLiteral("Conta do lançamento"), frame);
    attachForceCase(CBConta2, LetterCase::Upper, QStringLiteral("CBConta2_Change"));
    CBNome2->hide();
    CBConta2->hide();
    for (QComboBox *box : {CBNome, CBConta, CBNome2, CBConta2})
        box->setMinimumWidth(twips(4000));

    txtValor = cashbook::moneyBox(QStringLiteral("txtValor"), QStringLiteral("Define o valor"), frame, {.keyFilter = true});
    txtValor->installEventFilter(this);
    Option1 = optionButton(QStringLiteral("Option1"), QStringLiteral("Recursos no banco"), frame);
    Option2 = optionButton(QStringLiteral("Option2"), QStringLiteral("Em dinheiro"), frame);
    // Keeps Option1 (bank) and Option2 (cash) exclusive, and lets afterChange clear both at once.
    origins_ = exclusiveGroup({Option1, Option2}, this);

    Altera = button(QStringLiteral("Altera"), QStringLiteral("Alterar"), QStringLiteral("Efetua a Alteração"), frame,
                    QStyle::SP_BrowserReload);
    Exclui = button(QStringLiteral("Exclui"), QStringLiteral("Excluir"), QStringLiteral("Deleta o Lançamento"), frame,
                    QStyle::SP_TrashIcon);
    Limpa = button(QStringLiteral("Limpa"), QStringLiteral("Limpar"), QStringLiteral("Limpa os campos"), frame,
                   QStyle::SP_DialogResetButton);
    Grava = button(QStringLiteral("Grava"), QStringLiteral("Lançar"), QStringLiteral("Efetua o Lançamento"), frame,
                   QStyle::SP_DialogSaveButton);
    Imprimir = button(QStringLiteral("Imprimir"), QStringLiteral("Imprimir"),
                      QStringLiteral("Imprimi Relatório para assinaturas"), frame, QStyle::SP_FileIcon);
    // Both stay off until a row is picked; showPickState switches them with Grava.
    Altera->setEnabled(false);
    Exclui->setEnabled(false);

    auto *grid = new QGridLayout;
    auto *dates = new QHBoxLayout;
    dates->addWidget(label(QStringLiteral("Ano"), frame));
    dates->addWidget(CBAno);
    dates->addWidget(label(QStringLiteral("Mês"), frame));
    dates->addWidget(CBMes);
    dates->addWidget(label(QStringLiteral("Data"), frame));
    dates->addWidget(DTPData);
    dates->addWidget(filtro);
    dates->addWidget(Verdia);
    dates->addStretch();
    grid->addLayout(dates, 0, 0, 1, 3);
    grid->addWidget(label(QStringLiteral("Dizimista"), frame), 1, 0);
    grid->addWidget(CBNome, 1, 1, 1, 2);
    grid->addWidget(CBNome2, 1, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("Tipo"), frame), 2, 0);
    grid->addWidget(CBConta, 2, 1, 1, 2);
    grid->addWidget(CBConta2, 2, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("Valor"), frame), 3, 0);
    auto *amount = new QHBoxLayout;
    amount->addWidget(txtValor);
    amount->addWidget(Option1);
    amount->addWidget(Option2);
    amount->addStretch();
    grid->addLayout(amount, 3, 1, 1, 2);
    grid->addLayout(centredRow({Altera, Exclui, Limpa, Grava, Imprimir}), 4, 0, 1, 3);

    LstResumoDizimos = new ListView(frame);
    LstResumoDizimos->setObjectName(QStringLiteral("LstResumoDizimos"));
    LstResumoDizimos->setToolTip(QStringLiteral("Resumo dos dízimos do dia ou do mês"));
    LstResumoDizimos->setColumns(resumoColumns());
    // The summary list is ordered by its Tipo column, which holds the account.
    LstResumoDizimos->sortBy(ResumoColumn::Tipo, Qt::AscendingOrder);
    LstResumoDizimos->setFixedSize(twips(4200), twips(2000));
    Label323 = label(DayCaption, frame, QStringLiteral("Label323"));
    txtsaldoresumo = tenthBox(QStringLiteral("txtsaldoresumo"), QStringLiteral("Total do resumo"), frame);
    auto *summary = new QVBoxLayout;
    summary->addWidget(LstResumoDizimos);
    auto *total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(Label323);
    total->addWidget(txtsaldoresumo);
    summary->addLayout(total);

    auto *layout = new QHBoxLayout(frame);
    layout->addLayout(grid, 1);
    layout->addLayout(summary);
    return frame;
}

QGroupBox *USRDizimos_Ofertas::buildCouncilFrame()
{
    // Text6, Text5 and Text2 receive the day, month and year tenths from LoadSupremo.
    auto *frame = new QGroupBox(QStringLiteral("Dízimos ao Supremo Concílio  "), this);
    frame->setObjectName(QStringLiteral("Frame3"));
    Text6 = tenthBox(QStringLiteral("Text6"), QStringLiteral("Dízimos ao SC no dia"), frame);
    Text5 = tenthBox(QStringLiteral("Text5"), QStringLiteral("Dízimos ao SC no mês"), frame);
    Text2 = tenthBox(QStringLiteral("Text2"), QStringLiteral("Dízimos ao SC no ano"), frame);
    Boleto = button(QStringLiteral("Boleto"), QStringLiteral("Boleto Tesouraria SC"),
                    QStringLiteral("Conecta à Tesouraria do SC"), frame, QStyle::SP_DriveNetIcon);
    Boleto->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(192, 255, 255); }"));
    auto *layout = new QVBoxLayout(frame);
    for (const auto &[caption, box] : {std::pair{"No dia", Text6}, {"No Mês", Text5}, {"No Ano", Text2}}) {
        layout->addWidget(label(QString::fromUtf8(caption), frame));
        layout->addWidget(box);
    }
    layout->addWidget(Boleto);
    return frame;
}

QGroupBox *USRDizimos_Ofertas::buildDeaconFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Imprime lançamentos por Diáconos  "), this);
    frame->setObjectName(QStringLiteral("Frame7"));
    QFont caption = frame->font();
    caption.setBold(true);
    caption.setItalic(true);
    frame->setFont(caption);
    // The panel floats over the list, so it paints its own background rather than showing the list
    // through it.
    frame->setAutoFillBackground(true);
    CBCongregacao = comboBox(QStringLiteral("CBCongregação"), QStringLiteral("Define o Dizimista ou Ofertante"), false,
                             frame);
    QFont names = font();
    names.setPointSize(9);
    names.setBold(true);
    txtdiacono1 = textBox(QStringLiteral("txtdiacono1"), QString(), frame);
    txtdiacono2 = textBox(QStringLiteral("txtdiacono2"), QString(), frame);
    for (QLineEdit *box : {txtdiacono1, txtdiacono2}) {
        box->setFont(names);
        attachForceCase(box, LetterCase::Upper);
    }
    ok = button(QStringLiteral("ok"), QString(), QStringLiteral("Imprimir o relatório"), frame,
                QStyle::SP_DialogApplyButton);
    ChameleonBtn2 = button(QStringLiteral("ChameleonBtn2"), QString(), QStringLiteral("Cancela a impressão"), frame,
                           QStyle::SP_DialogCancelButton);
    auto *layout = new QVBoxLayout(frame);
    QFont plain = font();
    for (const auto &[text, field] : {std::pair<const char *, QWidget *>{"Congregação", CBCongregacao},
                                      {"Nome do Diácono", txtdiacono1}, {"Nome do Diácono", txtdiacono2}}) {
        QLabel *l = label(QString::fromUtf8(text), frame);
        l->setFont(plain);
        layout->addWidget(l);
        layout->addWidget(field);
    }
    layout->addStretch();
    layout->addLayout(centredRow({ok, ChameleonBtn2}));
    return frame;
}

void USRDizimos_Ofertas::connectHandlers()
{
    connect(CBNome, qOverload<int>(&QComboBox::activated), this, [this] { CBNome_Click(); });
    connect(CBConta, qOverload<int>(&QComboBox::activated), this, [this] { CBConta_Click(); });
    // Both typing and picking a name refresh the account list, so every edited character queries
    // the tither again.
    connect(CBNome2, &QComboBox::editTextChanged, this, [this] { CBNome2_Change(); });
    connect(CBNome2, qOverload<int>(&QComboBox::activated), this, [this] { CBNome2_Change(); });
    connect(CBAno, qOverload<int>(&QComboBox::activated), this, [this](int index) { CBAno_Click(index); });
    CBAno->lineEdit()->installEventFilter(this);
    connect(CBMes, qOverload<int>(&QComboBox::activated), this, [this](int index) { CBMes_Click(index); });
    // A calendar click that also changes the date can run DTPData_Change twice. The procedure name
    // only tells the error reports which signal fired.
    connect(DTPData, &QDateEdit::dateChanged, this, [this] { DTPData_Change(QStringLiteral("DTPData_Change")); });
    connect(DTPData->calendarWidget(), &QCalendarWidget::clicked, this,
            [this] { DTPData_Change(QStringLiteral("DTPData_Click")); });
    connect(filtro, &QPushButton::clicked, this, [this] { filtro_Click(); });
    connect(Verdia, &QPushButton::clicked, this, [this] { Verdia_Click(); });
    connect(Grava, &QPushButton::clicked, this, [this] { Grava_Click(); });
    connect(Limpa, &QPushButton::clicked, this, [this] { Limpa_Click(); });
    connect(Altera, &QPushButton::clicked, this, [this] { Altera_Click(); });
    connect(Exclui, &QPushButton::clicked, this, [this] { Exclui_Click(); });
    connect(LstDizimos, &ListView::itemClicked, this, [this](ListItem *item) { LstDizimos_ItemClick(item); });
    attachColumnSort(LstDizimos);
    connect(Boleto, &QPushButton::clicked, this, [this] { Boleto_Click(); });
    connect(Imprimir, &QPushButton::clicked, this, [this] { Imprimir_Click(); });
    connect(ChameleonBtn2, &QPushButton::clicked, this, [this] { ChameleonBtn2_Click(); });
    // Picking a congregation moves focus on to the first deacon name.
    connect(CBCongregacao, qOverload<int>(&QComboBox::activated), this, [this] { txtdiacono1->setFocus(); });
    connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
}

void USRDizimos_Ofertas::Form_Load()
{
    trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        line = 10;
        centreOnScreen(this);
        CBConta->clear();
        line = 30;
        church_ = ChurchHeading::read();
        line = 40;
        ConnectDB();
        // Checked on its own connection, which is closed before the cash book may open.
        bool noOpeningBalance = OpeningBalanceGate(GlobalConnection());
        FechaDB();
        if (noOpeningBalance) {
            line = 50;
            // Offers the cash book so an opening balance can be entered, then checks again.
            openCashBookForOpeningBalance(this, line);
            ConnectDB();
            noOpeningBalance = OpeningBalanceGate(GlobalConnection());
            FechaDB();
        }
        // Without an opening balance the window stays empty until it is opened again.
        if (!noOpeningBalance) {
            line = 60;
            loadLists();
        }
        line = 150;
        // Cash is the default origin whether or not the lists were loaded.
        Option2->setChecked(true);
    });
}

void USRDizimos_Ofertas::loadLists()
{
    // Today's date and year seed the window. setDate blocks the signals, and the views are loaded
    // at the end of this method.
    setDate(platform().now().date());
    CBAno->setEditText(QString::number(DTPData->date().year()));
    ConnectDB();
    Connection &db = GlobalConnection();
    // Only accounts whose dizimos flag is exactly 'SIM', byte for byte, are offered.
    const QStringList accounts =
        columnTexts(db.query(QStringLiteral("SELECT conta FROM TBContas WHERE dizimos COLLATE BINARY = 'SIM' "
                                            "ORDER BY conta, Codigo")),
                    QStringLiteral("conta"));
    fillList(CBConta, accounts);
    fillList(CBConta2, accounts);
    const QStringList tithers = columnTexts(
        db.query(QStringLiteral("SELECT Dizimista FROM TBDizimistas ORDER BY Dizimista, Codigo")), QStringLiteral("Dizimista"));
    fillList(CBNome, tithers);
    fillList(CBNome2, tithers);
    fillList(CBCongregacao,
             columnTexts(db.query(QStringLiteral("SELECT congregacao FROM \"TBCongregação\" ORDER BY congregacao, Codigo")),
                         QStringLiteral("congregacao")));
    const QStringList years = yearTexts(db);
    const QStringList months = monthTexts(db);
    // All reads finish before the boxes are filled, so the connection is closed while the widgets
    // change.
    FechaDB();
    // Refilling the year box can replace its typed text, so today's year is read back and set
    // again afterwards.
    const QString year = CBAno->currentText();
    fillList(CBAno, years);
    CBAno->setEditText(year);
    fillList(CBMes, months);
    // The month box follows the date, and the window opens in day view.
    LoadMes();
    showDayView();
}

void USRDizimos_Ofertas::setDate(const QDate &date)
{
    // Without the blocker, dateChanged would run DTPData_Change and reload the day view; callers
    // reload the view they want themselves.
    const QSignalBlocker block(DTPData);
    DTPData->setDate(date);
}

void USRDizimos_Ofertas::LoadMes()
{
    trapErrors(Label, QStringLiteral("LoadMes"), [this](int &line) {
        line = 10;
        // Blocked so that writing the month name runs no change handler on the month box.
        const QSignalBlocker block(CBMes);
        CBMes->setEditText(NomeMes(DTPData->date().month()));
    });
}

void USRDizimos_Ofertas::showDayView()
{
    // Three separately trapped steps: if the list fails to load, the tenth and the summary still
    // load. The list is cleared first, so a failed read leaves it empty rather than stale.
    trapErrors(Label, QStringLiteral("LoadDizimos"), [this](int &line) {
        line = 10;
        LstDizimos->clear();
        ConnectDB();
        addRows(LstDizimos, dayTithes(GlobalConnection(), DTPData->date()));
        FechaDB();
    });
    LoadSupremo();
    trapErrors(Label, QStringLiteral("resumo"), [this](int &line) {
        line = 10;
        LstResumoDizimos->clear();
        ConnectDB();
        const TitheSummary summary = daySummary(GlobalConnection(), DTPData->date());
        FechaDB();
        addRows(LstResumoDizimos, summary.rows);
        txtsaldoresumo->setText(summary.total.toText());
    });
    Label323->setText(DayCaption);
    Verdia->hide();
    filtro->show();
}

void USRDizimos_Ofertas::showMonthView()
{
    trapErrors(Label, QStringLiteral("LoadDizimosMes"), [this](int &line) {
        line = 10;
        LstDizimos->clear();
        ConnectDB();
        // The month and year come from the boxes' current texts as typed, not from the date
        // picker.
        addRows(LstDizimos, monthTithes(GlobalConnection(), CBMes->currentText(), CBAno->currentText()));
        FechaDB();
    });
    LoadSupremo();
    // Must follow LoadSupremo, which writes the day's figure into Text6.
    Text6->setText(Zero);
    trapErrors(Label, QStringLiteral("resumomes"), [this](int &line) {
        line = 10;
        LstResumoDizimos->clear();
        ConnectDB();
        const TitheSummary summary = monthSummary(GlobalConnection(), CBMes->currentText(), CBAno->currentText());
        FechaDB();
        addRows(LstResumoDizimos, summary.rows);
        txtsaldoresumo->setText(summary.total.toText());
    });
    Label323->setText(MonthCaption);
    filtro->hide();
    Verdia->show();
}

void USRDizimos_Ofertas::LoadSupremo()
{
    trapErrors(Label, QStringLiteral("LoadSupremo"), [this](int &line) {
        line = 10;
        ConnectDB();
        const TenthFigures f =
            tenthFigures(GlobalConnection(), DTPData->date(), CBMes->currentText(), CBAno->currentText());
        FechaDB();
        line = 20;
        Text6->setText(f.day.toText());
        Text5->setText(f.month.toText());
        Text2->setText(f.year.toText());
    });
}

// Lists the tithe accounts linked to the given congregation. The target box's signals are blocked
// while it refills, so its own handlers stay quiet.
void USRDizimos_Ofertas::accountsOf(const QString &congregacao, QComboBox *box)
{
    ConnectDB();
    const QStringList accounts = columnTexts(
        GlobalConnection().query(
            QStringLiteral("SELECT conta FROM TBContas WHERE vinculo = ? AND dizimos COLLATE BINARY = 'SIM' "
                           "ORDER BY conta, Codigo"),
            {congregacao}),
        QStringLiteral("conta"));
    FechaDB();
    const QSignalBlocker block(box);
    fillList(box, accounts);
}

void USRDizimos_Ofertas::CBNome_Click()
{
    trapErrors(Label, QStringLiteral("CBNome_Click"), [this](int &line) {
        line = 10;
        ConnectDB();
        const std::optional<Tither> tither = titherNamed(GlobalConnection(), CBNome->currentText());
        FechaDB();
        line = 20;
        // An unknown tither is queried with an empty congregation, so only accounts with an empty
        // link can match.
        accountsOf(tither ? tither->congregacao : QString(), CBConta);
    });
}

void USRDizimos_Ofertas::CBConta_Click()
{
    trapErrors(Label, QStringLiteral("CBConta_Click"), [this](int &line) {
        line = 10;
        // Picking an account moves straight on to the amount.
        txtValor->setFocus();
    });
}

void USRDizimos_Ofertas::CBNome2_Change()
{
    trapErrors(Label, QStringLiteral("CBNome2_Change"), [this](int &line) {
        line = 10;
        ConnectDB();
        const std::optional<Tither> tither = titherNamed(GlobalConnection(), CBNome2->currentText());
        FechaDB();
        line = 20;
        // Emptied and refilled at every tither load, so the list never offers an earlier tither's accounts.
        accountsOf(tither ? tither->congregacao : QString(), CBConta2);
    });
}

void USRDizimos_Ofertas::DTPData_Change(const QString &procedure)
{
    trapErrors(Label, procedure, [this](int &line) {
        line = 10;
        {
            const QSignalBlocker block(CBAno);
            // The year box follows the date without firing its own handler. Any change of date
            // returns the window to day view.
            CBAno->setEditText(QString::number(DTPData->date().year()));
        }
        LoadMes();
        line = 20;
        showDayView();
    });
}

void USRDizimos_Ofertas::CBAno_Click(int index)
{
    trapErrors(Label, QStringLiteral("CBAno_Click"), [this, index](int &line) {
        line = 10;
        // A year text that is not a number from 100 to 9999 raises here, leaving the date
        // unchanged.
        const int year = yearOf(CBAno->itemText(index));
        const QDate current = DTPData->date();
        // 29 February moved into a common year lands on the 28th.
        setDate(QDate(year, current.month(), std::min(current.day(), monthLength(year, current.month()))));
        line = 20;
        // Picking a year always switches to month view.
        showMonthView();
    });
}

void USRDizimos_Ofertas::CBMes_Click(int index)
{
    trapErrors(Label, QStringLiteral("CBMes_CLICK"), [this, index](int &line) {
        line = 10;
        // The item index plus one is taken as the month number, so index 1 gives the first of
        // February. Day 1 is valid in every month.
        setDate(QDate(DTPData->date().year(), index + 1, 1));
        line = 20;
        showMonthView();
    });
}

void USRDizimos_Ofertas::filtro_Click()
{
    trapErrors(Label, QStringLiteral("filtro_Click"), [this](int &line) {
        line = 10;
        showMonthView();
    });
}

void USRDizimos_Ofertas::Verdia_Click()
{
    trapErrors(Label, QStringLiteral("Verdia_Click"), [this](int &line) {
        line = 10;
        showDayView();
    });
}

TitheForm USRDizimos_Ofertas::form(QComboBox *tither, QComboBox *account) const
{
    TitheForm f;
    f.data = DTPData->date();
    f.dizimista = tither->currentText();
    f.conta = account->currentText();
    f.valor = txtValor->text();
    // The origin is empty when neither option is checked, as after afterChange clears them.
    f.origem = Option1->isChecked() ? TitheOrigin::Banco : Option2->isChecked() ? TitheOrigin::Dinheiro : QString();
    return f;
}

// Shows the refusal message and, when the refusal asks for it, blanks the account without firing
// its handlers. It then focuses the field the refusal names.
void USRDizimos_Ofertas::refuse(const TitheRefusal &refusal, QComboBox *tither, QComboBox *account)
{
    showMessage(refusal.message, MsgIcon::Critical);
    if (refusal.clearsAccount) {
        const QSignalBlocker block(account);
        account->setCurrentIndex(-1);
        account->setEditText(QString());
    }
    if (refusal.focus == TitheField::Tither)
        tither->setFocus();
    else if (refusal.focus == TitheField::Account)
        account->setFocus();
    else if (refusal.focus == TitheField::Amount)
        txtValor->setFocus();
    else if (refusal.focus == TitheField::Date)
        DTPData->setFocus();
}

void USRDizimos_Ofertas::Grava_Click()
{
    trapErrors(Label, QStringLiteral("Grava_Click"), [this](int &line) {
        line = 10;
        const TitheForm f = form(CBNome, CBConta);
        ConnectDB();
        // Validation and recording use separate connections. A refusal returns before anything is
        // written and leaves the fields as typed.
        const auto prepared = prepareNewTithe(GlobalConnection(), f);
        FechaDB();
        if (const auto *refused = std::get_if<TitheRefusal>(&prepared)) {
            refuse(*refused, CBNome, CBConta);
            return;
        }
        line = 80;
        ConnectDB();
        appendTithe(GlobalConnection(), std::get<TitheRow>(prepared));
        FechaDB();
        line = 90;
        // f was read before the fields are cleared, so the message names the recorded account and
        // tither.
        showMessage(TitheMessages::recorded(f.conta, f.dizimista), MsgIcon::Exclamation);
        line = 100;
        // Only the amount and the name are cleared; the account and the origin stay set for the
        // next entry.
        txtValor->clear();
        CBNome->setCurrentIndex(-1);
        showDayView();
    });
}

// Returns to the entry boxes and forgets the picked row. The account box and the origin are left
// as they are.
void USRDizimos_Ofertas::limpar()
{
    txtValor->clear();
    CBNome->setCurrentIndex(-1);
    CBNome2->hide();
    CBConta2->hide();
    CBNome->show();
    CBConta->show();
    picked_.reset();
}

void USRDizimos_Ofertas::entryMode()
{
    limpar();
    showPickState(Grava, Altera, Exclui, false);
}

void USRDizimos_Ofertas::Limpa_Click()
{
    trapErrors(Label, QStringLiteral("Limpa_Click"), [this](int &line) {
        line = 10;
        // Unlike afterChange, clearing ends in month view for the month of the current date.
        entryMode();
        line = 30;
        LoadMes();
        showMonthView();
    });
}

void USRDizimos_Ofertas::LstDizimos_ItemClick(ListItem *item)
{
    trapErrors(Label, QStringLiteral("LstDizimos_ItemClick"), [this, item](int &line) {
        line = 10;
        // Edit mode is entered before the item is checked, so a null item shows the edit boxes
        // with nothing loaded.
        showPickState(Grava, Altera, Exclui, true);
        CBNome->hide();
        CBConta->hide();
        CBNome2->show();
        CBConta2->show();
        if (!item)
            return;
        const QStringList texts = LstDizimos->rowTexts(LstDizimos->indexOfTopLevelItem(item));
        line = 30;
        // The stored code of the row is what Altera_Click and Exclui_Click act on.
        picked_ = texts[DizimosColumn::Codigo].toLongLong();
        // Parses the shown "dd/MM/yyyy" text. The blocked setDate keeps the list from reloading
        // under the clicked row.
        setDate(QDate::fromString(texts[DizimosColumn::Data], QStringLiteral("dd/MM/yyyy")));
        {
            const QSignalBlocker block(CBAno);
            CBAno->setEditText(QString::number(DTPData->date().year()));
        }
        LoadMes();
        line = 50;
        // Setting this text fires CBNome2_Change, which refills CBConta2 for the tither before the
        // account text is written.
        CBNome2->setEditText(texts[DizimosColumn::Nome]);
        line = 60;
        txtValor->setText(texts[DizimosColumn::Valor]);
        CBConta2->setEditText(texts[DizimosColumn::Conta]);
        line = 70;
        // An origin matching neither value leaves the options as they were.
        if (texts[DizimosColumn::Origem] == TitheOrigin::Dinheiro)
            Option2->setChecked(true);
        else if (texts[DizimosColumn::Origem] == TitheOrigin::Banco)
            Option1->setChecked(true);
    });
}

void USRDizimos_Ofertas::afterChange()
{
    // Order matters: entry mode and the day reload come first, then the options are cleared. The
    // name is blanked with signals blocked, so CBNome2_Change does not refill the accounts.
    entryMode();
    showDayView();
    clearOptions(origins_);
    const QSignalBlocker block(CBNome2);
    CBNome2->setEditText(QString());
}

void USRDizimos_Ofertas::Altera_Click()
{
    trapErrors(Label, QStringLiteral("Altera_Click"), [this](int &line) {
        line = 10;
        // With no row picked, the click does nothing.
        if (!picked_)
            return;
        const TitheForm f = form(CBNome2, CBConta2);
        ConnectDB();
        const auto prepared = prepareTitheEdit(GlobalConnection(), *picked_, f);
        FechaDB();
        if (const auto *refused = std::get_if<TitheRefusal>(&prepared)) {
            refuse(*refused, CBNome2, CBConta2);
            // Some refusals also reset the window to entry mode and reload the day view.
            if (refused->reloads)
                afterChange();
            return;
        }
        line = 40;
        ConnectDB();
        changeTithe(GlobalConnection(), *picked_, std::get<TitheRow>(prepared));
        FechaDB();
        line = 60;
        showMessage(TitheMessages::Changed, MsgIcon::Exclamation);
        line = 70;
        afterChange();
    });
}

void USRDizimos_Ofertas::Exclui_Click()
{
    trapErrors(Label, QStringLiteral("Exclui_Click"), [this](int &line) {
        line = 10;
        if (!picked_)
            return;
        ConnectDB();
        const std::optional<TitheRefusal> refused = titheDeleteRefusal(GlobalConnection(), *picked_);
        FechaDB();
        if (refused) {
            refuse(*refused, CBNome2, CBConta2);
            if (refused->reloads)
                afterChange();
            return;
        }
        // Any answer other than Yes leaves the row untouched.
        if (askYesNo(TitheMessages::ConfirmDelete, MsgIcon::None) != MsgAnswer::Yes)
            return;
        line = 20;
        ConnectDB();
        deleteTithe(GlobalConnection(), *picked_);
        FechaDB();
        line = 30;
        // The amount and account boxes still hold the deleted row's values here, because
        // afterChange clears them only afterwards.
        showMessage(TitheMessages::deleted(txtValor->text(), CBConta2->currentText()), MsgIcon::Exclamation);
        line = 40;
        afterChange();
    });
}

void USRDizimos_Ofertas::Boleto_Click()
{
    trapErrors(Label, QStringLiteral("Boleto_Click"), [this](int &line) {
        line = 10;
        // The voucher window takes the year box's text. It lives on the stack, so it is destroyed
        // once the modal call returns.
        UsrBoletos vouchers(CBAno->currentText(), this);
        line = 20;
        platform().showModal(&vouchers);
    });
}

void USRDizimos_Ofertas::Imprimir_Click()
{
    trapErrors(Label, QStringLiteral("Imprimir_Click"), [this](int &line) {
        line = 10;
        Frame7->show();
        // Raised so the floating panel sits above the list it overlaps.
        Frame7->raise();
    });
}

void USRDizimos_Ofertas::ChameleonBtn2_Click()
{
    trapErrors(Label, QStringLiteral("ChameleonBtn2_Click"), [this](int &line) {
        line = 10;
        Frame7->hide();
    });
}

void USRDizimos_Ofertas::ok_Click()
{
    trapErrors(Label, QStringLiteral("ok_Click"), [this](int &line) {
        line = 10;
        // Without a congregation the panel stays open and nothing is printed.
        if (CBCongregacao->currentText().isEmpty()) {
            showMessage(QStringLiteral("Você precisa definir a Congregação."), MsgIcon::Critical);
            return;
        }
        line = 20;
        // The day printed is the day shown: its entries, its summary and their caption, before and after.
        showDayView();
        line = 30;
        const DeaconSheetHeading heading{church_, DTPData->date(), CBCongregacao->currentText(), txtdiacono1->text(),
                                         txtdiacono2->text()};
        ConnectDB();
        // The sheet's lines are read for the picked date and congregation. The deacon names only
        // go into the heading.
        const DeaconSheetLines lines = deaconSheetLines(GlobalConnection(), heading.day, heading.congregacao);
        FechaDB();
        line = 80;
        ReportFillAndShow(QStringLiteral("TBRelDizimos"), deaconSheetRows(heading, lines), DRDiaconos());
        line = 90;
        // The panel closes only after the report has been filled and shown.
        Frame7->hide();
    });
}
