/*
 * Builds the report-printing dialog: the pickers of year, month, dates, congregation, pastor and
 * tither, nine report buttons, the balance-period and budget frames, and hidden boxes and lists
 * that carry data between steps. The constructor builds the controls, connects the pickers,
 * attaches the report families and then loads the form, which fills the lists from the database
 * and shows the opening picks. Each picker handler reads every picker into a ReportPickers, lets
 * it adjust to the change and writes all of them back with signals blocked, so the writing never
 * fires the handlers again. The church heading boxes come from the TBIgreja row with the highest
 * Codigo, and each read opens and closes the global connection.
 */
#include "reports/USRRelatorios_Impressao.h"

#include "cashbook/CashBookBalances.h"
#include "cashbook/MonthNameRepair.h"
#include "common/AppServices.h"
#include "common/Calendar.h"
#include "common/ErrorReport.h"
#include "common/ForceCase.h"
#include "common/ImageButton.h"
#include "common/ListView.h"
#include "common/Platform.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "db/Collation.h"
#include "db/Module1.h"
#include "reports/ReportFamilies.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

// Names the form in every error report that trapErrors makes for this window.
const QString USRRelatorios_Impressao::Label = formLabel(QStringLiteral("USRRelatorios_Impressao"));

namespace {
// In twips, converted by twips(); falsos restores the window to this size.
const QSize DesignSize(9720, 8280);
// Wider than designed: the picture stands beside the caption, and two lines of the window's font
// hold the longest caption ("Estatísticas ao Presbitério") whole.
const QSize ButtonFace(2400, 570);

// An editable, bold list at least 1900 twips wide; the congregation, pastor and tither lists are
// widened to 3000 afterwards.
QComboBox *pickList(const QString &name, const QString &tip, QWidget *parent)
{
    QComboBox *list = editableList(name, tip, parent);
    list->setMinimumWidth(twips(1900));
    QFont font = list->font();
    font.setBold(true);
    list->setFont(font);
    return list;
}

// Shows the budget figures only; the user cannot type in it, and falsos empties it.
QLineEdit *amountBox(const QString &name, const QString &tip, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    box->setAlignment(Qt::AlignRight);
    box->setReadOnly(true);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    return box;
}

// A box the user never sees, starting with the given text until a later step writes into it.
QLineEdit *hiddenText(const QString &name, const QString &text, QWidget *parent)
{
    QLineEdit *box = hiddenBox(name, parent);
    box->setText(text);
    return box;
}

QDateEdit *hiddenDate(const QString &name, QWidget *parent)
{
    // Built like the visible pickers, with no tip, then hidden.
    QDateEdit *picker = datePicker(name, QString(), parent);
    picker->hide();
    return picker;
}

// Every column is untitled and has a width of 0, so the list serves only to hold rows.
ListView *hiddenListView(const QString &name, int columns, QWidget *parent)
{
    auto *list = new ListView(parent);
    list->setObjectName(name);
    QList<ListColumn> cols;
    for (int i = 0; i < columns; ++i)
        cols.append({QString(), 0});
    list->setColumns(cols);
    list->hide();
    return list;
}

// The picture at the caption's left, so that the caption has the face's height for its lines.
ImageButton *reportButton(const QString &name, const QString &caption, const QString &tip,
                          QStyle::StandardPixmap picture, QWidget *parent)
{
    // Every report button has the same face, wider than the designed one.
    ImageButton *button = pictureButton({name, caption, tip}, picture, ButtonFace, parent);
    button->setPictureSide(ImageButton::PictureSide::Left);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    button->setEnabled(false); // until its family attaches it
    return button;
}

// One face for every report button, high enough for the longest caption in the window's font.
void giveWholeCaptions(std::initializer_list<ImageButton *> buttons)
{
    // The tallest height any caption needs; the fixed height below never falls under a button's
    // current height, so no button shrinks.
    int height = 0;
    for (const ImageButton *button : buttons)
        height = qMax(height, button->heightForWholeCaption());
    for (ImageButton *button : buttons)
        button->setFixedHeight(qMax(button->height(), height));
}

void setDate(QDateEdit *picker, const QDate &date)
{
    // Blocked so that writing a date does not emit dateChanged and rerun DTPData_Click or
    // DTPInicio_Change; an invalid date leaves the picker as it was.
    const QSignalBlocker blocker(picker);
    if (date.isValid())
        picker->setDate(date);
}

void setText(QComboBox *list, const QString &text)
{
    // No signal from the list reaches its listeners while its text is written.
    const QSignalBlocker blocker(list);
    list->setEditText(text);
}

Rows readAll(const QString &sql)
{
    // The connection stays open only for this query; the rows are returned after it closes.
    ConnectDB();
    const Rows rows = GlobalConnection().query(sql);
    FechaDB();
    return rows;
}

QStringList sortedNames(QStringList names)
{
    // Stable, so names that compareNames finds equal keep the Codigo order in which they were
    // read.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return compareNames(a, b) < 0; });
    return names;
}
} // namespace

