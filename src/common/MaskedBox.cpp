#include "common/MaskedBox.h"

#include "common/BoxFocus.h"
#include "common/ErrorReport.h"

#include <QKeyEvent>

namespace {
const QColor Yellow(255, 255, 0);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
}

MaskedBox::MaskedBox(const QString &name, MaskSpec spec, QWidget *parent) : QLineEdit(parent), spec_(std::move(spec))
{
    setObjectName(name);
    setAlignment(spec_.alignment | Qt::AlignVCenter);
    // The layout's own text: showing it is no change of the text.
    setText(spec_.placeholder);
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
    focus_ = new BoxFocus(this, [this] { enter(); }, [this] { leave(); });
}

QString MaskedBox::storedText() const
{
    return text().isEmpty() ? spec_.placeholder : text();
}

bool MaskedBox::holdsNoNumber() const
{
    return text().isEmpty() || text() == spec_.placeholder;
}

int MaskedBox::keyCode(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && event.key() >= Qt::Key_A
        && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString typed = event.text();
    if (typed.isEmpty() || !typed.at(0).isPrint())
        return 0;
    return int(typed.at(0).unicode());
}

bool MaskedBox::passesKeyFilter(int code)
{
    if (code >= '0' && code <= '9')
        return true;
    switch (code) {
    case 3:  // Ctrl+C
    case 8:  // Backspace
    case 22: // Ctrl+V
    case 23: // Ctrl+W
    case 24: // Ctrl+X
    case ',':
        return true;
    default:
        return false;
    }
}

void MaskedBox::keyPressEvent(QKeyEvent *event)
{
    focus_->keyArrives();
    const int code = keyCode(*event);
    if (spec_.rules != MaskRules::OnKeyPress || code == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    bool passes = false;
    bool typedInPlace = false;
    trapErrors(label(), objectName() + QStringLiteral("_KeyPress"), [&](int &line) {
        line = 10;
        setColours(White);
        line = 20;
        passes = passesKeyFilter(code);
        line = 30;
        // On the length before the key, whether or not the key passed.
        const int length = int(text().length());
        if (passes && code >= ' ' && typeInPlace(QChar(code)))
            typedInPlace = true;
        else
            applySeparatorRule();
        jumpIfComplete(length);
    });
    // A key that passed lands in this box even when the focus has just moved on.
    if (passes && !typedInPlace)
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
}

void MaskedBox::enter()
{
    trapErrors(label(), objectName() + QStringLiteral("_GotFocus"), [this](int &line) {
        line = 10;
        if (text() == spec_.placeholder)
            clear();
        line = 20;
        if (spec_.entering == MaskEntering::Plain)
            return;
        setColours(spec_.entering == MaskEntering::Highlight ? Yellow : White, &Black);
        line = 30;
        // Caret at the start, the whole text selected: what is typed next replaces it.
        const int length = int(text().length());
        setSelection(length, -length);
    });
}

void MaskedBox::leave()
{
    trapErrors(label(), objectName() + QStringLiteral("_LostFocus"), [this](int &line) {
        line = 10;
        if (text().isEmpty())
            setText(spec_.placeholder);
    });
}

void MaskedBox::Change()
{
    trapErrors(label(), objectName() + QStringLiteral("_Change"), [this](int &line) {
        line = 10;
        if (spec_.changeTurnsWhite)
            setColours(White);
        line = 20;
        // A change made here raises this handler again, nested, on the new length.
        if (spec_.rules == MaskRules::OnChange) {
            const int length = int(text().length());
            if (!applySeparatorRule())
                jumpIfComplete(length);
        }
    });
}

QString MaskedBox::withSeparator(const QString &characters) const
{
    for (const MaskSeparator &separator : std::as_const(spec_.separators)) {
        if (separator.length == characters.length())
            return separator.wraps ? QStringLiteral("(") + characters + QStringLiteral(")")
                                   : characters + separator.text;
    }
    return characters;
}

bool MaskedBox::applySeparatorRule()
{
    const QString separated = withSeparator(text());
    if (separated == text())
        return false;
    setText(separated);
    setCursorPosition(int(text().length()));
    return true;
}

void MaskedBox::jumpIfComplete(int length)
{
    if (spec_.jumpLength > 0 && length == spec_.jumpLength)
        jump();
}

bool MaskedBox::isSeparator(QChar c) const
{
    for (const MaskSeparator &separator : std::as_const(spec_.separators)) {
        if (separator.wraps ? (c == u'(' || c == u')') : separator.text.contains(c))
            return true;
    }
    return false;
}

QString MaskedBox::typedCharacters(const QString &shown) const
{
    QString typed;
    for (const QChar c : shown) {
        if (!isSeparator(c))
            typed += c;
    }
    return typed;
}

QString MaskedBox::laidOut(const QString &typed) const
{
    QString shown;
    for (const QChar c : typed)
        shown = withSeparator(shown) + c;
    return shown;
}

// Typed anywhere but at the end, a character takes its place among the others and the separators
// stay where the layout has them (at the end the separator rule alone does that). A text out of the
// box's layout, as a paste can leave, is left to the separator rule.
bool MaskedBox::typeInPlace(QChar c)
{
    const QString shown = text();
    const int caret = cursorPosition();
    if (hasSelectedText() || caret >= shown.length())
        return false;
    QString typed = typedCharacters(shown);
    const QString laid = laidOut(typed);
    if (shown != laid && shown != withSeparator(laid))
        return false;
    const qsizetype before = typedCharacters(shown.left(caret)).length();
    typed.insert(before, c);
    const QString result = laidOut(typed);
    int position = 0;
    for (qsizetype passed = 0; passed <= before; ++position) {
        if (!isSeparator(result.at(position)))
            ++passed;
    }
    setText(result);
    setCursorPosition(position);
    return true;
}

void MaskedBox::jump()
{
    if (!jumpTarget_)
        return;
    // Leaving drops the selection in Qt; the key being typed must still replace it, as it would
    // have without the move.
    const int start = selectionStart();
    const int length = int(selectedText().length());
    const bool caretAtStart = hasSelectedText() && cursorPosition() == start;
    jumpTarget_->setFocus(Qt::OtherFocusReason);
    if (length > 0 && !hasSelectedText()) {
        if (caretAtStart)
            setSelection(start + length, -length);
        else
            setSelection(start, length);
    }
}

void MaskedBox::setColours(const QColor &background, const QColor *textColour)
{
    QPalette p = palette();
    if (p.color(QPalette::Base) == background && (!textColour || p.color(QPalette::Text) == *textColour))
        return;
    p.setColor(QPalette::Base, background);
    if (textColour)
        p.setColor(QPalette::Text, *textColour);
    setPalette(p);
}

QString MaskedBox::label() const
{
    return formLabel(window()->objectName());
}
