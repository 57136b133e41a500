// The opening balance: the first-run panel, the adjustment panel ("Alterar apenas o primeiro saldo")
// and the full reset ("Zerar tudo  e recomeçar").
#include "cashbook/CashBookBalances.h"
#include "cashbook/CashBookWidgets.h"
#include "cashbook/OpeningBalance.h"
#include "cashbook/TypedAmount.h"
#include "cashbook/USRLivro_Caixa.h"
#include "common/AppError.h"
#include "common/ErrorReport.h"
#include "common/MoneyBox.h"
#include "common/Platform.h"
#include "common/Twips.h"
#include "db/Module1.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace cashbook;

namespace {
// A box's amount for a sum as the window makes it while the treasurer types; a text that is no
// amount is a failure of the step that sums. None for an amount past the largest the books hold: the
// sum is left as it was, and the save refuses it.
std::optional<Money> summedAmount(const QLineEdit *box)
{
    // boxAmount gives none both for text that is no amount and for a figure past the largest, and
    // isBeyondLargest tells the two apart. So "abc" throws here, while an oversized figure falls
    // through to the next check and returns none.
    const std::optional<Money> amount = boxAmount(box->text());
    if (!amount && !isBeyondLargest(box->text()))
        throw AppError(ErrorNumber::InvalidAmount, QStringLiteral("Valor inválido: \"%1\"").arg(box->text()));
    // An amount that parsed but fails withinLargest is also none, so the caller leaves its total
    // untouched instead of summing it.
    if (!amount || !withinLargest(*amount))
        return std::nullopt;
    return amount;
}

// A disabled box showing a fixed caption, used for the account and history cells of the first-run
// row, which the treasurer cannot edit.
QLineEdit *fixedText(const QString &name, const QString &text, QWidget *parent)
{
    QLineEdit *box = textBox(name, QString(), parent);
    box->setText(text);
    box->setEnabled(false);
    return box;
}
} // namespace

// Builds the hidden first-run panel: a caption row, then one row of account, date, history, cash,
// bank and total, then OK and Voltar. It sets the DtpDataPrimeira, Text3, Text2, txtvalorinicial,
// comecasaldo and voltar members, which connectOpeningHandlers and the click handlers use.
QFrame *USRLivro_Caixa::buildFirstRunPanel()
{
    QFrame *frame = hiddenPanel(QStringLiteral("Frame1"), this);
    frame->setFrameShape(QFrame::StyledPanel);
    DtpDataPrimeira = datePicker(QStringLiteral("DtpDataPrimeira"), QStringLiteral("Define a Data"), frame);
    Text3 = textBox(QStringLiteral("Text3"), QStringLiteral("em dinheiro"), frame);
    Text2 = textBox(QStringLiteral("Text2"), QStringLiteral("bo banco"), frame);
    // Any character gets in. Each part turns white only once the total has followed it.
    attachMoneyBox(Text3, {.keyFilter = false, .whiteOnChange = false, .boxName = QStringLiteral("text3")});
    attachMoneyBox(Text2, {.keyFilter = false, .whiteOnChange = false, .boxName = QStringLiteral("text2")});
    // The total is a figure box rather than a money box, because firstRunSum fills it from the two
    // parts.
    txtvalorinicial = figureBox(QStringLiteral("txtvalorinicial"), QStringLiteral("total"), frame);
    // All three boxes start at 0,00, so a sum taken before a part is touched adds zero for that
    // part.
    for (QLineEdit *box : {Text3, Text2, txtvalorinicial}) {
        box->setText(QStringLiteral("0,00"));
        box->setFixedWidth(twips(1250));
    }
    comecasaldo = button(QStringLiteral("comecasaldo"), QStringLiteral("OK"), QStringLiteral("Gravar"), frame,
                         QStyle::SP_DialogSaveButton);
    voltar = button(QStringLiteral("voltar"), QStringLiteral("Voltar"), QStringLiteral("Limpa os campos"), frame,
                    QStyle::SP_ArrowBack);

    auto *grid = new QGridLayout(frame);
    const QStringList captions = {QStringLiteral("Conta"), QStringLiteral("Data"), QStringLiteral("Histórico"),
                                  QStringLiteral("Dinheiro"), QStringLiteral("Banco"), QStringLiteral("Total")};
    for (int c = 0; c < int(captions.size()); ++c)
        grid->addWidget(label(captions[c], frame), 0, c);
    grid->addWidget(fixedText(QStringLiteral("Text1"), QStringLiteral("SALDO INICIAL"), frame), 1, 0);
    grid->addWidget(DtpDataPrimeira, 1, 1);
    grid->addWidget(fixedText(QStringLiteral("Text4"), QStringLiteral("SALDO INICIAL "), frame), 1, 2);
    grid->addWidget(Text3, 1, 3);
    grid->addWidget(Text2, 1, 4);
    grid->addWidget(txtvalorinicial, 1, 5);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(comecasaldo);
    buttons->addWidget(voltar);
    grid->addLayout(buttons, 2, 0, 1, 6);
    // Only the history column stretches, so extra width goes there and the money boxes keep their
    // fixed width.
    grid->setColumnStretch(2, 1);
    frame->setFixedWidth(twips(9600));
    return frame;
}

