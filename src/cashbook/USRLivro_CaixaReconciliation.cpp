// The reconciliation panel "Conciliação do Caixa  " and its printed sheet.
#include "cashbook/CashBookWidgets.h"
#include "cashbook/USRLivro_Caixa.h"
#include "common/ErrorReport.h"
#include "common/MoneyBox.h"
#include "common/Platform.h"
#include "common/report/ChurchHeading.h"
#include "db/Module1.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

using namespace cashbook;

namespace {
// Background given to the result box once Conciliar has filled it.
const QColor LightYellow(255, 255, 192);

// Reads a box the way Conciliar rounds it: the text is first brought to two decimals and then
// parsed, so the figure matches what the box shows after Conciliar rewrites it.
Money figureOf(const QLineEdit *box)
{
    return Money::fromText(withTwoDecimals(box->text()));
}
} // namespace

// Builds the reconciliation group: the book's total, the four amounts the treasurer types, the
// result and its date, one caption per row, then Imprimir, Limpar and Conciliar under them.
QGroupBox *USRLivro_Caixa::buildReconciliationPanel()
{
    auto *frame = new QGroupBox(QStringLiteral("Conciliação do Caixa  "), this);
    frame->setObjectName(QStringLiteral("Frame5"));
    txtRSaldo3 = figureBox(QStringLiteral("txtRSaldo3"), QStringLiteral("Saldo Total no Caixa"), frame);
    txtsaldobanco = moneyBox(QStringLiteral("txtsaldobanco"), QStringLiteral("saldo em contas correntes nos bancos"),
                             frame, {.keyFilter = false});
    txtAplicacoes = moneyBox(QStringLiteral("txtAplicações"), QStringLiteral("saldo em aplicações financeiras"), frame,
                             {.keyFilter = false});
    txtsaldodinheiro =
        moneyBox(QStringLiteral("txtsaldodinheiro"), QStringLiteral("saldo em dinheiro"), frame, {.keyFilter = false});
    txtRcheques = moneyBox(QStringLiteral("txtRcheques"), QStringLiteral("cheques pé-datados"), frame,
                           {.keyFilter = false, .boxName = QStringLiteral("txtRCheques")});
    // The result box. Only Conciliar writes a value into it; Limpar clears it.
    txtconciliacao = figureBox(QStringLiteral("txtconciliação"), QStringLiteral("valor conciliado"), frame);
    txtconciliacao->setAutoFillBackground(true);
    DTPConcilia = datePicker(QStringLiteral("DTPConcilia"), QStringLiteral("Data da conciliação"), frame);
    Imprimir = button(QStringLiteral("Imprimir"), QStringLiteral("Imprimir"), QStringLiteral("imprimir a conciliação"),
                      frame, QStyle::SP_FileDialogDetailedView);
    limpaconciliacao = button(QStringLiteral("limpaconciliacao"), QStringLiteral("Limpar"),
                              QStringLiteral("Limpa os campos"), frame, QStyle::SP_DialogResetButton);
    CMDConciliar = button(QStringLiteral("CMDConciliar"), QStringLiteral("Conciliar"),
                          QStringLiteral("Faz a Conciliação"), frame, QStyle::SP_DialogApplyButton);
    ATUALIZANDO = option(QStringLiteral("ATUALIZANDO"), QStringLiteral("ATUALIZANDO"), frame);
    // A lone option that code must be able to clear again.
    ATUALIZANDO->setAutoExclusive(false);
    ATUALIZANDO->hide();

    auto *grid = new QGridLayout(frame);
    // Each pair is one row, with the caption in column 0 and its widget in column 1. The buttons
    // go on the row after the last pair.
    const QList<std::pair<QString, QWidget *>> lines = {
        {QStringLiteral("Saldo do Caixa:R$ ..........."), txtRSaldo3},
        {QStringLiteral("Saldo Conta Corrente:R$ .."), txtsaldobanco},
        {QStringLiteral("Aplicações Financeiras:R$ ."), txtAplicacoes},
        {QStringLiteral("Saldo em dinheiro:R$ ........"), txtsaldodinheiro},
        {QStringLiteral("Cheque pré-datado:R$ ......"), txtRcheques},
        {QStringLiteral("Conciliação ....................."), txtconciliacao},
        {QStringLiteral("Data da Conciliação.........."), DTPConcilia},
    };
    for (int row = 0; row < int(lines.size()); ++row) {
        grid->addWidget(label(lines[row].first, frame), row, 0);
        grid->addWidget(lines[row].second, row, 1);
    }
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Imprimir, limpaconciliacao, CMDConciliar})
        buttons->addWidget(b);
    grid->addLayout(buttons, int(lines.size()), 0, 1, 2);
    return frame;
}

// Each of the four typed amounts also enables the adjustment panel's Gravar once it holds a
// number. All five figures, the book total included, drop a result that no longer matches them.
void USRLivro_Caixa::connectReconciliationHandlers()
{
    connect(CMDConciliar, &QPushButton::clicked, this, [this] { CMDConciliar_Click(); });
    connect(Imprimir, &QPushButton::clicked, this, [this] { Imprimir_Click(); });
    connect(limpaconciliacao, &QPushButton::clicked, this, [this] { limpaconciliacao_Click(); });
    enableAlteraInicioOnNumber(txtsaldobanco, QStringLiteral("txtsaldobanco_Change"));
    enableAlteraInicioOnNumber(txtAplicacoes, QStringLiteral("txtAplicações_Change"));
    enableAlteraInicioOnNumber(txtsaldodinheiro, QStringLiteral("txtsaldodinheiro_Change"));
    enableAlteraInicioOnNumber(txtRcheques, QStringLiteral("txtRCheques_Change"));
    for (QLineEdit *box : {txtRSaldo3, txtsaldobanco, txtAplicacoes, txtsaldodinheiro, txtRcheques})
        connect(box, &QLineEdit::textChanged, this, [this] { clearStaleReconciliation(); });
}

