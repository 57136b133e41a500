#pragma once
// Moves of money between cash and bank recorded from the transfer panel.
#include "cashbook/CashBookEntries.h"

namespace cashbook {

namespace TransferTexts {
inline const QString DepositHeading = QStringLiteral("DEPOSITAR NO BANCO");
inline const QString WithdrawalHeading = QStringLiteral("SACAR NO BANCO");
inline const QString Deposited = QStringLiteral("Depósito lançado.");
inline const QString Withdrawn = QStringLiteral("Saque lançado.");
} // namespace TransferTexts

// Appends the move dated on the day, with its fixed history ("DEPOSITADO NO BANCO" or "VALOR SACADO
// NO BANCO"), and returns its key.
qint64 appendTransfer(Connection &db, Transfer transfer, const QDate &day, const Money &valor);

} // namespace cashbook
