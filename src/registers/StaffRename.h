#pragma once
// Carrying a person's new name into the entries already made: the cash-book entries on the
// person's accounts, the person's tither row with its tithes and, for a pastor, the stipend
// payments and the pastoral fund. Runs inside the caller's transaction.
#include "registers/PersonRegister.h"
#include "registers/StaffKind.h"

#include <QList>
#include <QString>

class Connection;

namespace registers {

// One account text rewritten in the cash book: old prefix + old name becomes new prefix + new name.
struct PrefixRename {
    QString from;
    QString to;
};

// The prefixes whose cash-book entries follow a rename: those the register creates, those the
// payroll posts to, and those older versions wrote.
QList<PrefixRename> renamedEntryPrefixes(StaffKind kind);

// Every step matches the old text letter for letter. Where a person of another staff register bears
// the old name, only the entries told apart as this person's follow: those on an account the other
// register never makes, those on a class of this person's congregation that the namesake's accounts do
// not name, and the tither and tithes of this person's congregation when the namesake serves another.
void carryStaffRename(Connection &db, StaffKind kind, const StoredPerson &before, const QString &newName);

} // namespace registers
