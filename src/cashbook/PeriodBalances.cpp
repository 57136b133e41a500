#include "cashbook/PeriodBalances.h"
#include "cashbook/CashBookBalances.h"
#include "cashbook/CashBookDates.h"
#include "db/Connection.h"

namespace {
struct Movements {
    Money entradas, tithes, saidas;
};

// Where the cash book's balances leave a tithe out (an origin other than cash or bank), the
// statements still count it.
Movements movementsOf(const CashBookSums &sums)
{
    return {sums.entradasCaixa, sums.dizimosTodos, sums.saidasCaixa};
}

Movements movementsIn(Connection &db, const BalanceScope &scope)
{
    return movementsOf(cashBookSums(db, scope));
}

// The opening amount and date of the last TBSaldoInicial row; without a row, zero from the first day.
struct Opening {
    Money amount;
    QDate day;
};

Opening lastOpening(Connection &db)
{
    const Rows rows = db.query(QStringLiteral("SELECT SaldoInicial, Data FROM TBSaldoInicial ORDER BY Codigo"));
    if (rows.isEmpty())
        return {{}, QDate(100, 1, 1)};
    const QString amount = rows.last()[QStringLiteral("SaldoInicial")];
    return {amount.isEmpty() ? Money() : Money::fromText(amount),
            storedDay(rows.last()[QStringLiteral("Data")]).value_or(QDate(100, 1, 1))};
}

Money balanceAfter(const Money &start, const Movements &m)
{
    CashBookSums sums;
    sums.openingTotal = start;
    sums.entradasCaixa = m.entradas;
    sums.creditoDinheiroDizimos = m.tithes;
    sums.saidasCaixa = m.saidas;
    return balancesFrom(sums).total;
}
}

// The cash book's total balance rule, so that an amount beyond the integer centavos is refused
// here as there.
Money balanceAfter(const Money &start, const Money &receipts, const Money &payments)
{
    return balanceAfter(start, Movements{receipts, {}, payments});
}

Money balanceAtEndOf(Connection &db, const QDate &day)
{
    const Opening opening = lastOpening(db);
    return balanceAfter(opening.amount, movementsIn(db, BalanceScope::between(opening.day, day)));
}

PeriodFigures periodFigures(Connection &db, const QDate &from, const QDate &to)
{
    PeriodFigures f;
    f.saldoAnterior = balanceAtEndOf(db, from.addDays(-1));
    // A period whose start is after its end holds no day, and so no movement.
    const Movements m = movementsIn(db, BalanceScope::period(from, to));
    f.entradas = balanceAfter({}, {m.entradas, m.tithes, {}});
    f.saidas = m.saidas;
    f.resultado = balanceAfter({}, m);
    f.saldoAtual = balanceAfter(f.saldoAnterior, m);
    return f;
}
