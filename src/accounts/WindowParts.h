#pragma once
// Pieces the two chart-of-accounts windows build alike.
#include "accounts/AccountRules.h"

#include <QStringList>
#include <QStyle>

class QButtonGroup;
class QComboBox;
class QToolButton;
class QWidget;

namespace accounts {

// An image button of the button row: icon over caption, taking the focus when clicked.
QToolButton *imageButton(QWidget *parent, const QString &name, const QString &caption, const QString &tip,
                         QStyle::StandardPixmap icon);

// An editable list that only takes what is typed: no completion, and Enter adds no item.
QComboBox *editableList(QWidget *parent, const QString &name);

// Replaces a list's items and leaves it with nothing picked and an empty text. The list reports
// none of this as a change.
void fillList(QComboBox *combo, const QStringList &names);
// The same with each row's key kept as the item's data.
void fillList(QComboBox *combo, const QList<NamedKey> &entries);

// Unticks both options of an exclusive pair.
void untickPair(QButtonGroup *pair);

// Places the window in the middle of its screen.
void centreOnScreen(QWidget *window);

} // namespace accounts
