#pragma once
// The money entry field that every amount box of the program follows. Arriving in the box clears
// "0,00", selects the text and paints the box yellow; any change paints it white; Delete cannot
// remove the decimal comma from its left; Enter and Down format the amount in place (two decimals);
// leaving turns an empty text into "0,00", formats it and paints the box white. A box with the key
// filter (CampoValor) takes only digits, which run in from the right behind the comma; a box without
// it takes any character, and only Enter, Down and leaving rewrite its text.
#include "common/Money.h"

#include <QString>
#include <functional>
#include <optional>

class QLineEdit;

// How a money box reads its text: optional leading blanks and minus sign, digits and dots (thousands
// dots, ignored wherever they stand before the comma), then optionally a comma and digits, with at
// least one digit in all ("1.2345,6" reads as 12.345,60; ",1" as 0,10; "12," as 12,00). The empty
// text, a lone comma, letters and a dot after the comma are no amount.
std::optional<Money> boxAmount(const QString &text);
// The text with thousands dots and two decimals ("12" gives "12,00"); unchanged when it is no amount.
QString withTwoDecimals(const QString &text);
// The same with exactly one decimal, the key filter's intermediate form ("1234,5" gives "1.234,5").
QString withOneDecimal(const QString &text);

// Whether a text reads as a number, as a box reads it, past `largest` on either side of zero, however
// many digits it has.
bool isBeyondLargest(const QString &text, Money largest = LargestAmount);
// The notice that refuses such an amount; `box` names the box where the window has several.
QString beyondLargestNotice(Money largest = LargestAmount, const QString &box = {});
// The notice for a typed amount a window refuses: the one above (naming `box` when given) when the text
// is a number past `largest`, the window's own notice otherwise.
QString refusedAmountNotice(const QString &text, const QString &windowNotice, Money largest = LargestAmount,
                            const QString &box = {});

// The key filter: KeyAscii is the typed character's code; set to 0 the key is discarded, left as it
// is the box inserts the character at the caret. Only digits and Backspace (8) pass; Backspace
// removes the last character; a digit over a fully selected text replaces it; from the third
// character on, digits enter from the right behind a comma; every key is refused while the text is
// exactly `tamanho` characters long (every caller passes 15). Typed digits never leave the text at
// exactly 15 (a digit that brings a thousands dot adds two characters), so only editing stops them.
void CampoValor(QLineEdit *txtValor, int &KeyAscii, int tamanho);

// The box's idle colours: white with black text.
void paintMoneyBoxWhite(QLineEdit *box);

struct MoneyBoxOptions {
    // Whether typed characters go through CampoValor.
    bool keyFilter = true;
    // Off when the window paints the box itself, after work of its own on each change.
    bool whiteOnChange = true;
    // The box as the error report names its procedures ("<box>_GotFocus" ...); its object name when empty.
    QString boxName{};
    // The key filter's procedure when it is spelt otherwise than "<box>_KeyPress".
    QString keyPressName{};
    // How leaving paints the box.
    std::function<void(QLineEdit *)> paintIdle = paintMoneyBoxWhite;
};

// Gives the box the money entry behaviour: right-aligned, and the reactions above. Failures go to
// the error report under the window's label.
void attachMoneyBox(QLineEdit *box, const MoneyBoxOptions &options = {});
