/*
 * Helpers shared by the account windows: filling a list from name/key rows and reading the
 * debit/credit pair.
 */
#include "accounts/WindowParts.h"

#include "common/WindowWidgets.h"

#include <QRadioButton>

namespace accounts {

void fillList(QComboBox *combo, const QList<NamedKey> &entries)
{
    QStringList names;
    QVariantList keys;
    for (const NamedKey &entry : entries) {
        names << entry.name;
        // Names and keys are added in the same order, so item i keeps entry i's Codigo as its
        // data.
        keys << entry.Codigo;
    }
    ::fillList(combo, names, keys);
}

QString tickedType(const QRadioButton *debit, const QRadioButton *credit)
{
    // The debit button is tested first.
    if (debit->isChecked())
        return TipoDC::Debito;
    if (credit->isChecked())
        return TipoDC::Credito;
    return QString();
}

} // namespace accounts