USRRelatorios_Impressao::USRRelatorios_Impressao(QWidget *parent) : QDialog(parent)
{
    // A fixed-size tool window of the design size.
    makeFixedWindow(this, QStringLiteral("USRRelatorios_Impressao"), QStringLiteral("Impressão de Relatórios"),
                    DesignSize, Qt::Tool);
    // The controls must exist before they are connected and before the families attach and enable
    // their buttons; Form_Load runs last, once every handler is in place.
    buildControls();
    connectPickers();
    attachReportFamilies(*this);
    Form_Load();
}

USRRelatorios_Impressao::~USRRelatorios_Impressao()
{
    // Cuts the children's connections while the handlers that capture this window can still be
    // reached.
    disconnectChildren(this);
}

void USRRelatorios_Impressao::buildControls()
{
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedWidth(twips(DesignSize.width()));

    CBAno = pickList(QStringLiteral("CBAno"), QStringLiteral("Ano do relatório"), content);
    CBMes = pickList(QStringLiteral("CBMes"), QStringLiteral("Mês do relatório"), content);
    // A month is known by its name in capitals: a name typed in small letters would name no month.
    attachForceCase(CBAno, LetterCase::Upper);
    attachForceCase(CBMes, LetterCase::Upper);
    DTPData = datePicker(QStringLiteral("DTPData"), QStringLiteral("Define a Data"), content);
    DTPInicio = datePicker(QStringLiteral("DTPInicio"), QStringLiteral("Define a Data de Início"), content);
    DTPFinal = datePicker(QStringLiteral("DTPFinal"), QStringLiteral("Define a Data Final"), content);
    CBLocal = pickList(QStringLiteral("CBLocal"), QStringLiteral("Define a Congregação"), content);
    CBPastor = pickList(QStringLiteral("CBPastor"), QStringLiteral("Define o nome do Pastor"), content);
    CBNome = pickList(QStringLiteral("CBNome"), QStringLiteral("Define o nome do Dizimista"), content);
    // The three name lists hold longer texts than the year and month.
    for (QComboBox *list : {CBLocal, CBPastor, CBNome})
        list->setMinimumWidth(twips(3000));
    OptionConta = optionButton(QStringLiteral("OptionConta"), QStringLiteral("Por Conta"), content);
    OptionConta->setToolTip(QStringLiteral("Define estatísticas por CONTA"));
    OptionEnqu = optionButton(QStringLiteral("OptionEnqu"), QStringLiteral("Por Enquadramento Contábil  "), content);
    OptionEnqu->setToolTip(QStringLiteral("Define estatísticas pod ENQUADRAMENTO CONTÁBIL"));
    OptionDizMensal = optionButton(QStringLiteral("OptionDizMensal"), QStringLiteral("Dízimos Mensal"), content);
    OptionDizMensal->setToolTip(QStringLiteral("Mostra Dízimos Mensais"));
    OptionDizAnual = optionButton(QStringLiteral("OptionDizAnual"), QStringLiteral("Dízimos Anual"), content);
    OptionDizAnual->setToolTip(QStringLiteral("Mosta Dízimos Anuais"));
    for (QRadioButton *option : {OptionConta, OptionEnqu, OptionDizMensal, OptionDizAnual}) {
        QFont font = option->font();
        font.setBold(true);
        option->setFont(font);
    }
    // One group for all four, so checking a grouping option unchecks the tithe options and the
    // other way round.
    options = exclusiveGroup({OptionConta, OptionEnqu, OptionDizMensal, OptionDizAnual}, this);
    options->setObjectName(QStringLiteral("options"));

    CmOrcamento = reportButton(QStringLiteral("CmOrçamento"), QStringLiteral("Orçamento"), QStringLiteral("Orçamentos"),
                               QStyle::SP_FileDialogListView, content);
    CmCaixa = reportButton(QStringLiteral("CmCaixa"), QStringLiteral("Caixa"), QStringLiteral("Caixa"),
                           QStyle::SP_DriveHDIcon, content);
    CMDizimos = reportButton(QStringLiteral("CMDizimos"), QStringLiteral("Dízimos"), QStringLiteral("Dízimos e Ofertas"),
                             QStyle::SP_FileDialogDetailedView, content);
    CMSustento = reportButton(QStringLiteral("CMSustento"), QStringLiteral("Sustento Pastoral"),
                              QStringLiteral("Sustento Pastoral"), QStyle::SP_FileIcon, content);
    CMPresbiterio = reportButton(QStringLiteral("CMPresbiterio"), QStringLiteral("Estatísticas ao Presbitério"),
                                 QStringLiteral("Estatísticas ao Presbitério"), QStyle::SP_FileDialogInfoView, content);
    CMFidelidade = reportButton(QStringLiteral("CMFidelidade"), QStringLiteral("Certificado de Dizimista"),
                                QStringLiteral("Certificado de Fidelidade do Dizimista"),
                                QStyle::SP_DialogApplyButton, content);
    CMExecucao = reportButton(QStringLiteral("CMExecucao"), QStringLiteral("Execução Orçamentária"),
                              QStringLiteral("Execução Orçamentária"), QStyle::SP_FileDialogContentsView, content);
    CMBalancete = reportButton(QStringLiteral("CMBalancete"), QStringLiteral("Balancetes"), QStringLiteral("Balancetes"),
                               QStyle::SP_FileDialogDetailedView, content);
    CMBalancoAnual = reportButton(QStringLiteral("CMBalancoAnual"), QStringLiteral("Balanço Anual"),
                                  QStringLiteral("Balanços"), QStyle::SP_DirIcon, content);
    // All nine buttons share the tallest caption's height.
    giveWholeCaptions({CmOrcamento, CmCaixa, CMDizimos, CMSustento, CMPresbiterio, CMFidelidade, CMExecucao,
                       CMBalancete, CMBalancoAnual});

    auto *balanceFrame = new QFrame(content);
    balanceFrame->setObjectName(QStringLiteral("FrameBalanco"));
    balanceFrame->setFrameShape(QFrame::StyledPanel);
    balanceFrame->setFixedSize(twips(1995), twips(2340));
    auto *balanceTitle = boldLabel(QStringLiteral("Período Balanço"), balanceFrame);
    {
        QFont font = balanceTitle->font();
        font.setUnderline(true);
        balanceTitle->setFont(font);
        balanceTitle->setStyleSheet(QStringLiteral("color: red"));
        balanceTitle->setAlignment(Qt::AlignHCenter);
    }
    DTPicker2 = datePicker(QStringLiteral("DTPicker2"), QStringLiteral("Define a Data de Início"), balanceFrame);
    DTPicker3 = datePicker(QStringLiteral("DTPicker3"), QStringLiteral("Define a Data Final"), balanceFrame);
    VerBalanco = pictureButton({QStringLiteral("VerBalanco"), QString(), QStringLiteral("Efetua o Cadastramento")},
                               QStyle::SP_FileDialogContentsView, QSize(750, 600), balanceFrame);
    // Stays disabled until another step enables it; balanceViewerClosed disables it again.
    VerBalanco->setEnabled(false);
    auto *balanceLayout = new QGridLayout(balanceFrame);
    balanceLayout->setContentsMargins(4, 4, 4, 4);
    balanceLayout->setVerticalSpacing(2);
    balanceLayout->addWidget(balanceTitle, 0, 0);
    balanceLayout->addWidget(boldLabel(QStringLiteral("Início"), balanceFrame), 1, 0);
    balanceLayout->addWidget(DTPicker2, 2, 0);
    balanceLayout->addWidget(boldLabel(QStringLiteral("Final"), balanceFrame), 3, 0);
    balanceLayout->addWidget(DTPicker3, 4, 0);
    balanceLayout->addWidget(VerBalanco, 5, 0, Qt::AlignHCenter);

    FrameIndividual = new QFrame(content);
    FrameIndividual->setObjectName(QStringLiteral("FrameIndividual"));
    FrameIndividual->setFrameShape(QFrame::StyledPanel);
    FrameIndividual->setMinimumWidth(twips(4530));
    CBContaExecutada = pickList(QStringLiteral("CBContaExecutada"),
                                QStringLiteral("Define a conta a ser verificada a Execução Orçamentária"),
                                FrameIndividual);
    txtvalororcamento = amountBox(QStringLiteral("txtvalororcamento"), QStringLiteral("Valor Orçado"), FrameIndividual);
    txtvalorexecucao = amountBox(QStringLiteral("txtvalorexecucao"), QStringLiteral("Valor já executado do Orçamento"),
                                 FrameIndividual);
    txtvalorexecutar = amountBox(QStringLiteral("txtvalorexecutar"), QStringLiteral("Saldo disponível para Execução"),
                                 FrameIndividual);
    auto *individual = new QGridLayout(FrameIndividual);
    individual->addWidget(boldLabel(QStringLiteral("Execução Orçamentária  por conta individualizada "), FrameIndividual),
                          0, 0, 1, 3);
    individual->addWidget(CBContaExecutada, 1, 0, 1, 3);
    individual->addWidget(boldLabel(QStringLiteral("Vlr Orçado"), FrameIndividual), 2, 0);
    individual->addWidget(boldLabel(QStringLiteral("Vlr Executado"), FrameIndividual), 2, 1);
    individual->addWidget(boldLabel(QStringLiteral("Saldo Executar"), FrameIndividual), 2, 2);
    individual->addWidget(txtvalororcamento, 3, 0);
    individual->addWidget(txtvalorexecucao, 3, 1);
    individual->addWidget(txtvalorexecutar, 3, 2);

    // The hidden boxes and lists that carry data between the steps.
    txtigreja = hiddenText(QStringLiteral("txtigreja"), QStringLiteral("Igreja"), this);
    txtsinodo = hiddenText(QStringLiteral("txtsinodo"), QStringLiteral("Sinodo"), this);
    txtpresbiterio = hiddenText(QStringLiteral("txtpresbiterio"), QStringLiteral("Presbiterio"), this);
    txttesoureiro = hiddenText(QStringLiteral("txttesoureiro"), QStringLiteral("Tesoureiro"), this);
    txtcidade = hiddenText(QStringLiteral("txtcidade"), QStringLiteral("Cidade"), this);
    txtuf = hiddenText(QStringLiteral("txtuf"), QStringLiteral("Uf"), this);
    NumeroCong = hiddenText(QStringLiteral("NumeroCong"), QString(), this);
    txtosaldoanterior = hiddenText(QStringLiteral("txtosaldoanterior"), QString(), this);
    OTotalEntradas = hiddenText(QStringLiteral("OTotalEntradas"), QStringLiteral("Text2"), this);
    AsSaidas = hiddenText(QStringLiteral("AsSaidas"), QStringLiteral("Text2"), this);
    OSaldoDiaAnterior = hiddenText(QStringLiteral("OSaldoDiaAnterior"), QStringLiteral("Text2"), this);
    entradasdinheiro = hiddenText(QStringLiteral("entradasdinheiro"), QString(), this);
    saidasdinheiro = hiddenText(QStringLiteral("saidasdinheiro"), QString(), this);
    entradasbanco = hiddenText(QStringLiteral("entradasbanco"), QString(), this);
    saidasbanco = hiddenText(QStringLiteral("saidasbanco"), QString(), this);
    Text1 = hiddenText(QStringLiteral("Text1"), QStringLiteral("Text1"), this);
    Text13 = hiddenText(QStringLiteral("Text13"), QStringLiteral("Text13"), this);
    txtd1A = hiddenText(QStringLiteral("txtd1A"), QStringLiteral("D1"), this);
    CBAnoSeguinte = hiddenList(QStringLiteral("CBAnoSeguinte"), this);
    // Editable so that its edit text can hold the following year, which pickers reads and
    // showPickers writes.
    CBAnoSeguinte->setEditable(true);
    CBAnoSeguinte->setEditText(QStringLiteral("CBAnoSeguinte"));
    DataSaldoDiaAnterior = hiddenDate(QStringLiteral("DataSaldoDiaAnterior"), this);
    DataSaldoInicial = hiddenDate(QStringLiteral("DataSaldoInicial"), this);
    DTPicker1 = hiddenDate(QStringLiteral("DTPicker1"), this);
    DTPBalancoAnterior = hiddenDate(QStringLiteral("DTPBalancoAnterior"), this);
    LstGeral = hiddenListView(QStringLiteral("LstGeral"), 40, this);
    LstCongegacoes = hiddenListView(QStringLiteral("LstCongegacoes"), 11, this);
    LstSustento = hiddenListView(QStringLiteral("LstSustento"), 34, this);
    LstSaldoExec = new ListView(this);
    LstSaldoExec->setObjectName(QStringLiteral("LstSaldoExec"));
    {
        // Five titled columns, with Codigo at zero width, followed by eighteen untitled zero-width
        // columns (positions 5 to 22), making 23 columns in all.
        QList<ListColumn> cols = {{QStringLiteral("Codigo"), 0},
                                  {QStringLiteral("ANO"), 800},
                                  {QStringLiteral("MÊS"), 1300},
                                  {QStringLiteral("CONTA/ENQUADRAMENTO"), 4300},
                                  {QStringLiteral("EXECUTADO"), 1400, Qt::AlignRight}};
        for (int i = 5; i < 23; ++i)
            cols.append({QString(), 0});
        LstSaldoExec->setColumns(cols);
    }
    // Sits beside the content in the main layout and stays hidden until shown; falsos hides it
    // again.
    LstSaldoExec->setFixedWidth(twips(8800));
    LstSaldoExec->hide();

    // The pickers at the top, the report buttons in three columns, the budget check at the foot.
    auto *pickerGrid = new QGridLayout;
    addLabelledField(pickerGrid, 0, 0, boldLabel(QStringLiteral("Ano"), content), CBAno);
    addLabelledField(pickerGrid, 1, 0, boldLabel(QStringLiteral("Mês"), content), CBMes);
    addLabelledField(pickerGrid, 2, 0, boldLabel(QStringLiteral("Data Relatório"), content), DTPData);
    addLabelledField(pickerGrid, 3, 0, boldLabel(QStringLiteral("Início"), content), DTPInicio);
    addLabelledField(pickerGrid, 4, 0, boldLabel(QStringLiteral("Final"), content), DTPFinal);
    addLabelledField(pickerGrid, 0, 2, boldLabel(QStringLiteral("Congregação"), content), CBLocal);
    addLabelledField(pickerGrid, 1, 2, boldLabel(QStringLiteral("Pastor"), content), CBPastor);
    addLabelledField(pickerGrid, 2, 2, boldLabel(QStringLiteral("Dizimista"), content), CBNome);
    pickerGrid->addWidget(OptionConta, 3, 3);
    pickerGrid->addWidget(OptionEnqu, 4, 3);
    pickerGrid->setColumnStretch(4, 1);

    auto *first = new QVBoxLayout;
    // The tithe options stand under the Dízimos button in the first column.
    for (QWidget *w : std::initializer_list<QWidget *>{CmOrcamento, CmCaixa, CMDizimos, OptionDizMensal,
                                                       OptionDizAnual})
        first->addWidget(w);
    first->addStretch();
    auto *second = new QVBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{CMSustento, CMPresbiterio, CMFidelidade, CMExecucao})
        second->addWidget(w);
    second->addStretch();
    auto *third = new QVBoxLayout;
    third->addWidget(CMBalancete);
    third->addWidget(CMBalancoAnual);
    third->addWidget(balanceFrame);
    third->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addLayout(first);
    buttons->addLayout(second);
    buttons->addLayout(third);
    buttons->addStretch();

    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->addLayout(pickerGrid);
    contentLayout->addLayout(buttons);
    contentLayout->addWidget(FrameIndividual, 0, Qt::AlignLeft);
    contentLayout->addStretch();

    // The content and the budget list side by side, with no margins.
    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(content);
    main->addWidget(LstSaldoExec);
    main->addStretch();
}

