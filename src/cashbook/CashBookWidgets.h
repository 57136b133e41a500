#pragma once
// The controls of the cash-book window as its panels make them: named, with their tips, sized in twips.
#include "common/MoneyBox.h"

#include <QString>
#include <QStyle>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace cashbook {

// The label under which the window's procedures report their failures.
inline const QString WindowLabel = QStringLiteral("Formulário USRLivro_Caixa");

QDateEdit *datePicker(const QString &name, const QString &tip, QWidget *parent);
QComboBox *comboBox(const QString &name, const QString &tip, bool editable, QWidget *parent);
QLineEdit *textBox(const QString &name, const QString &tip, QWidget *parent);
// A read-only, right-aligned box that only shows a figure (a balance, a total).
QLineEdit *figureBox(const QString &name, const QString &tip, QWidget *parent);
// A money box (the money entry field), with the key filter or without as `options` say.
QLineEdit *moneyBox(const QString &name, const QString &tip, QWidget *parent, const MoneyBoxOptions &options);
QPushButton *button(const QString &name, const QString &caption, const QString &tip, QWidget *parent,
                    QStyle::StandardPixmap picture = QStyle::SP_CustomBase);
QLabel *label(const QString &text, QWidget *parent, const QString &name = {});
QRadioButton *option(const QString &name, const QString &caption, QWidget *parent);
QFrame *hiddenPanel(const QString &name, QWidget *parent);
// Leaves both options of a pair clear, which an exclusive pair does not allow by itself.
void clearOptions(QRadioButton *a, QRadioButton *b);

} // namespace cashbook
