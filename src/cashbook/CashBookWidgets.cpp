/*
 * Builds the cash-book window's controls in one pattern. Each maker sets the object name and the
 * tip, and the date, figure and money boxes get a fixed width of 1500 twips. The parent passed in
 * takes each widget as its child. A money box starts as a plain text box that `attachMoneyBox`
 * then equips. `clearOptions` works around the exclusivity of a radio pair.
 */
#include "cashbook/CashBookWidgets.h"
#include "common/MoneyBox.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cashbook {

QDateEdit *datePicker(const QString &name, const QString &tip, QWidget *parent)
{
    // The global `::datePicker` is named explicitly, since a plain call here would resolve to this
    // namespace's function of the same name and call itself.
    QDateEdit *picker = ::datePicker(name, tip, parent);
    picker->setFixedWidth(twips(1500));
    return picker;
}

QComboBox *comboBox(const QString &name, const QString &tip, bool editable, QWidget *parent)
{
    return editable ? editableList(name, tip, parent) : pickOnlyList(name, tip, parent);
}

QLineEdit *textBox(const QString &name, const QString &tip, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    return box;
}

QLineEdit *figureBox(const QString &name, const QString &tip, QWidget *parent)
{
    QLineEdit *box = textBox(name, tip, parent);
    // Read-only rather than disabled, so the figure reads in normal contrast; it never takes the focus.
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFixedWidth(twips(1500));
    return box;
}

QLineEdit *moneyBox(const QString &name, const QString &tip, QWidget *parent, const MoneyBoxOptions &options)
{
    QLineEdit *box = textBox(name, tip, parent);
    box->setFixedWidth(twips(1500));
    attachMoneyBox(box, options);
    return box;
}

QPushButton *button(const QString &name, const QString &caption, const QString &tip, QWidget *parent,
                    QStyle::StandardPixmap picture)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    // Not auto-default, so inside the dialog a focused button does not become the one that Enter
    // presses.
    b->setAutoDefault(false);
    // The click takes the focus, so a money box finishes its leaving step before the button acts.
    b->setFocusPolicy(Qt::StrongFocus);
    // SP_CustomBase is the default argument and stands for no picture.
    if (picture != QStyle::SP_CustomBase)
        b->setIcon(standardPicture(parent, picture));
    return b;
}

QLabel *label(const QString &text, QWidget *parent, const QString &name)
{
    auto *l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QRadioButton *option(const QString &name, const QString &caption, QWidget *parent)
{
    auto *o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

QFrame *hiddenPanel(const QString &name, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->hide();
    return frame;
}

void clearOptions(QRadioButton *a, QRadioButton *b)
{
    // Exclusivity is switched off first because an exclusive pair keeps one button checked, so
    // unchecking the checked one would not take. It is switched back on afterwards.
    a->setAutoExclusive(false);
    b->setAutoExclusive(false);
    a->setChecked(false);
    b->setChecked(false);
    a->setAutoExclusive(true);
    b->setAutoExclusive(true);
}

} // namespace cashbook