void USRRelatorios_Impressao::connectPickers()
{
    // Only the month handler uses the position picked; the others ignore the signal's argument.
    connect(CBAno, qOverload<int>(&QComboBox::activated), this, [this] { CBAno_Click(); });
    connect(CBMes, qOverload<int>(&QComboBox::activated), this, [this](int position) { CBMes_CLICK(position); });
    // dateChanged also fires for typed edits, but not for the writes made by showPickers.
    connect(DTPData, &QDateEdit::dateChanged, this, [this] { DTPData_Click(); });
    connect(DTPInicio, &QDateEdit::dateChanged, this, [this] { DTPInicio_Change(); });
    connect(CBPastor, qOverload<int>(&QComboBox::activated), this, [this] { CBPastor_Click(); });
}

ReportPickers USRRelatorios_Impressao::pickers() const
{
    ReportPickers p;
    p.ano = CBAno->currentText();
    p.mes = CBMes->currentText();
    p.anoSeguinte = CBAnoSeguinte->currentText();
    // The month picked is kept in the window's state rather than in any widget.
    p.mesSelecionado = state_.MesSelecionado;
    p.data = DTPData->date();
    p.inicio = DTPInicio->date();
    p.final_ = DTPFinal->date();
    p.diaAnterior = DataSaldoDiaAnterior->date();
    p.balancoInicio = DTPicker2->date();
    p.balancoFinal = DTPicker3->date();
    return p;
}

