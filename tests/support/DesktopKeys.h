#pragma once
// Keys as a real X11 desktop sends them. QTest sends Delete and Escape with no text, so a key filter
// that looks at the text passes there and fails on the treasurer's desktop: these carry the texts the
// desktop gives (Delete "\x7f", Backspace "\b", Tab "\t", Shift+Tab as Shift then Backtab with no
// text, Enter "\r", Escape "\x1b"). Shortcuts are tried first, as on the desktop.
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

inline QString desktopKeyText(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Delete: return QStringLiteral("\x7f");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    default: return QString();
    }
}

// Presses and releases a key. On the focused widget of a shown window the key goes in through the
// window, as the desktop's does (the window's shortcuts first); elsewhere straight to the widget.
inline void desktopKeyEvent(QWidget *widget, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    QWindow *window = widget->window()->windowHandle();
    if (window && widget->isVisible() && widget->hasFocus())
        QTest::sendKeyEvent(QTest::Click, window, key, text, modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, widget, key, text, modifiers);
}

inline void desktopKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (key == Qt::Key_Backtab)
        modifiers |= Qt::ShiftModifier;
    desktopKeyEvent(widget, key, desktopKeyText(key), modifiers);
}

// Types the characters one by one ('\b' Backspace, '\x7f' Delete, '\t' Tab, '\r' Enter, '\x1b' Escape).
inline void desktopType(QWidget *widget, const QString &keys)
{
    for (QChar c : keys) {
        switch (c.unicode()) {
        case u'\b': desktopKey(widget, Qt::Key_Backspace); break;
        case 0x7f: desktopKey(widget, Qt::Key_Delete); break;
        case u'\t': desktopKey(widget, Qt::Key_Tab); break;
        case u'\r': desktopKey(widget, Qt::Key_Return); break;
        case 0x1b: desktopKey(widget, Qt::Key_Escape); break;
        default: {
            const char16_t u = c.toUpper().unicode();
            const bool named = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z');
            desktopKeyEvent(widget, named ? Qt::Key(u) : Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        }
    }
}
