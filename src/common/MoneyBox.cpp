#include "common/MoneyBox.h"
#include "common/BoxFocus.h"
#include "common/ErrorReport.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>
#include <functional>

namespace {
constexpr int Backspace = 8;
constexpr int FilterLength = 15;
const QColor Yellow(255, 255, 0);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

void paint(QLineEdit *box, const QColor &back)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Text, Black);
    box->setPalette(palette);
}

// The character code the old key filter received for a key, or none for keys that type nothing
// (Delete, the arrows, function keys). Decided by the key code: under X11 Delete carries the text
// "\x7f" and Tab "\t", and neither is a typed character.
std::optional<int> keyAscii(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() != 1)
        return std::nullopt;
    return int(text.at(0).unicode());
}

bool movesTheFocus(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

bool isModifier(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

// A key that puts a character into the box (a digit, a letter), as opposed to one that edits
// or moves the caret.
bool typesACharacter(const QKeyEvent *event)
{
    const std::optional<int> typed = keyAscii(event);
    return typed && *typed >= 32 && *typed != 127;
}

class MoneyBoxBehaviour : public QObject {
public:
    MoneyBoxBehaviour(QLineEdit *box, const MoneyBoxOptions &options) : QObject(box), box_(box), options_(options)
    {
        if (options_.boxName.isEmpty())
            options_.boxName = box->objectName();
        if (options_.keyPressName.isEmpty())
            options_.keyPressName = options_.boxName + QStringLiteral("_KeyPress");
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->installEventFilter(this);
        focus_ = new BoxFocus(
            box,
            [this] {
                replaceOnFirstCharacter_ = true;
                gotFocus();
            },
            [this] { lostFocus(); });
        if (options_.whiteOnChange)
            connect(box, &QLineEdit::textChanged, this, [this] {
                trap(QStringLiteral("_Change"), [this](int &line) {
                    line = 10;
                    paintMoneyBoxWhite(box_);
                });
            });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != box_ || event->type() != QEvent::KeyPress)
            return false;
        return keyPress(static_cast<QKeyEvent *>(event));
    }

private:
    bool trap(const QString &event, const std::function<void(int &)> &body, const QString &procedure = {})
    {
        return trapErrors(formLabel(box_->window()->objectName()),
                          procedure.isEmpty() ? options_.boxName + event : procedure, body);
    }

    void gotFocus()
    {
        trap(QStringLiteral("_GotFocus"), [this](int &line) {
            line = 10;
            if (box_->text() == QStringLiteral("0,00"))
                box_->setText(QString());
            line = 20;
            paint(box_, Yellow);
            line = 30;
            box_->setSelection(0, int(box_->text().size()));
        });
    }

    void lostFocus()
    {
        trap(QStringLiteral("_LostFocus"), [this](int &line) {
            line = 10;
            if (box_->text().isEmpty())
                box_->setText(QStringLiteral("0,00"));
            line = 20;
            box_->setText(withTwoDecimals(box_->text()));
            line = 30;
            options_.paintIdle(box_);
        });
    }

    // The old key-down step, then, in a box with it, the key filter on the character the key types.
    // True discards the key.
    bool keyPress(QKeyEvent *event)
    {
        if (movesTheFocus(event))
            return false;
        if (isModifier(event))
            return false;
        focus_->keyArrives();
        // Ctrl+A types a control character, which the key filter would drop: the text would stay
        // unselected and the digits typed next would be added to the amount instead of replacing it.
        if (event->matches(QKeySequence::SelectAll)) {
            replaceOnFirstCharacter_ = false;
            return false;
        }
        // Arrival selects the whole text, but the click that brought the focus puts the caret back
        // in it: the first character typed after arriving replaces the text however the box was
        // reached, or 85,40 retyped as 9540 would become 854.095,40.
        if (replaceOnFirstCharacter_ && typesACharacter(event))
            box_->selectAll();
        replaceOnFirstCharacter_ = false;
        bool discard = false;
        trap(QStringLiteral("_KeyDown"), [&](int &line) {
            line = 10;
            if (event->key() == Qt::Key_Delete) {
                const qsizetype comma = box_->text().indexOf(u',');
                const int start = box_->hasSelectedText() ? box_->selectionStart() : box_->cursorPosition();
                discard = comma >= 0 && start == comma;
            } else if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Return
                       || event->key() == Qt::Key_Enter) {
                line = 20;
                if (box_->text().isEmpty() || box_->text() == QStringLiteral(","))
                    box_->setText(QStringLiteral("0,00"));
                line = 30;
                box_->setText(withTwoDecimals(box_->text()));
            }
        });
        if (discard)
            return true;
        // Enter types nothing in a single-line box, and never presses the window's default button.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            return true;
        const std::optional<int> typed = keyAscii(event);
        if (!typed || !options_.keyFilter)
            return false;
        int key = *typed;
        trap(QString(), [&](int &line) {
            line = 10;
            CampoValor(box_, key, FilterLength);
        }, options_.keyPressName);
        return key == 0;
    }

    QLineEdit *box_;
    MoneyBoxOptions options_;
    BoxFocus *focus_ = nullptr;
    bool replaceOnFirstCharacter_ = false; // arrived, and no key pressed since
};
}