void USRRelatorios_Impressao::showPickers(const ReportPickers &p)
{
    setText(CBAno, p.ano);
    setText(CBMes, p.mes);
    setText(CBAnoSeguinte, p.anoSeguinte);
    state_.MesSelecionado = p.mesSelecionado;
    setDate(DTPData, p.data);
    setDate(DTPInicio, p.inicio);
    setDate(DTPFinal, p.final_);
    setDate(DataSaldoDiaAnterior, p.diaAnterior);
    setDate(DTPicker2, p.balancoInicio);
    setDate(DTPicker3, p.balancoFinal);
}

StatementChurch USRRelatorios_Impressao::churchBoxes() const
{
    // In the field order of StatementChurch: synod, presbytery, church, treasurer, city, state.
    return {txtsinodo->text(),     txtpresbiterio->text(), txtigreja->text(),
            txttesoureiro->text(), txtcidade->text(),      txtuf->text()};
}

namespace {
std::optional<Row> lastChurchRow()
{
    // Reads every row in Codigo order and keeps the last, so the highest Codigo supplies the
    // heading; an empty table gives nothing and the callers leave the boxes unchanged.
    const Rows rows = readAll(QStringLiteral("SELECT * FROM TBIgreja ORDER BY Codigo"));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.last();
}
}

