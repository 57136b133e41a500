/*
 * Builds the fonts and common controls that the church windows share. Each control is created
 * under its parent and given the boxes' or the labels' font.
 */
#include "church/ChurchWidgets.h"

#include "common/ImageButton.h"
#include "common/WindowWidgets.h"

#include <QLabel>

namespace {
QFont boldFont(const QString &family, qreal pointSize)
{
    // Every font here is bold and takes its size through setPointSizeF, so a fractional size such
    // as 8.25 is kept as given.
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(true);
    return f;
}
}

QFont boxFont()
{
    return boldFont(QStringLiteral("Tahoma"), 8.25);
}

QFont labelFont()
{
    return boldFont(QStringLiteral("MS Sans Serif"), 8.25);
}

QFont listFont()
{
    return boldFont(QStringLiteral("Microsoft Sans Serif"), 9);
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
    box->setToolTip(tip);
    // inBoxFont returns the same box, so the caller receives the named, tipped box in the boxes'
    // font.
    return inBoxFont(box);
}

ImageButton *actionButton(const ButtonTexts &texts, QStyle::StandardPixmap picture, QWidget *parent)
{
    return inBoxFont(pictureButton(texts, picture, QSize(1215, 885), parent));
}

void takeFocus(QWidget *button)
{
    button->setFocus(Qt::MouseFocusReason);
}
