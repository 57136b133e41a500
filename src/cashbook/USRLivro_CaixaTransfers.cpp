// The transfer panel: deposits of cash into the bank and withdrawals of bank money as cash.
#include "cashbook/CashBookTransfers.h"
#include "cashbook/CashBookWidgets.h"
#include "cashbook/TypedAmount.h"
#include "cashbook/USRLivro_Caixa.h"
#include "common/ErrorReport.h"
#include "common/Platform.h"
#include "common/Twips.h"
#include "db/Module1.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace cashbook;

// Builds one panel for both transfers. Label19's text names the current one, and depositar_Click
// compares that same text with DepositHeading to choose between deposit and withdrawal.
QFrame *USRLivro_Caixa::buildTransferPanel()
{
    QFrame *frame = hiddenPanel(QStringLiteral("FrameDepositos"), this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    Label19 = label(TransferTexts::DepositHeading, frame, QStringLiteral("Label19"));
    QFont heading = Label19->font();
    heading.setBold(true);
    heading.setUnderline(true);
    Label19->setFont(heading);
    Label19->setAlignment(Qt::AlignCenter);
    txtdep = moneyBox(QStringLiteral("txtdep"), QStringLiteral("Define o valor"), frame, {.keyFilter = false});
    txtdep->setText(QStringLiteral("0,00"));
    depositar = button(QStringLiteral("depositar"), QStringLiteral("OK"), QStringLiteral("Efetua o lançamento"), frame,
                       QStyle::SP_DialogApplyButton);
    sai = button(QStringLiteral("sai"), QStringLiteral("Esc"), QStringLiteral("Cancelar"), frame,
                 QStyle::SP_DialogCancelButton);
    // The key its caption names; it has no effect while the panel is hidden.
    sai->setShortcut(QKeySequence(Qt::Key_Escape));
    auto *grid = new QGridLayout(frame);
    grid->addWidget(Label19, 0, 0, 1, 3);
    grid->addWidget(label(QStringLiteral("Valor:R$"), frame, QStringLiteral("Label20")), 1, 0);
    grid->addWidget(txtdep, 1, 1, 1, 2);
    grid->addWidget(depositar, 2, 1);
    grid->addWidget(sai, 2, 2);
    frame->setFixedWidth(twips(4200));
    return frame;
}

void USRLivro_Caixa::connectTransferHandlers()
{
    connect(deposito, &QPushButton::clicked, this, [this] { deposito_Click(); });
    connect(saque, &QPushButton::clicked, this, [this] { saque_Click(); });
    connect(depositar, &QPushButton::clicked, this, [this] { depositar_Click(); });
    connect(sai, &QPushButton::clicked, this, [this] { sai_Click(); });
    // A number in txtdep also enables the adjustment panel's Gravar, the same hook the opening and
    // reconciliation boxes use.
    enableAlteraInicioOnNumber(txtdep, QStringLiteral("txtdep_Change"));
}

// Sets the heading, and with it the mode, before showing the panel; saque_Click does the same with
// the withdrawal heading.
void USRLivro_Caixa::deposito_Click()
{
    trapErrors(WindowLabel, QStringLiteral("deposito_Click"), [this](int &line) {
        line = 10;
        Label19->setText(TransferTexts::DepositHeading);
        showOverList(FrameDepositos, true);
    });
}

void USRLivro_Caixa::saque_Click()
{
    trapErrors(WindowLabel, QStringLiteral("saque_Click"), [this](int &line) {
        line = 10;
        Label19->setText(TransferTexts::WithdrawalHeading);
        showOverList(FrameDepositos, true);
    });
}

// Records the transfer on the book's selected date. Zero is refused here, unlike the opening
// amounts, and a date before the opening balance is refused through refuse before anything is
// written.
void USRLivro_Caixa::depositar_Click()
{
    trapErrors(WindowLabel, QStringLiteral("depositar_Click"), [this](int &line) {
        line = 10;
        // txtMes is set from that date's month before any check, so it changes even when the
        // amount is refused.
        txtMes->setText(QString::number(DTPData->date().month()));
        const std::optional<Money> valor = typedAmount(txtdep->text(), ZeroAmount::Refused);
        if (!valor) {
            showMessage(refusedAmountNotice(txtdep->text(), EntryMessages::NoAmount), MsgIcon::Critical);
            txtdep->setFocus();
            return;
        }
        ConnectDB();
        const std::optional<EntryRefusal> beforeOpening = beforeOpeningRefusal(GlobalConnection(), DTPData->date());
        FechaDB();
        if (beforeOpening) {
            refuse(*beforeOpening, nullptr);
            return;
        }
        // Any heading other than the deposit one counts as a withdrawal.
        const bool deposit = Label19->text() == TransferTexts::DepositHeading;
        line = deposit ? 20 : 30;
        ConnectDB();
        appendTransfer(GlobalConnection(), deposit ? Transfer::Deposit : Transfer::Withdrawal, DTPData->date(), *valor);
        FechaDB();
        showMessage(deposit ? TransferTexts::Deposited : TransferTexts::Withdrawn, MsgIcon::Information);
        // The book reloads and SaldosGerais recomputes only after the connection is closed.
        LoadCaixa();
        SaldosGerais();
        // A deposit keeps its amount for the next one; a withdrawal starts again from nothing.
        if (!deposit)
            txtdep->setText(QStringLiteral("0,00"));
    });
}

// Closing resets the amount to 0,00, so Esc also drops a deposit amount that was kept for the next
// one.
void USRLivro_Caixa::sai_Click()
{
    trapErrors(WindowLabel, QStringLiteral("sai_Click"), [this](int &line) {
        line = 10;
        closePanel(FrameDepositos);
        txtdep->setText(QStringLiteral("0,00"));
    });
}