void USRRelatorios_Impressao::readHeadingBoxes()
{
    const std::optional<Row> church = lastChurchRow();
    if (!church)
        return;
    // The column names are written in the case the table uses, for example Cidade with a capital
    // letter.
    txtigreja->setText((*church)[QStringLiteral("igreja")]);
    txtsinodo->setText((*church)[QStringLiteral("sinodo")]);
    txtpresbiterio->setText((*church)[QStringLiteral("presbiterio")]);
    txttesoureiro->setText((*church)[QStringLiteral("tesoureiro")]);
    txtcidade->setText((*church)[QStringLiteral("Cidade")]);
    txtuf->setText((*church)[QStringLiteral("uf")]);
}

// Refreshes the synod, presbytery and church boxes and copies only the first two into the stored
// church data; the treasurer is not reread here.
void USRRelatorios_Impressao::refreshChurchNames()
{
    const std::optional<Row> church = lastChurchRow();
    if (!church)
        return;
    txtsinodo->setText((*church)[QStringLiteral("sinodo")]);
    txtpresbiterio->setText((*church)[QStringLiteral("presbiterio")]);
    txtigreja->setText((*church)[QStringLiteral("igreja")]);
    state_.dadosIgreja.sinodo = txtsinodo->text();
    state_.dadosIgreja.presbiterio = txtpresbiterio->text();
}

