#pragma once
// The look the church and congregation windows give the shared controls.
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QStyle>

#include <type_traits>

class ImageButton;
class QLabel;
class QWidget;
struct ButtonTexts;

// "Tahoma" 8.25 bold for the boxes, "MS Sans Serif" 8.25 bold for the labels, "Microsoft Sans
// Serif" 9 bold for the lists of rows.
QFont boxFont();
QFont labelFont();
QFont listFont();

// Sets the boxes' font on a control; an editable list's own line edit takes it too.
template <typename Control>
Control *inBoxFont(Control *control)
{
    control->setFont(boxFont());
    if constexpr (std::is_base_of_v<QComboBox, Control>)
        if (QLineEdit *edit = control->lineEdit())
            edit->setFont(boxFont());
    return control;
}

QLabel *fieldLabel(const QString &text, QWidget *parent);
QLineEdit *textBox(const QString &name, QWidget *parent, const QString &tip = QString());
// A picture button of the windows' button row, in the boxes' font.
ImageButton *actionButton(const ButtonTexts &texts, QStyle::StandardPixmap picture, QWidget *parent);

// The clicked button takes the focus first, so that the box being left runs its leaving step
// before the button reads it.
void takeFocus(QWidget *button);
