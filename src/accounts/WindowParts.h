#pragma once
// What the two chart-of-accounts windows read and fill alike.
#include "accounts/AccountRules.h"

#include <QSize>

class QComboBox;
class QRadioButton;

namespace accounts {

// The face of the button row's picture buttons, in twips.
inline constexpr QSize ButtonFace(1215, 900);

// Replaces a list's items with the rows' names, each row's key kept as the item's data; nothing
// is left picked and the list reports none of this as a change.
void fillList(QComboBox *combo, const QList<NamedKey> &entries);

// The type the "Débito"/"Crédito" pair has ticked: TipoDC::Debito, TipoDC::Credito or empty.
QString tickedType(const QRadioButton *debit, const QRadioButton *credit);

} // namespace accounts
