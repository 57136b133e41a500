#pragma once
// The accounting class and the thirteen accounts each pastor, evangelist and employee receives
// in the chart of accounts, named after the person. The stipend and salary windows post to them
// by their texts, so the rows are kept here as data, blanks included.
#include "accounts/AccountRecords.h"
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

// A person's accounts are found by name, owner and category together, one row (the last stored)
// per account of the set, so that a pastor, an evangelist and an employee of one name never take
// each other's accounts. Each routine runs inside the caller's transaction.

// Gives the person's accounts the new name in place (the owner with them), appends those of the set
// that are missing unless an account of that name exists, and carries the owner of a pastor's
// class and of the accounts made for the pastor by hand.
void renameStaffAccounts(Connection &db, StaffKind kind, const QString &oldName, const QString &newName,
                         const QString &congregation);

// Deletes the accounts the person owns (for a pastor also those made for the pastor by hand), then
// the pastor's classes that no account names any longer. Accounts owned by nobody stay.
void deleteStaffAccounts(Connection &db, StaffKind kind, const QString &name);

// True when a class of exactly that text (letter case and blanks included) is stored.
bool classExists(Connection &db, const QString &subconta);

} // namespace registers
