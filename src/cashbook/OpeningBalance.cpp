/*
 * Writes the opening balance and resets the book. Amounts are stored as Money texts and the date
 * in ISO form. `restartBook` runs `saveOpeningBalance` and the deletions inside one transaction,
 * so an empty opening table raises before any row is deleted and the transaction is rolled back.
 */
#include "cashbook/OpeningBalance.h"
#include "common/AppError.h"
#include "common/Calendar.h"
#include "db/Connection.h"

namespace cashbook {

void saveOpeningBalance(Connection &db, const OpeningBalance &opening)
{
    const int changed =
        db.execute(QStringLiteral("UPDATE TBSaldoInicial SET SaldoInicial = ?, SaldoDinheiro = ?, SaldoBanco = ?, "
                                  "Data = ?"),
                   {opening.total.toText(), opening.cash.toText(), opening.bank.toText(), isoDate(opening.date)});
    // The UPDATE has no WHERE, so zero rows changed can only mean that the table holds no row.
    if (changed == 0)
        throw AppError(ErrorNumber::NoRowChanged, QStringLiteral("A tabela do saldo inicial está vazia."));
}

void restartBook(Connection &db, const OpeningBalance &opening)
{
    db.begin();
    try {
        saveOpeningBalance(db, opening);
        for (const char *table : {"TBCaixa", "TBDizimos", "TBSustento", "TBOrcamento"})
            db.execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
}

} // namespace cashbook
