#pragma once
// The accounting class and the thirteen accounts each pastor, evangelist and employee receives
// in the chart of accounts, named after the person. The stipend and salary windows post to them
// by their texts, so the rows are kept here as data, blanks included.
#include "accounts/AccountRecords.h"
#include "registers/PersonRegister.h"
#include "registers/StaffKind.h"

#include <QList>

class Connection;

namespace registers {

// The person's class: the pastoral-support class of the pastor's congregation (owned by the
// pastor who first needs it) or the salary class of the congregation (owned by nobody).
accounts::SubContaRow staffClass(StaffKind kind, const QString &name, const QString &congregation);

// The thirteen accounts, in the order they are appended.
QList<accounts::ContaRow> staffAccounts(StaffKind kind, const QString &name, const QString &congregation);

// Appends the class when no class of exactly that text exists, and the thirteen accounts
// (whatever accounts of these names the chart already holds: a pastor and an employee of one
// name each get their own). Runs inside the caller's transaction.
void cadastrocontasStaff(Connection &db, StaffKind kind, const QString &name, const QString &congregation);

// The classes that name the congregation among those the person's accounts name: an entry on one
// of them is told to be of that congregation's person.
QStringList congregationClasses(StaffKind kind, const QString &congregation);

// A person's accounts are found by name, owner, category and binding (`vinculo` and `subconta`)
// together, one row (the last stored) per account of the set, so that a pastor, an evangelist and an
// employee of one name never take each other's accounts. Where no one of another register bears the
// name, an account bound elsewhere is still the person's (a change of congregation alone leaves the
// accounts where they were). Each routine runs inside the caller's transaction.

// A change of name: the person's accounts take the new name, and the classes and binding of the
// congregation now given, in place (the owner with them); those of the set that are missing are
// appended unless an account of that name exists, and that congregation's class is made when missing.
// A pastor's accounts made by hand follow him, and so does the ownership of his classes, each passing
// on as the delete's do.
void renameStaffAccounts(Connection &db, StaffKind kind, const StoredPerson &before, const StoredPerson &after);

// Deletes the accounts the person owns (for a pastor also those made for the pastor by hand), then
// passes on the pastor's classes. Accounts owned by nobody stay.
void deleteStaffAccounts(Connection &db, StaffKind kind, const StoredPerson &stored);

// True when a class of exactly that text (letter case and blanks included) is stored.
bool classExists(Connection &db, const QString &subconta);

} // namespace registers
