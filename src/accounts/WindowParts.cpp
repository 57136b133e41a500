#include "accounts/WindowParts.h"

#include "common/Twips.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QWidget>

namespace accounts {

QToolButton *imageButton(QWidget *parent, const QString &name, const QString &caption, const QString &tip,
                         QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(tip);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(twips(1215), twips(900));
    // Taking the focus on a click lets a box's leave step run before the button reads it.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QComboBox *editableList(QWidget *parent, const QString &name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    return combo;
}

namespace {

template <typename Fill>
void refill(QComboBox *combo, Fill addItems)
{
    const QSignalBlocker blocker(combo);
    if (combo->lineEdit())
        combo->lineEdit()->blockSignals(true);
    combo->clear();
    addItems();
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->clearEditText();
    if (combo->lineEdit())
        combo->lineEdit()->blockSignals(false);
}

} // namespace

void fillList(QComboBox *combo, const QStringList &names)
{
    refill(combo, [&] { combo->addItems(names); });
}

void fillList(QComboBox *combo, const QList<NamedKey> &entries)
{
    refill(combo, [&] {
        for (const NamedKey &entry : entries)
            combo->addItem(entry.name, entry.Codigo);
    });
}

void untickPair(QButtonGroup *pair)
{
    pair->setExclusive(false);
    for (QAbstractButton *button : pair->buttons())
        button->setChecked(false);
    pair->setExclusive(true);
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->move(area.left() + (area.width() - window->width()) / 2,
                 area.top() + (area.height() - window->height()) / 2);
}

} // namespace accounts