// A result stays on screen only while the figures beside it, the book's total included, are the
// ones it was computed from.
void USRLivro_Caixa::clearStaleReconciliation()
{
    // Comparing the optionals also drops the result when a box holds no amount, because
    // shownFigures then gives none.
    if (reconciled_ && shownFigures() != reconciled_) {
        reconciled_.reset();
        txtconciliacao->clear();
    }
}

// The figures the boxes show now, an empty box (one being typed into) as the 0,00 that leaving it
// gives; none when one of them is not an amount.
std::optional<ReconciliationFigures> USRLivro_Caixa::shownFigures() const
{
    // An empty box counts as 0,00 because Conciliar writes 0,00 into empty typed boxes before
    // computing, so emptying one again still matches the figures the result came from.
    const auto figure = [](const QLineEdit *box) {
        return box->text().isEmpty() ? std::optional<Money>(Money()) : boxAmount(box->text());
    };
    const auto total = figure(txtRSaldo3), bank = figure(txtsaldobanco), investments = figure(txtAplicacoes),
               cash = figure(txtsaldodinheiro), cheques = figure(txtRcheques);
    if (!total || !bank || !investments || !cash || !cheques)
        return std::nullopt;
    return ReconciliationFigures{*total, *bank, *investments, *cash, *cheques};
}

// Computes the reconciliation. Any earlier result is dropped first and empty typed boxes become
// 0,00. An empty book total then stops here with no message and no result.
void USRLivro_Caixa::CMDConciliar_Click()
{
    trapErrors(WindowLabel, QStringLiteral("CMDConciliar_Click"), [this](int &line) {
        line = 10;
        reconciled_.reset();
        for (QLineEdit *box : {txtsaldobanco, txtAplicacoes, txtsaldodinheiro, txtRcheques})
            if (box->text().isEmpty())
                box->setText(QStringLiteral("0,00"));
        line = 20;
        if (txtRSaldo3->text().isEmpty())
            return;
        line = 30;
        // Past the largest amount the difference could not be counted.
        for (QLineEdit *box : {txtsaldobanco, txtAplicacoes, txtsaldodinheiro, txtRcheques})
            if (isBeyondLargest(box->text())) {
                showMessage(beyondLargestNotice(), MsgIcon::Critical);
                box->setFocus();
                return;
            }
        // The figures are read through figureOf only after the oversize check, so each is the
        // two-decimal value its box will show.
        const ReconciliationFigures figures{figureOf(txtRSaldo3), figureOf(txtsaldobanco), figureOf(txtAplicacoes),
                                            figureOf(txtsaldodinheiro), figureOf(txtRcheques)};
        line = 40;
        // The result is written before the boxes are rewritten; txtconciliacao is in the list
        // below, so it gets the same two-decimal form.
        txtconciliacao->setText(reconciliationResult(figures).toText());
        for (QLineEdit *box : {txtRSaldo3, txtsaldobanco, txtsaldodinheiro, txtRcheques, txtconciliacao, txtAplicacoes})
            box->setText(withTwoDecimals(box->text()));
        // Held only after the rewrites above. Their textChanged signals reach
        // clearStaleReconciliation while no result is held, so they cannot drop this one.
        reconciled_ = figures;
        line = 50;
        QPalette palette = txtconciliacao->palette();
        palette.setColor(QPalette::Base, LightYellow);
        txtconciliacao->setPalette(palette);
    });
}

// Starts a new reconciliation: the book total is copied from txtsaldo, the typed boxes and the
// result are emptied, and the date returns to the book's selected date.
void USRLivro_Caixa::limpaconciliacao_Click()
{
    trapErrors(WindowLabel, QStringLiteral("limpaconciliacao_Click"), [this](int &line) {
        line = 10;
        txtRSaldo3->setText(txtsaldo->text());
        line = 20;
        for (QLineEdit *box : {txtsaldobanco, txtAplicacoes, txtsaldodinheiro, txtRcheques, txtconciliacao})
            box->clear();
        reconciled_.reset();
        line = 30;
        setDate(DTPConcilia, DTPData->date());
    });
}

// Prints only a result that still matches every box. The church heading and state are read before
// that check, so even a refused print opens and closes the database.
void USRLivro_Caixa::Imprimir_Click()
{
    trapErrors(WindowLabel, QStringLiteral("Imprimir_Click"), [this](int &line) {
        line = 10;
        const ChurchHeading church = ChurchHeading::read();
        ConnectDB();
        const QString uf = churchState(GlobalConnection());
        FechaDB();
        line = 20;
        // A figure changed since "Conciliar" (the book's total included) would print beside a result
        // that is not its own.
        if (txtconciliacao->text().isEmpty() || !reconciled_ || shownFigures() != reconciled_) {
            showMessage(ReconciliationTexts::NotReconciled, MsgIcon::Critical);
            return;
        }
        line = 30;
        // The sheet takes the month and year from the book's combo boxes and each figure as its
        // box shows it, already in two-decimal form from Conciliar.
        const ReconciliationSheet sheet{CBMes->currentText(),       CBAno->currentText(),    DTPData->date(),
                                        txtRSaldo3->text(),         txtsaldobanco->text(),   txtAplicacoes->text(),
                                        txtsaldodinheiro->text(),   txtRcheques->text(),     txtconciliacao->text()};
        line = 40;
        ReportFillAndShow(QStringLiteral("TBRelConciliacao"), reconciliationRows(church, uf, sheet), DRConciliacaoB());
    });
}
