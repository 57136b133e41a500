#pragma once
// Controls the church and congregation windows build alike.
#include <QFont>
#include <QStyle>

class ImageButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// "Tahoma" 8.25 bold for the boxes, "MS Sans Serif" 8.25 bold for the labels.
QFont boxFont();
QFont labelFont();

QLabel *fieldLabel(const QString &text, QWidget *parent);
QLineEdit *textBox(const QString &name, QWidget *parent, const QString &tip = QString());
// An editable list that keeps what is typed out of its items and completes nothing.
QComboBox *editableList(const QString &name, QWidget *parent, const QString &tip = QString());
ImageButton *actionButton(const QString &name, const QString &caption, const QString &tip, QStyle::StandardPixmap picture,
                          QWidget *parent);

// Puts the window in the middle of its screen.
void centreOnScreen(QWidget *window);
// The clicked button takes the focus first, so that the box being left runs its leaving step
// before the button reads it.
void takeFocus(QWidget *button);
