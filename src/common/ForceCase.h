#pragma once
// Capitals (or small letters) as the user types: a text box or editable list that forces its
// case shows and stores the text in that case, whatever was typed, pasted or set by code.
#include <QString>

class QComboBox;
class QLineEdit;

enum class LetterCase { Upper, Lower };

// The text in the forced case; accented letters and the cedilla change case too, digits,
// blanks and punctuation stay as they are.
QString inLetterCase(const QString &text, LetterCase letterCase);

// Forces the case now: white background, the text replaced by its forced form, the caret back
// where it was with nothing selected. A text already in the forced case is left untouched
// (caret, selection and undo history included).
void ForceCase(QLineEdit *edit, LetterCase letterCase);
void ForceCase(QComboBox *combo, LetterCase letterCase);

// Runs ForceCase after every change of the text. Failures go to the error report under the
// window's label and `procedure`, by default the control's name followed by "_Change".
void attachForceCase(QLineEdit *edit, LetterCase letterCase, const QString &procedure = {});
// For an editable list: attach after making it editable, since the behaviour lives on its line edit.
void attachForceCase(QComboBox *combo, LetterCase letterCase, const QString &procedure = {});