bool USRRelatorios_Impressao::loadigreja()
{
    // Returns whatever trapErrors reports for the run.
    return trapErrors(Label, QStringLiteral("loadigreja"), [this](int &line) {
        line = 10;
        const std::optional<Row> church = lastChurchRow();
        if (!church)
            return;
        line = 20;
        // Replaces the stored church data as a whole; CBMes_CLICK then rewrites its synod and
        // presbytery from the boxes.
        state_.dadosIgreja = DadosIgreja::from(*church);
        txtigreja->setText((*church)[QStringLiteral("igreja")]);
    });
}

void USRRelatorios_Impressao::Form_Load()
{
    trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        line = 10;
        // Centred across the screen; the top stays where it was placed.
        if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
            move(screen->geometry().left() + (screen->geometry().width() - width()) / 2, y());
        line = 20;
        // One group of four: no grouping is chosen, and the statements take "Por Conta" when run.
        OptionDizMensal->setChecked(true);
        line = 30;
        readHeadingBoxes();
        line = 40;
        ConnectDB();
        // When the gate reports that there is no opening balance, the cash book is opened to take
        // one.
        const bool noOpeningBalance = OpeningBalanceGate(GlobalConnection());
        FechaDB();
        if (noOpeningBalance)
            openCashBookForOpeningBalance(this, line);
        line = 70;
        // The opening picks are computed from today's date but shown only after the lists are
        // filled, so their texts are written over full lists.
        const ReportPickers opening = ReportPickers::atOpening(platform().now().date());
        line = 90;
        fillPickLists();
        line = 100;
        showPickers(opening);
        line = 110;
        LoadCongregationCount();
        // With exactly one congregation, SEDE is set as the congregation without firing any
        // signal.
        if (NumeroCong->text() == QStringLiteral("1"))
            setText(CBLocal, QStringLiteral("SEDE"));
        line = 120;
        ConnectDB();
        repairMonthNames(GlobalConnection());
        FechaDB();
    });
}