namespace {
// A text that reads as a number, as a box reads it: its sign and its digits before and after the comma.
struct BoxNumber {
    bool negative = false;
    QString integer;  // never empty: "0" for ",5"
    QString decimals; // empty when there is no comma, or nothing after it
};

std::optional<BoxNumber> boxNumber(const QString &text)
{
    QStringView s(text);
    while (s.startsWith(u' '))
        s = s.mid(1);
    BoxNumber number;
    number.negative = s.startsWith(u'-');
    if (number.negative)
        s = s.mid(1);
    const qsizetype comma = s.indexOf(u',');
    const QStringView whole = comma < 0 ? s : s.left(comma);
    const QStringView decimals = comma < 0 ? QStringView() : s.mid(comma + 1);
    for (QChar c : whole) {
        if (c == u'.')
            continue;
        if (!isDigit(c))
            return std::nullopt;
        number.integer += c;
    }
    for (QChar c : decimals)
        if (!isDigit(c))
            return std::nullopt;
    if (number.integer.isEmpty() && decimals.isEmpty())
        return std::nullopt;
    if (number.integer.isEmpty())
        number.integer = QStringLiteral("0");
    number.decimals = decimals.toString();
    return number;
}

// The number with thousands dots and `places` decimals, the last one rounded half away from zero.
// Written digit by digit, so that a number of any length is shown as typed; never "-0,0".
QString shown(const BoxNumber &number, qsizetype places)
{
    QString digits = number.integer + number.decimals.leftJustified(places, u'0', true);
    if (number.decimals.size() > places && number.decimals.at(places) >= u'5') {
        qsizetype i = digits.size() - 1;
        for (; i >= 0 && digits.at(i) == u'9'; --i)
            digits[i] = u'0';
        if (i < 0)
            digits.prepend(u'1');
        else
            digits[i] = QChar(digits.at(i).unicode() + 1);
    }
    QString integer = digits.left(digits.size() - places);
    while (integer.size() > 1 && integer.startsWith(u'0'))
        integer.remove(0, 1);
    QString out;
    for (qsizetype i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            out += u'.';
        out += integer.at(i);
    }
    out += u',' + digits.right(places);
    const bool zero = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == u'0'; });
    return number.negative && !zero ? u'-' + out : out;
}
} // namespace

std::optional<Money> boxAmount(const QString &text)
{
    const std::optional<BoxNumber> number = boxNumber(text);
    if (!number)
        return std::nullopt;
    // The money type does the reading and the rounding.
    QString plain = number->negative ? QStringLiteral("-") : QString();
    plain += number->integer;
    if (!number->decimals.isEmpty())
        plain += u',' + number->decimals;
    return Money::parse(plain);
}

bool isBeyondLargest(const QString &text, Money largest)
{
    if (!boxNumber(text))
        return false;
    // A number the money type cannot hold at all is past any largest amount.
    const std::optional<Money> amount = boxAmount(text);
    return !amount || !withinLargest(*amount, largest);
}

QString beyondLargestNotice(Money largest, const QString &box)
{
    const QString what = box.isEmpty() ? QStringLiteral("O valor digitado")
                                       : QStringLiteral("O valor de \"%1\"").arg(box);
    // The limit on a line of its own, so that the message box never breaks "R$" from the figure.
    return what + QStringLiteral(" ultrapassa o maior valor aceito:\r\nR$ ") + largest.toText()
           + QStringLiteral(".\r\nConfira o valor.");
}

QString refusedAmountNotice(const QString &text, const QString &windowNotice, Money largest, const QString &box)
{
    return isBeyondLargest(text, largest) ? beyondLargestNotice(largest, box) : windowNotice;
}

QString withTwoDecimals(const QString &text)
{
    const std::optional<BoxNumber> number = boxNumber(text);
    return number ? shown(*number, 2) : text;
}

QString withOneDecimal(const QString &text)
{
    const std::optional<BoxNumber> number = boxNumber(text);
    return number ? shown(*number, 1) : text;
}

void CampoValor(QLineEdit *txtValor, int &KeyAscii, int tamanho)
{
    trapErrors(formLabel(txtValor->window()->objectName()), QStringLiteral("CampoValor"), [&](int &line) {
        line = 10;
        const bool backspace = KeyAscii == Backspace;
        if (!backspace && (KeyAscii < '0' || KeyAscii > '9')) {
            KeyAscii = 0;
            return;
        }
        line = 20;
        if (backspace) {
            if (txtValor->text().isEmpty())
                return;
            QString shorter = txtValor->text();
            shorter.chop(1);
            txtValor->setText(shorter);
            txtValor->setCursorPosition(int(shorter.size()));
        }
        line = 30;
        const QString text = txtValor->text();
        if (text.size() == tamanho) {
            KeyAscii = 0;
            return;
        }
        line = 40;
        if (txtValor->selectionLength() == text.size()) {
            txtValor->setText(QString());
            return;
        }
        if (backspace) {
            KeyAscii = 0;
            return;
        }
        if (text.size() == 1)
            return;
        line = 50;
        // Three assignments, each seen by the box's change handling.
        QString digits = text;
        digits.remove(u',');
        txtValor->setText(digits);
        const QString withComma = digits.left(digits.size() - 1) + u',' + digits.right(1);
        txtValor->setText(withComma);
        txtValor->setText(withOneDecimal(withComma));
        txtValor->setCursorPosition(int(txtValor->text().size()));
    });
}

void attachMoneyBox(QLineEdit *box, const MoneyBoxOptions &options)
{
    new MoneyBoxBehaviour(box, options);
}

void paintMoneyBoxWhite(QLineEdit *box)
{
    paint(box, White);
}
