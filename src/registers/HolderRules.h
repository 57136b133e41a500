#pragma once
// The scholarship holders register (TBBolsista): its description, the holder's salary account in the
// chart and the carrying of a holder's new name into the entries.
#include "registers/PersonRegister.h"

#include "accounts/AccountRecords.h"

namespace registers {

const PersonRegister &holderRegister();

// "SALARIO " + name, on the class "SALARIOS " + congregation, a payment account of local causes bound
// to the congregation, owned by no one and no tithe account.
accounts::ContaRow salaryAccount(const QString &bolsista, const QString &congregacao);

// Appends the holder's salary account unless an account of that name exists already.
void cadastrocontasbolsistas(Connection &db, const QString &bolsista, const QString &congregacao);

// A holder renamed with the user's leave: the cash-book entries on the expense allowance follow the name,
// and so does a tither of the old name with his tithes; the entries on the old salary account keep it,
// as the account itself stays.
void alteralancamentosbolsista(Connection &db, const QString &oldName, const QString &newName);

} // namespace registers
