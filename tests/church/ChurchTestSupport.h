#pragma once
// Helpers of the church and congregation tests: windows shown as the user sees them, typing into
// whatever box holds the focus, and readable texts in failure messages.
#include "support/QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace churchtest {

// Shows the window and waits until it is active, so that focus moves raise their events.
template <typename Window>
std::unique_ptr<Window> shown()
{
    auto window = std::make_unique<Window>();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        ADD_FAILURE() << "the window did not become active";
    return window;
}

inline QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("<nenhum>");
    // The line edit inside an editable list stands for the list.
    if (qobject_cast<QComboBox *>(w->parentWidget()))
        return w->parentWidget()->objectName();
    return w->objectName();
}

// One key as the user types it: "\b" is Backspace, "\x16" Ctrl+V, "\r" Enter; any other character
// is typed as itself (accented letters included).
inline void typeKey(QWidget *target, QChar c)
{
    if (c == u'\b')
        QTest::keyClick(target, Qt::Key_Backspace);
    else if (c == u'\x16')
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    else if (c == u'\r')
        QTest::keyClick(target, Qt::Key_Return);
    else
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// Types a script into the box holding the focus, key after key, following the focus as it moves.
inline void typeKeys(const QString &keys)
{
    for (const QChar c : keys) {
        QWidget *target = QApplication::focusWidget();
        if (!target) {
            ADD_FAILURE() << "no box holds the focus";
            return;
        }
        typeKey(target, c);
    }
}

// Puts the focus in the box as a Tab from the previous box would.
inline void enter(QWidget *box)
{
    box->setFocus(Qt::TabFocusReason);
}

// The text of a box or of an editable list.
inline QString textOf(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->currentText();
    return QStringLiteral("<não é uma caixa>");
}

// Types into a box as the user would: clicking into it, replacing what it holds.
inline void fill(QWidget *control, const QString &text)
{
    QLineEdit *edit = qobject_cast<QLineEdit *>(control);
    if (auto *list = qobject_cast<QComboBox *>(control))
        edit = list->lineEdit();
    if (!edit) {
        ADD_FAILURE() << "not a text box: " << control->objectName().toStdString();
        return;
    }
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        for (const QChar c : text)
            typeKey(edit, c);
}

} // namespace churchtest
