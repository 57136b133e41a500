#include "common/ForceCase.h"

#include "common/ErrorReport.h"

#include <QComboBox>
#include <QLineEdit>

QString inLetterCase(const QString &text, LetterCase letterCase)
{
    return letterCase == LetterCase::Upper ? text.toUpper() : text.toLower();
}

namespace {

// The control that carries the background colour: the list itself for an editable list, so the
// colour reaches its line edit the way the window's own colouring does.
void setWhiteBackground(QWidget *control)
{
    if (control->palette().color(QPalette::Base) == Qt::white)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, Qt::white);
    control->setPalette(palette);
}

void replaceKeepingCaret(QLineEdit *edit, const QString &text)
{
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    edit->setText(text);
    edit->setCursorPosition(caret);
}

void forceCase(QWidget *control, QLineEdit *edit, LetterCase letterCase)
{
    setWhiteBackground(control);
    const QString forced = inLetterCase(edit->text(), letterCase);
    // Our own replacement is a change too; finding the text already forced, it stops there.
    if (forced != edit->text())
        replaceKeepingCaret(edit, forced);
}

// `control` is the widget the window knows by name (the list for an editable list).
void attach(QWidget *control, QLineEdit *edit, LetterCase letterCase, const QString &procedure)
{
    QObject::connect(edit, &QLineEdit::textChanged, control, [=] {
        trapErrors(formLabel(control->window()->objectName()),
                   procedure.isEmpty() ? control->objectName() + QStringLiteral("_Change") : procedure,
                   [&](int &line) {
                       line = 1;
                       forceCase(control, edit, letterCase);
                   });
    });
}

} // namespace

void ForceCase(QLineEdit *edit, LetterCase letterCase)
{
    forceCase(edit, edit, letterCase);
}

void ForceCase(QComboBox *combo, LetterCase letterCase)
{
    Q_ASSERT(combo->lineEdit());
    forceCase(combo, combo->lineEdit(), letterCase);
}

void attachForceCase(QLineEdit *edit, LetterCase letterCase, const QString &procedure)
{
    attach(edit, edit, letterCase, procedure);
}

void attachForceCase(QComboBox *combo, LetterCase letterCase, const QString &procedure)
{
    Q_ASSERT(combo->lineEdit());
    attach(combo, combo->lineEdit(), letterCase, procedure);
}