void USRRelatorios_Impressao::fillPickLists()
{
    // Reads a query and keeps the texts of one column.
    const auto texts = [](const QString &sql, const QString &column) { return columnTexts(readAll(sql), column); };
    fillList(CBAno, texts(QStringLiteral("SELECT ano FROM TBAnos ORDER BY Codigo"), QStringLiteral("ano")));
    fillList(CBMes, texts(QStringLiteral("SELECT mes FROM TBMeses ORDER BY Codigo"), QStringLiteral("mes")));
    fillList(CBLocal, texts(QStringLiteral("SELECT congregacao FROM \"TBCongregação\" ORDER BY Codigo"),
                            QStringLiteral("congregacao")));
    // Pastors and tithers are sorted by compareNames; years, months and congregations keep their
    // Codigo order.
    fillList(CBPastor, sortedNames(texts(QStringLiteral("SELECT Pastor FROM TBPastores ORDER BY Codigo"),
                                         QStringLiteral("Pastor"))));
    fillList(CBNome, sortedNames(texts(QStringLiteral("SELECT Dizimista FROM TBDizimistas ORDER BY Codigo"),
                                       QStringLiteral("Dizimista"))));
    fillExecutedAccountList();
}

void USRRelatorios_Impressao::fillExecutedAccountList()
{
    const Rows accounts = readAll(QStringLiteral("SELECT conta FROM TBContas ORDER BY Codigo"));
    // Accounts are sorted by name in the same way.
    fillList(CBContaExecutada, sortedNames(columnTexts(accounts, QStringLiteral("conta"))));
}

