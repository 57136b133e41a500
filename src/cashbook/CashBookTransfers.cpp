/*
 * Records a cash-bank transfer as an ordinary cash-book entry: the direction picks the fixed
 * history text, `transferRow` builds the row and `appendEntry` stores it.
 */
#include "cashbook/CashBookTransfers.h"

namespace cashbook {

qint64 appendTransfer(Connection &db, Transfer transfer, const QDate &day, const Money &valor)
{
    const QString historico = transfer == Transfer::Deposit ? QStringLiteral("DEPOSITADO NO BANCO")
                                                            : QStringLiteral("VALOR SACADO NO BANCO");
    return appendEntry(db, transferRow(transfer, day, historico, valor));
}

} // namespace cashbook
