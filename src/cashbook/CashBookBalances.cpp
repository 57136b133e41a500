#include "cashbook/CashBookBalances.h"
#include "cashbook/CashBookDates.h"
#include "db/Collation.h"
#include "db/Connection.h"

namespace {
const QString Dinheiro = QStringLiteral("DINHEIRO");
const QString Banco = QStringLiteral("BANCO");

// Movements are grouped by their exact texts, so the scan never calls the names collation per row;
// the few groups are then matched with that collation, as a comparison in SQL would be. The dates
// filter the rows of an index ordered by those texts ("+Data" keeps the planner off the index on
// the date alone, which would need a sort of every row for the grouping).
QString scoped(const QString &select, const QString &groupBy, const BalanceScope &scope)
{
    return select + (scope.dated() ? QStringLiteral(" WHERE +Data >= ? AND +Data < ?") : QString())
           + QStringLiteral(" GROUP BY ") + groupBy;
}

QVariantList scopeParams(const BalanceScope &scope)
{
    return scope.dated() ? dayRangeParams(scope.from(), scope.to()) : QVariantList();
}

Money centavosOf(const Row &row, const QString &column)
{
    return Money::fromCentavos(row.integer(column));
}

void addOpening(Connection &db, CashBookSums &sums)
{
    const Rows opening = db.query(QStringLiteral(
        "SELECT SUM(CENTAVOS(SaldoInicial)) AS total, SUM(CENTAVOS(SaldoDinheiro)) AS cash, "
        "SUM(CENTAVOS(SaldoBanco)) AS bank FROM TBSaldoInicial"));
    sums.openingTotal = centavosOf(opening.first(), QStringLiteral("total"));
    sums.openingCash = centavosOf(opening.first(), QStringLiteral("cash"));
    sums.openingBank = centavosOf(opening.first(), QStringLiteral("bank"));
}

void addEntries(Connection &db, const BalanceScope &scope, CashBookSums &sums)
{
    const Rows groups =
        db.query(scoped(QStringLiteral("SELECT tipo, origem, SUM(CENTAVOS(valor)) AS centavos FROM TBCaixa"),
                        QStringLiteral("tipo COLLATE BINARY, origem COLLATE BINARY"), scope),
                 scopeParams(scope));
    for (const Row &group : groups) {
        const Money amount = centavosOf(group, QStringLiteral("centavos"));
        const QString tipo = group[QStringLiteral("tipo")];
        const bool cash = sameName(group[QStringLiteral("origem")], Dinheiro);
        const bool bank = sameName(group[QStringLiteral("origem")], Banco);
        if (sameName(tipo, QStringLiteral("C"))) {
            sums.entradasCaixa += amount;
            if (cash)
                sums.creditoDinheiroCaixa += amount;
            if (bank)
                sums.creditoBancoCaixa += amount;
        } else if (sameName(tipo, QStringLiteral("D"))) {
            sums.saidasCaixa += amount;
            if (cash)
                sums.debitoDinheiroCaixa += amount;
            if (bank)
                sums.debitoBancoCaixa += amount;
        } else if (sameName(tipo, QStringLiteral("DEP")) && cash) {
            sums.depositoDinheiroBanco += amount;
        } else if (sameName(tipo, QStringLiteral("SAQ")) && bank) {
            sums.saqueDinheiroBanco += amount;
        }
    }
}

void addTithes(Connection &db, const BalanceScope &scope, CashBookSums &sums)
{
    const Rows groups =
        db.query(scoped(QStringLiteral("SELECT origem, SUM(CENTAVOS(valor)) AS centavos FROM TBDizimos"),
                        QStringLiteral("origem COLLATE BINARY"), scope),
                 scopeParams(scope));
    for (const Row &group : groups) {
        const Money amount = centavosOf(group, QStringLiteral("centavos"));
        if (sameName(group[QStringLiteral("origem")], Dinheiro))
            sums.creditoDinheiroDizimos += amount;
        else if (sameName(group[QStringLiteral("origem")], Banco))
            sums.creditoBancoDizimos += amount;
    }
}
}

bool OpeningBalanceGate(Connection &db)
{
    const Rows opening = db.query(QStringLiteral("SELECT SaldoInicial FROM TBSaldoInicial ORDER BY Codigo"));
    return !opening.isEmpty() && opening.last()[QStringLiteral("SaldoInicial")] == QStringLiteral("0,00");
}

std::optional<QDate> openingBalanceDate(Connection &db)
{
    const Rows opening = db.query(QStringLiteral("SELECT Data FROM TBSaldoInicial ORDER BY Codigo"));
    if (opening.isEmpty())
        return std::nullopt;
    return storedDay(opening.last()[QStringLiteral("Data")]);
}

CashBookSums cashBookSums(Connection &db, const BalanceScope &scope)
{
    CashBookSums sums;
    addOpening(db, sums);
    if (scope.holdsNoDay())
        return sums;
    addEntries(db, scope, sums);
    addTithes(db, scope, sums);
    return sums;
}

CashBookBalances balancesFrom(const CashBookSums &s)
{
    CashBookBalances b;
    b.total = s.openingTotal + s.entradasCaixa - s.saidasCaixa + s.creditoDinheiroDizimos + s.creditoBancoDizimos;
    b.cash = s.openingCash + s.creditoDinheiroCaixa - s.debitoDinheiroCaixa + s.creditoDinheiroDizimos
             - s.depositoDinheiroBanco + s.saqueDinheiroBanco;
    b.bank = s.openingBank + s.creditoBancoCaixa - s.debitoBancoCaixa + s.creditoBancoDizimos
             + s.depositoDinheiroBanco - s.saqueDinheiroBanco;
    return b;
}

CashBookBalances cashBookBalances(Connection &db, const BalanceScope &scope)
{
    return balancesFrom(cashBookSums(db, scope));
}