// Builds the hidden adjustment panel: a choice between resetting the whole book and changing only
// the opening balance, then a date, the cash, bank and total boxes, and Gravar/Cancelar.
// alterainicio_Click reads all of these.
QFrame *USRLivro_Caixa::buildAdjustmentPanel()
{
    QFrame *frame = hiddenPanel(QStringLiteral("FrameSaldoInicial"), this);
    // The #FrameSaldoInicial selector limits the grey rounded background to the frame itself, so
    // its child widgets do not take it.
    frame->setStyleSheet(QStringLiteral("QFrame#FrameSaldoInicial { background: #d8d8d8; border-radius: 12px; }"));
    Option10 = option(QStringLiteral("Option10"), QStringLiteral("Zerar tudo  e recomeçar"), frame);
    Option11 = option(QStringLiteral("Option11"), QStringLiteral("Alterar apenas o primeiro saldo"), frame);
    DTPaltera = datePicker(QStringLiteral("DTPaltera"), QStringLiteral("Define a Data"), frame);
    // Cash and bank filter keys, but the total does not. somainicio writes the total, and
    // alterainicio_Click stores whatever it holds.
    Text7 = moneyBox(QStringLiteral("Text7"), QStringLiteral("Define o valor em dinheiro"), frame,
                     {.keyFilter = true, .boxName = QStringLiteral("text7")});
    Text6 = moneyBox(QStringLiteral("Text6"), QStringLiteral("Define o valor nos bancos"), frame,
                     {.keyFilter = true, .boxName = QStringLiteral("text6")});
    Text5 = moneyBox(QStringLiteral("Text5"), QStringLiteral("Define o valor total"), frame,
                     {.keyFilter = false, .boxName = QStringLiteral("text5")});
    for (QLineEdit *box : {Text7, Text6, Text5})
        box->setText(QStringLiteral("0,00"));
    alterainicio = button(QStringLiteral("alterainicio"), QString(), QStringLiteral("Gravar"), frame,
                          QStyle::SP_DialogSaveButton);
    // Stays disabled until Text5 holds a number, which enableAlteraInicioOnNumber watches for. A
    // typed cash or bank amount gets there through somainicio writing the total.
    alterainicio->setEnabled(false);
    fecha = button(QStringLiteral("fecha"), QString(), QStringLiteral("Cancelar"), frame,
                   QStyle::SP_DialogCloseButton);
    voltacaixa = button(QStringLiteral("voltacaixa"), QString(), QStringLiteral("Cancelar"), frame);
    // Placed with no height: nobody sees it.
    voltacaixa->hide();

    QLabel *heading = label(QStringLiteral("Ajuste Saldo Inicial"), frame);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(heading, 0, 0, 1, 4, Qt::AlignHCenter);
    grid->addWidget(Option10, 1, 0, 1, 2);
    grid->addWidget(Option11, 1, 2, 1, 2);
    grid->addWidget(label(QStringLiteral("Data"), frame), 2, 0);
    grid->addWidget(label(QStringLiteral("Dinheiro"), frame), 2, 1);
    grid->addWidget(label(QStringLiteral("Banco"), frame), 2, 2);
    grid->addWidget(label(QStringLiteral("Total"), frame), 2, 3);
    grid->addWidget(DTPaltera, 3, 0);
    grid->addWidget(Text7, 3, 1);
    grid->addWidget(Text6, 3, 2);
    grid->addWidget(Text5, 3, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(alterainicio);
    buttons->addWidget(fecha);
    grid->addLayout(buttons, 4, 0, 1, 4);
    // Routes the frame's own mouse presses to eventFilter, where a press between its controls
    // closes the panel.
    frame->installEventFilter(this);
    return frame;
}

// Wires the opening panels. A cash or bank part that parses calls somainicio, whose write to Text5
// fires text5_Change and so enables Gravar. The first-run parts instead run firstRunSum, passing
// their own procedure names to trapErrors.
void USRLivro_Caixa::connectOpeningHandlers()
{
    connect(Text3, &QLineEdit::textChanged, this, [this] { firstRunSum(Text3, QStringLiteral("text3_Change")); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { firstRunSum(Text2, QStringLiteral("text2_Change")); });
    enableAlteraInicioOnNumber(txtvalorinicial, QStringLiteral("txtvalorinicial_Change"));
    enableAlteraInicioOnNumber(Text5, QStringLiteral("text5_Change"));
    for (QLineEdit *part : {Text7, Text6})
        connect(part, &QLineEdit::textChanged, this, [this, part] {
            // Only a changed part that parses triggers the sum, so half-typed text in that part
            // never reaches summedAmount, which would throw on it.
            if (boxAmount(part->text()))
                somainicio();
        });
    connect(comecasaldo, &QPushButton::clicked, this, [this] { comecasaldo_Click(); });
    connect(voltar, &QPushButton::clicked, this, [this] { voltar_Click(); });
    connect(alterainicio, &QPushButton::clicked, this, [this] { alterainicio_Click(); });
    connect(fecha, &QPushButton::clicked, this, [this] { fecha_Click(); });
    connect(voltacaixa, &QPushButton::clicked, this, [this] { voltacaixa_Click(); });
}

// Any change that leaves text boxAmount accepts enables the adjustment panel's Gravar. Nothing
// here disables it again, so clearing the box later leaves the button enabled.
void USRLivro_Caixa::enableAlteraInicioOnNumber(QLineEdit *box, const QString &procedure)
{
    connect(box, &QLineEdit::textChanged, this, [this, box, procedure] {
        trapErrors(WindowLabel, procedure, [this, box](int &line) {
            line = 10;
            if (boxAmount(box->text()))
                alterainicio->setEnabled(true);
        });
    });
}

// Only presses on the adjustment panel itself are acted on. childAt returns null when the press
// lands between controls, so clicks on its boxes and buttons behave normally. Every event is still
// passed on to QDialog::eventFilter.
bool USRLivro_Caixa::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the adjustment panel itself, between its controls, closes it.
    if (watched == FrameSaldoInicial && event->type() == QEvent::MouseButtonPress
        && !FrameSaldoInicial->childAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
        FrameSaldoInicial_click();
    return QDialog::eventFilter(watched, event);
}

// The first-run total follows the cash and bank parts as they are typed. A part that is no amount
// is the sum's failure: the total and the part's colour stay as they were, and "OK" refuses it.
void USRLivro_Caixa::firstRunSum(QLineEdit *changed, const QString &procedure)
{
    trapErrors(WindowLabel, procedure, [this, changed](int &line) {
        line = 10;
        // A part that was just emptied is not summed, so the total keeps its last value until the
        // part holds text again.
        if (changed->text().isEmpty())
            return;
        line = 20;
        // Both parts are read again, not only the changed one. If either throws or is past the
        // largest, the total and the colour stay as they were. Example: 100,00 cash and 50,25 bank
        // give 150,25.
        const std::optional<Money> cash = summedAmount(Text3), bank = summedAmount(Text2);
        if (!cash || !bank)
            return;
        txtvalorinicial->setText((*cash + *bank).toText());
        line = 30;
        // Painted only after the total took the new sum, so a part still off its usual colour
        // marks a value the total has not followed.
        paintMoneyBoxWhite(changed);
    });
}

// Saves the first-run balance. A part that typedAmount refuses gets the notice and the focus;
// Text3 is checked first, so with both bad the cash box is named. Zero is accepted, so a book may
// start at 0,00.
void USRLivro_Caixa::comecasaldo_Click()
{
    trapErrors(WindowLabel, QStringLiteral("comecasaldo_Click"), [this](int &line) {
        line = 10;
        const std::optional<Money> cash = typedAmount(Text3->text(), ZeroAmount::Accepted);
        const std::optional<Money> bank = typedAmount(Text2->text(), ZeroAmount::Accepted);
        if (!cash || !bank) {
            QLineEdit *refused = cash ? Text2 : Text3;
            showMessage(refusedAmountNotice(refused->text(), EntryMessages::NoAmount), MsgIcon::Critical);
            refused->setFocus();
            return;
        }
        line = 20;
        ConnectDB();
        // The stored total is cash plus bank, unlike the adjustment panel, which stores its total
        // box as typed.
        saveOpeningBalance(GlobalConnection(), {*cash + *bank, *cash, *bank, DtpDataPrimeira->date()});
        // The gate is read on the same connection right after the save; true means the book still
        // lacks an opening balance.
        const bool stillMissing = OpeningBalanceGate(GlobalConnection());
        FechaDB();
        line = 30;
        // The book reloads whether or not the gate passed, so whatever was saved shows. Only
        // leaving first-run mode waits for a balance to exist.
        LoadCaixa();
        SaldosAteData();
        line = 40;
        if (stillMissing) {
            showMessage(OpeningTexts::Missing, MsgIcon::Critical);
            return;
        }
        line = 50;
        leaveFirstRunMode();
    });
}

// Leaves first-run mode without saving, but only when an opening balance already exists. Otherwise
// it shows the Missing notice and the panel stays.
void USRLivro_Caixa::voltar_Click()
{
    trapErrors(WindowLabel, QStringLiteral("voltar_Click"), [this](int &line) {
        line = 10;
        ConnectDB();
        const bool missing = OpeningBalanceGate(GlobalConnection());
        FechaDB();
        line = 20;
        if (missing) {
            showMessage(OpeningTexts::Missing, MsgIcon::Critical);
            return;
        }
        leaveFirstRunMode();
    });
}

// Opens the adjustment panel. After the date notice the side panel closes, so the cash/bank choice
// it covered shows again.
void USRLivro_Caixa::SaldoInicial_Click()
{
    trapErrors(WindowLabel, QStringLiteral("SaldoInicial_Click"), [this](int &line) {
        line = 10;
        showMessage(OpeningTexts::DateNotice, MsgIcon::Information);
        line = 20;
        closeSidePanel();
        line = 30;
        // Changing the amounts alone must not move the opening date.
        ConnectDB();
        const std::optional<QDate> opening = openingBalanceDate(GlobalConnection());
        FechaDB();
        // With no stored opening balance, the picker falls back to the book's selected date.
        setDate(DTPaltera, opening.value_or(DTPData->date()));
        line = 40;
        showOverList(FrameSaldoInicial, false);
    });
}

// Writes cash plus bank from the adjustment panel into Text5; a part past the largest leaves Text5
// as it was. The write fires text5_Change, which enables Gravar.
void USRLivro_Caixa::somainicio()
{
    trapErrors(WindowLabel, QStringLiteral("somainicio"), [this](int &line) {
        line = 10;
        const std::optional<Money> cash = summedAmount(Text7), bank = summedAmount(Text6);
        if (!cash || !bank)
            return;
        line = 20;
        Text5->setText((*cash + *bank).toText());
    });
}

// Applies the adjustment. A way must be chosen first. Then each box goes through typedAmount in
// the order total, cash, bank, and the first one refused gets the notice and the focus.
void USRLivro_Caixa::alterainicio_Click()
{
    trapErrors(WindowLabel, QStringLiteral("alterainicio_Click"), [this](int &line) {
        line = 10;
        if (!Option10->isChecked() && !Option11->isChecked()) {
            showMessage(OpeningTexts::NoWay, MsgIcon::Critical);
            return;
        }
        line = 20;
        const std::optional<Money> total = typedAmount(Text5->text(), ZeroAmount::Accepted);
        const std::optional<Money> cash = typedAmount(Text7->text(), ZeroAmount::Accepted);
        const std::optional<Money> bank = typedAmount(Text6->text(), ZeroAmount::Accepted);
        if (!total || !cash || !bank) {
            QLineEdit *refused = !total ? Text5 : !cash ? Text7 : Text6;
            showMessage(refusedAmountNotice(refused->text(), OpeningTexts::NoAmount), MsgIcon::Critical);
            refused->setFocus();
            return;
        }
        // The total is stored as given, even when it is not cash plus bank.
        const OpeningBalance opening{*total, *cash, *bank, DTPaltera->date()};
        if (Option10->isChecked()) {
            line = 30;
            // The reset question defaults to No. Any answer but Yes writes nothing and clears both
            // options, so the next Gravar asks again for a way.
            if (askYesNo(OpeningTexts::ResetQuestion, MsgIcon::None, QString(), MsgAnswer::No) != MsgAnswer::Yes) {
                clearOptions(Option10, Option11);
                return;
            }
            line = 40;
            ConnectDB();
            restartBook(GlobalConnection(), opening);
            FechaDB();
            line = 50;
            showMessage(OpeningTexts::ResetDone, MsgIcon::Information);
            closePanel(FrameSaldoInicial);
            // The picked row is gone with the rest.
            limpar();
        } else {
            line = 60;
            ConnectDB();
            saveOpeningBalance(GlobalConnection(), opening);
            FechaDB();
            line = 70;
            showMessage(OpeningTexts::Changed, MsgIcon::Information);
            closePanel(FrameSaldoInicial);
        }
        line = 80;
        // Both ways end here: the book reloads and SaldosAteData recomputes from the changed data.
        LoadCaixa();
        SaldosAteData();
    });
}

void USRLivro_Caixa::fecha_Click()
{
    trapErrors(WindowLabel, QStringLiteral("fecha_Click"), [this](int &line) {
        line = 10;
        closePanel(FrameSaldoInicial);
    });
}

// Reached from eventFilter on a press between the panel's controls; it closes the panel just as
// Cancelar does.
void USRLivro_Caixa::FrameSaldoInicial_click()
{
    trapErrors(WindowLabel, QStringLiteral("FrameSaldoInicial_click"), [this](int &line) {
        line = 10;
        closePanel(FrameSaldoInicial);
    });
}

// Closes the panel and also clears the chosen way and resets the total to 0,00, which fecha_Click
// leaves as they were.
void USRLivro_Caixa::voltacaixa_Click()
{
    trapErrors(WindowLabel, QStringLiteral("voltacaixa_Click"), [this](int &line) {
        line = 10;
        closePanel(FrameSaldoInicial);
        clearOptions(Option10, Option11);
        Text5->setText(QStringLiteral("0,00"));
    });
}