void USRRelatorios_Impressao::LoadCongregationCount()
{
    LstCongegacoes->clear();
    const Rows rows = readAll(QStringLiteral("SELECT Codigo, congregacao FROM \"TBCongregação\" ORDER BY Codigo"));
    for (const Row &r : rows)
        LstCongegacoes->addRow({r[QStringLiteral("Codigo")], r[QStringLiteral("congregacao")], QStringLiteral("1")});
    // The count as text: with three congregations this is "3", so the SEDE preset in Form_Load
    // applies only when it is "1".
    NumeroCong->setText(QString::number(LstCongegacoes->rowCount()));
}

void USRRelatorios_Impressao::falsos()
{
    // Restores the design size, hides the budget list and empties the budget figures and the
    // account box before a report runs.
    setFixedSize(twips(DesignSize.width()), twips(DesignSize.height()));
    LstSaldoExec->hide();
    txtvalororcamento->clear();
    txtvalorexecucao->clear();
    txtvalorexecutar->clear();
    setText(CBContaExecutada, QString());
}

Grouping USRRelatorios_Impressao::chooseGrouping()
{
    // A class grouping only when chosen explicitly; otherwise By Account is checked, which in the
    // single group unchecks a tithe option. For example, after opening, Mensal is checked and
    // becomes unchecked here.
    if (OptionEnqu->isChecked())
        return Grouping::ByClass;
    OptionConta->setChecked(true);
    return Grouping::ByAccount;
}

void USRRelatorios_Impressao::balanceViewerClosed()
{
    // Unchecks every option and disables the viewer button again.
    clearOptions(options);
    VerBalanco->setEnabled(false);
}

void USRRelatorios_Impressao::CBAno_Click()
{
    trapErrors(Label, QStringLiteral("CBAno_Click"), [this](int &line) {
        line = 10;
        ReportPickers p = pickers();
        // The ReportPickers object decides which other picks follow from the new year.
        p.yearPicked(CBAno->currentText());
        showPickers(p);
    });
}

void USRRelatorios_Impressao::CBMes_CLICK(int position)
{
    trapErrors(Label, QStringLiteral("CBMes_CLICK"), [this, position](int &line) {
        line = 10;
        ReportPickers p = pickers();
        p.monthPicked(position);
        showPickers(p);
        line = 60;
        // The registered steps run in order, after the new picks are shown, so each of them reads
        // the month just chosen.
        for (const auto &step : monthPickSteps_)
            step();
        line = 80;
        // Runs after loadigreja so that the synod and presbytery it stored are replaced by the box
        // texts just reread.
        loadigreja();
        refreshChurchNames();
    });
}

void USRRelatorios_Impressao::DTPData_Click()
{
    trapErrors(Label, QStringLiteral("DTPData_Click"), [this](int &line) {
        line = 10;
        ReportPickers p = pickers();
        p.reportDateClicked(DTPData->date());
        showPickers(p);
    });
}

void USRRelatorios_Impressao::DTPInicio_Change()
{
    trapErrors(Label, QStringLiteral("DTPInicio_Change"), [this](int &line) {
        line = 10;
        ReportPickers p = pickers();
        p.startChanged(DTPInicio->date());
        showPickers(p);
    });
}

void USRRelatorios_Impressao::CBPastor_Click()
{
    // Choosing a pastor hides the budget frame, as choosing a congregation does.
    FrameIndividual->hide();
}
