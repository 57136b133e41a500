#include "church/ChurchWidgets.h"

#include "common/ImageButton.h"
#include "common/Twips.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace {
QFont boldFont(const QString &family)
{
    QFont f(family);
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}
}

QFont boxFont()
{
    return boldFont(QStringLiteral("Tahoma"));
}

QFont labelFont()
{
    return boldFont(QStringLiteral("MS Sans Serif"));
}

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(labelFont());
    return label;
}

QLineEdit *textBox(const QString &name, QWidget *parent, const QString &tip)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(boxFont());
    box->setToolTip(tip);
    return box;
}

QComboBox *editableList(const QString &name, QWidget *parent, const QString &tip)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setToolTip(tip);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setFont(boxFont());
    list->lineEdit()->setFont(boxFont());
    return list;
}

ImageButton *actionButton(const QString &name, const QString &caption, const QString &tip, QStyle::StandardPixmap picture,
                          QWidget *parent)
{
    auto *button = new ImageButton(caption, parent->style()->standardIcon(picture), parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setFont(boxFont());
    button->setFixedSize(twips(1215), twips(885));
    return button;
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->move(area.left() + (area.width() - window->width()) / 2, area.top() + (area.height() - window->height()) / 2);
}

void takeFocus(QWidget *button)
{
    button->setFocus(Qt::MouseFocusReason);
}
