/*
 * Builds the grid of payroll amount boxes, with earnings in columns 0–1 and deductions in 3–4, and
 * the gross, deductions and net totals as bold read-only boxes below them. Each amount box is a
 * money box whose text changes reach boxChanged, which repaints it and recomputes the totals
 * through sumOf and recompute. load and clear fill boxes through setQuietly, which raises quiet_
 * so those changes recompute nothing. A Congruas amount also writes eight percent of itself into
 * the Fap box, and under AdvanceRule::HoldsBack the Congruas and Antecipacao boxes block each
 * other.
 */
#include "payroll/PayrollAmountForm.h"

#include "common/ErrorReport.h"
#include "common/MoneyBox.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace payroll {

namespace {
// Initial and cleared text of every box; amounts are written with a decimal comma.
const QString Zero = QStringLiteral("0,00");
// Background of a box whose text is not an amount.
const QColor NoAmountColour(255, 200, 200);
constexpr int BoxWidthTwips = 1500;

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = windowFont(11.25, true);
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

QLineEdit *amountBox(const QString &name, const QString &tip, QWidget *parent)
{
    auto *box = new QLineEdit(Zero, parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    box->setFixedWidth(twips(BoxWidthTwips));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

// A total: shown in normal contrast, never typed into.
QLineEdit *figureBox(const QString &name, const QString &tip, QWidget *parent)
{
    QLineEdit *box = amountBox(name, tip, parent);
    // No focus as well as read only, so Tab never stops on a total.
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    return box;
}

void addRow(QGridLayout *grid, int row, int column, const QString &caption, QLineEdit *box, QWidget *parent)
{
    grid->addWidget(new QLabel(caption, parent), row, column);
    grid->addWidget(box, row, column + 1);
}

QString shown(const QString &stored)
{
    const std::optional<Money> amount = Money::parse(stored);
    // Text that does not parse as money is shown as stored, so load never loses it.
    return amount ? amount->toText() : stored;
}
} // namespace

PayrollAmountForm::PayrollAmountForm(const AmountFormTexts &texts, const QString &windowLabel, QWidget *parent,
                                     AdvanceRule advanceRule)
    : QWidget(parent), windowLabel_(windowLabel), advanceRule_(advanceRule)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(twips(90));
    // Column 2 is the empty gap between the earnings columns 0–1 and the deductions columns 3–4.
    grid->setColumnMinimumWidth(2, twips(600));
    grid->addWidget(heading(texts.earningsHeading, this), 0, 0, 1, 2);
    grid->addWidget(heading(texts.deductionsHeading, this), 0, 3, 1, 2);
    captions_ = captionsOf(texts);
    int earningRow = 1;
    int deductionRow = 1;
    for (int i = 0; i < BoxCount; ++i) {
        const Box which = Box(i);
        QLineEdit *box = amountBox(boxName(which), texts.boxes[i].tip, this);
        boxes_[i] = box;
        // The tip is kept because paintIdle replaces it with a refusal notice and must put it
        // back.
        tips_[i] = texts.boxes[i].tip;
        MoneyBoxOptions options;
        // Any character gets in: the amounts are typed with their comma.
        options.keyFilter = false;
        options.whiteOnChange = false;
        options.boxName = boxName(which).toLower();
        options.paintIdle = [this, which](QLineEdit *) { paintIdle(which); };
        attachMoneyBox(box, options);
        connect(box, &QLineEdit::textChanged, this, [this, which] { boxChanged(which); });
        // Fap is placed later, under the gross total, so it is skipped here.
        if (which == Box::Fap)
            continue;
        if (isEarning(which))
            addRow(grid, earningRow++, 0, texts.boxes[i].label, box, this);
        else
            addRow(grid, deductionRow++, 3, texts.boxes[i].label, box, this);
    }
    txtvlrbruto = figureBox(QStringLiteral("txtvlrbruto"), texts.gross.tip, this);
    txtdescontos = figureBox(QStringLiteral("txtdescontos"), texts.deductions.tip, this);
    txtliquido = figureBox(QStringLiteral("txtliquido"), texts.net.tip, this);
    addRow(grid, earningRow++, 0, texts.gross.label, txtvlrbruto, this);
    addRow(grid, earningRow++, 0, texts.boxes[int(Box::Fap)].label, box(Box::Fap), this);
    addRow(grid, deductionRow++, 3, texts.deductions.label, txtdescontos, this);
    addRow(grid, deductionRow++, 3, texts.net.label, txtliquido, this);
    // Tab runs down the earnings, then down the deductions.
    QWidget *previous = nullptr;
    for (Box which : {Box::Congruas, Box::Antecipacao, Box::Combustivel, Box::DiaPastor, Box::Agua, Box::Adicional,
                      Box::Moradia, Box::OutrasReceitas, Box::Fap, Box::Adiantamentos, Box::Saude, Box::Participacao,
                      Box::Imposto, Box::Inss, Box::Dizimos, Box::Emprestimos, Box::Outros}) {
        if (previous)
            setTabOrder(previous, box(which));
        previous = box(which);
    }
}

PaymentTexts PayrollAmountForm::texts() const
{
    PaymentTexts out;
    for (int i = 0; i < BoxCount; ++i)
        out[i] = boxes_[i]->text();
    return out;
}

PaymentFigures PayrollAmountForm::figures() const
{
    return {txtvlrbruto->text(), txtdescontos->text(), txtliquido->text()};
}

void PayrollAmountForm::setQuietly(QLineEdit *box, const QString &text)
{
    // The earlier state is restored rather than cleared, so a call made inside another quiet
    // stretch keeps it quiet.
    const bool wasQuiet = quiet_;
    quiet_ = true;
    box->setText(text);
    quiet_ = wasQuiet;
}

void PayrollAmountForm::clear()
{
    for (QLineEdit *box : boxes_)
        setQuietly(box, Zero);
    // Totals are set directly: they have no textChanged connection, so nothing recomputes.
    for (QLineEdit *figure : {txtvlrbruto, txtdescontos, txtliquido})
        figure->setText(Zero);
    // Repainting comes after all texts are set, since quiet setting skips boxChanged and its
    // repaint.
    for (int i = 0; i < BoxCount; ++i)
        paintIdle(Box(i));
}

void PayrollAmountForm::load(const PaymentTexts &texts, const PaymentFigures &figures)
{
    for (int i = 0; i < BoxCount; ++i)
        setQuietly(boxes_[i], shown(texts[i]));
    txtvlrbruto->setText(shown(figures.gross));
    txtdescontos->setText(shown(figures.deductions));
    txtliquido->setText(shown(figures.net));
    for (int i = 0; i < BoxCount; ++i)
        paintIdle(Box(i));
}

// A box that holds no amount says so while the treasurer types, with no message box to take the keys
// typed next; "Lançar" refuses it by name.
void PayrollAmountForm::paintIdle(Box which)
{
    QLineEdit *edited = box(which);
    // An empty box is not painted as refused.
    if (edited->text().isEmpty() || payrollAmount(edited->text())) {
        paintMoneyBoxWhite(edited);
        edited->setToolTip(tips_[int(which)]);
        return;
    }
    QPalette palette = edited->palette();
    palette.setColor(QPalette::Base, NoAmountColour);
    palette.setColor(QPalette::Text, Qt::black);
    edited->setPalette(palette);
    edited->setToolTip(refusedBoxNotice(edited->text(), captions_[int(which)]));
}

// One column's sum; a box that holds no amount counts as nothing.
std::optional<Money> PayrollAmountForm::sumOf(bool earnings, const QString &procedure)
{
    std::optional<Money> sum;
    trapErrors(windowLabel_, procedure, [&](int &line) {
        line = 10;
        Money total;
        for (int i = 0; i < BoxCount; ++i) {
            const Box which = Box(i);
            if (earnings ? !isEarning(which) : !isDeduction(which))
                continue;
            // An empty box on this side is quietly written back as 0,00 before it is summed.
            if (boxes_[i]->text().isEmpty())
                setQuietly(boxes_[i], Zero);
            line = 100 + 10 * i;
            total += payrollAmount(boxes_[i]->text()).value_or(Money());
        }
        // This line is reached only when the loop finishes, so a failed sum leaves the result
        // empty and recompute keeps the old total.
        sum = total;
    });
    return sum;
}

void PayrollAmountForm::recompute()
{
    if (const std::optional<Money> gross = sumOf(true, QStringLiteral("apuraSustentoBruto")))
        txtvlrbruto->setText(gross->toText());
    if (const std::optional<Money> deductions = sumOf(false, QStringLiteral("apuraDescontos")))
        txtdescontos->setText(deductions->toText());
    trapErrors(windowLabel_, QStringLiteral("apuraSustentoLiquido"), [this](int &line) {
        line = 10;
        // Net is worked from the totals as displayed, so a total left unchanged by a failed sum
        // still counts.
        const Money net = Money::fromText(txtvlrbruto->text()) - Money::fromText(txtdescontos->text());
        line = 20;
        txtliquido->setText(net.toText());
    });
}

void PayrollAmountForm::boxChanged(Box which)
{
    // Quiet sets from load, clear and the Fap figure stop here, so they neither repaint nor
    // recompute.
    if (quiet_)
        return;
    QLineEdit *changed = box(which);
    // The first earning and the advance paid now may hold each other back: while one holds an
    // amount, a change of the other moves nothing.
    if (advanceRule_ == AdvanceRule::HoldsBack) {
        // The test is on exact text, so an Antecipacao box holding 0 or nothing also holds
        // Congruas back; the held box is not repainted either.
        if (which == Box::Congruas && box(Box::Antecipacao)->text() != Zero)
            return;
        if (which == Box::Antecipacao && box(Box::Congruas)->text() != Zero)
            return;
    }
    paintIdle(which);
    // An emptied box is being typed into: it reads as 0,00 at the next sum of another box.
    if (which == Box::Fap || changed->text().isEmpty())
        return;
    recompute();
    const std::optional<Money> amount = payrollAmount(changed->text());
    // Fap is written quietly so its change does not run boxChanged again; it is set after
    // recompute has run.
    if (which == Box::Congruas && amount)
        setQuietly(box(Box::Fap), eightPercent(*amount).toText());
}

} // namespace payroll
