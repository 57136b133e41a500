#pragma once
// A text box for a formatted number (telephone, mobile, area code, postal code, company number).
// It shows its placeholder while it holds nothing, adds its own separators as the digits come,
// drops keys that are not digits, and hands the focus on once the number is complete. The box
// validates nothing: what is stored for a partial number or a placeholder is the window's business.
// Every box has its own rules (MaskSpec); the windows that use masked boxes only give them.
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>

class BoxFocus;
class QKeyEvent;

// When the rules run and the text holds exactly `length` characters, `text` is appended to it;
// a wrapping separator puts "(" before the text and ")" after it instead.
struct MaskSeparator {
    int length = 0;
    QString text;
    bool wraps = false;

    static MaskSeparator append(int length, const QString &text) { return {length, text, false}; }
    static MaskSeparator parentheses(int length) { return {length, QString(), true}; }
};

enum class MaskRules {
    OnKeyPress, // key filter, then the length rules on the length of the text before each key
    OnChange,   // the length rules on the length after every change, typed or set by code; no key filter
    None,       // neither
};

// What entering the box does besides emptying its placeholder.
enum class MaskEntering {
    Highlight, // yellow background, black text, the whole text selected
    SelectAll, // white background, black text, the whole text selected
    Plain,     // colours and selection stay as they are
};

struct MaskSpec {
    QString placeholder;
    MaskRules rules = MaskRules::OnKeyPress;
    QList<MaskSeparator> separators;
    int jumpLength = 0; // 0: the focus never moves on
    MaskEntering entering = MaskEntering::Plain;
    bool changeTurnsWhite = false; // every change of the text turns the background white
    Qt::Alignment alignment = Qt::AlignLeft;
};

class MaskedBox : public QLineEdit {
    Q_OBJECT
public:
    // `name` is the control's object name; the error reports of its handlers carry it
    // ("txtcnpj_KeyPress"). The box starts showing its placeholder.
    MaskedBox(const QString &name, MaskSpec spec, QWidget *parent = nullptr);

    // The box that receives the focus when the number is complete.
    void setJumpTarget(QWidget *target) { jumpTarget_ = target; }
    const MaskSpec &spec() const { return spec_; }

    // What a save stores: the text, or the placeholder when the box is empty.
    QString storedText() const;
    // Empty, or showing its placeholder.
    bool holdsNoNumber() const;
    void showPlaceholder() { setText(spec_.placeholder); }

    // The character code that a key produces for the key rules (8 Backspace, 13 Enter, 27 Escape,
    // 1..26 the Ctrl letters, else the typed character); 0 for a key that types nothing (arrows,
    // Home, End, Delete), which the rules leave alone.
    static int keyCode(const QKeyEvent &event);
    // Digits, the comma, and Ctrl+C, Backspace, Ctrl+V, Ctrl+W, Ctrl+X pass.
    static bool passesKeyFilter(int code);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void enter();
    void leave();
    void Change();
    // The characters with the separator that a text of their length takes, if one does.
    QString withSeparator(const QString &characters) const;
    // Gives the text its separator, if its length takes one, with the caret at the end.
    bool applySeparatorRule();
    // Hands the focus on when `length` is the length that completes the number.
    void jumpIfComplete(int length);
    bool isSeparator(QChar c) const;
    QString typedCharacters(const QString &shown) const;
    // The text that typing `typed` at the end gives.
    QString laidOut(const QString &typed) const;
    bool typeInPlace(QChar c);
    void jump();
    void setColours(const QColor &background, const QColor *text = nullptr);
    QString label() const;

    MaskSpec spec_;
    QPointer<QWidget> jumpTarget_;
    BoxFocus *focus_ = nullptr;
};
