#pragma once
// Carrying a person's new name into the entries already made: the cash-book entries on the
// person's accounts, the person's tither row with its tithes and, for a pastor, the stipend
// payments and the pastoral fund. Runs inside the caller's transaction.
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

// Every step matches the old text letter for letter.
void carryStaffRename(Connection &db, StaffKind kind, const QString &oldName, const QString &newName);

} // namespace registers
