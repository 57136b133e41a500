/*
 * Computes the cash book's total, cash and bank balances from the opening balances, the movements
 * of TBCaixa and the tithes of TBDizimos, with the movements optionally limited to a range of
 * days. cashBookSums reads the opening sums whole, then adds per-kind sums computed in SQL and
 * grouped by exact type and origin texts. balancesFrom combines those sums in 128-bit arithmetic
 * and refuses any balance outside the qint64 range of centavos. Two further helpers read the last
 * opening row by code: whether its balance is "0,00", and its date.
 */
#include "cashbook/CashBookBalances.h"
#include "cashbook/CashBookDates.h"
#include "common/AppError.h"
#include "common/Calendar.h"
#include "db/Collation.h"
#include "db/Connection.h"

#include <initializer_list>
#include <limits>

namespace {
const QString Dinheiro = QStringLiteral("DINHEIRO");
const QString Banco = QStringLiteral("BANCO");

// Movements are grouped by their exact texts, so the scan never calls the names collation per row;
// the few groups are then matched with that collation, as a comparison in SQL would be. Over many
// years the dates filter the rows of an index ordered by those texts ("+Data" keeps the planner off
// the index on the date alone, which would need a sort of every row for the grouping); a period's
// few rows are found through that index and grouped apart.
QString scoped(const QString &select, const QString &groupBy, const BalanceScope &scope)
{
    // For a dated scope on the date index, this gives "... WHERE Data >= ? AND Data < ? GROUP BY
    // ...", a half-open range of days.
    const QString where = !scope.dated()       ? QString()
                          : scope.byDateIndex() ? QStringLiteral(" WHERE Data >= ? AND Data < ?")
                                                : QStringLiteral(" WHERE +Data >= ? AND +Data < ?");
    return select + where + QStringLiteral(" GROUP BY ") + groupBy;
}

QVariantList scopeParams(const BalanceScope &scope)
{
    // Two values, matching the two placeholders: the start of the first day and the end of the
    // range. An undated scope has none.
    return scope.dated() ? dayRangeParams(scope.from(), scope.to()) : QVariantList();
}

Money centavosOf(const Row &row, const QString &column)
{
    return Money::fromCentavos(row.integer(column));
}

void addOpening(Connection &db, CashBookSums &sums)
{
    // Sums every TBSaldoInicial row, not only the last one.
    const Rows opening = db.query(QStringLiteral(
        "SELECT SUM(CENTAVOS(SaldoInicial)) AS total, SUM(CENTAVOS(SaldoDinheiro)) AS cash, "
        "SUM(CENTAVOS(SaldoBanco)) AS bank FROM TBSaldoInicial"));
    sums.openingTotal = centavosOf(opening.first(), QStringLiteral("total"));
    sums.openingCash = centavosOf(opening.first(), QStringLiteral("cash"));
    sums.openingBank = centavosOf(opening.first(), QStringLiteral("bank"));
}

const QString Amounts = QStringLiteral("SUM(CENTAVOS(valor)) AS centavos");

template <typename Add>
void addGroups(const Rows &groups, CashBookSums &sums, Add add)
{
    for (const Row &group : groups)
        add(group, centavosOf(group, QStringLiteral("centavos")), sums);
}

// Several exact-text groups can match one name under sameName, and each adds in. DEP counts only
// from cash and SAQ only from the bank; any other type adds nowhere.
void addEntry(const Row &group, const Money &amount, CashBookSums &sums)
{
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

void addEntries(Connection &db, const BalanceScope &scope, CashBookSums &sums)
{
    const Rows groups = db.query(scoped(QStringLiteral("SELECT tipo, origem, ") + Amounts
                                            + QStringLiteral(" FROM TBCaixa"),
                                        QStringLiteral("tipo COLLATE BINARY, origem COLLATE BINARY"), scope),
                                 scopeParams(scope));
    addGroups(groups, sums, addEntry);
}

constexpr int Overflow = 6; // the number the old arithmetic reported

// A balance beyond the integer centavos only comes from rows no window writes; it is refused rather
// than shown wrong.
Money combined(std::initializer_list<Money> added, std::initializer_list<Money> taken)
{
    // Terms that each fit in qint64 cannot overflow 128 bits, so only the final result is
    // range-checked. The lower bound leaves out the one qint64 value that has no positive
    // counterpart.
    __int128 centavos = 0;
    for (const Money &m : added)
        centavos += m.centavos();
    for (const Money &m : taken)
        centavos -= m.centavos();
    if (centavos > std::numeric_limits<qint64>::max() || centavos < -std::numeric_limits<qint64>::max())
        throw AppError(Overflow, QStringLiteral("O saldo excede o maior valor que o programa conta."));
    return Money::fromCentavos(qint64(centavos));
}

void addTithe(const Row &group, const Money &amount, CashBookSums &sums)
{
    // The running tithe total goes through combined, so passing the range raises an error here
    // rather than later.
    sums.dizimosTodos = combined({sums.dizimosTodos, amount}, {});
    if (sameName(group[QStringLiteral("origem")], Dinheiro))
        sums.creditoDinheiroDizimos += amount;
    else if (sameName(group[QStringLiteral("origem")], Banco))
        sums.creditoBancoDizimos += amount;
}

void addTithes(Connection &db, const BalanceScope &scope, CashBookSums &sums)
{
    const Rows groups = db.query(scoped(QStringLiteral("SELECT origem, ") + Amounts
                                            + QStringLiteral(" FROM TBDizimos"),
                                        QStringLiteral("origem COLLATE BINARY"), scope),
                                 scopeParams(scope));
    addGroups(groups, sums, addTithe);
}
}

bool OpeningBalanceGate(Connection &db)
{
    const Rows opening = db.query(QStringLiteral("SELECT SaldoInicial FROM TBSaldoInicial ORDER BY Codigo"));
    // True only when the table has rows and the last one by Codigo holds exactly the text "0,00";
    // an empty table gives false.
    return !opening.isEmpty() && opening.last()[QStringLiteral("SaldoInicial")] == QStringLiteral("0,00");
}

std::optional<QDate> openingBalanceDate(Connection &db)
{
    const Rows opening = db.query(QStringLiteral("SELECT Data FROM TBSaldoInicial ORDER BY Codigo"));
    if (opening.isEmpty())
        return std::nullopt;
    // The last row by Codigo is used, as in OpeningBalanceGate.
    return storedDay(opening.last()[QStringLiteral("Data")]);
}

CashBookSums cashBookSums(Connection &db, const BalanceScope &scope)
{
    CashBookSums sums;
    addOpening(db, sums);
    // A scope that holds no day gets only the opening sums; no movement is read.
    if (scope.holdsNoDay())
        return sums;
    addEntries(db, scope, sums);
    addTithes(db, scope, sums);
    return sums;
}

CashBookBalances balancesFrom(const CashBookSums &s)
{
    CashBookBalances b;
    // A deposit moves money from cash to bank and a withdrawal moves it back, so neither changes
    // the total. For example, opening cash of 100,00 and a deposit of 30,00 leave cash at 70,00
    // and add 30,00 to the bank.
    b.total = combined({s.openingTotal, s.entradasCaixa, s.creditoDinheiroDizimos, s.creditoBancoDizimos},
                       {s.saidasCaixa});
    b.cash = combined({s.openingCash, s.creditoDinheiroCaixa, s.creditoDinheiroDizimos, s.saqueDinheiroBanco},
                      {s.debitoDinheiroCaixa, s.depositoDinheiroBanco});
    b.bank = combined({s.openingBank, s.creditoBancoCaixa, s.creditoBancoDizimos, s.depositoDinheiroBanco},
                      {s.debitoBancoCaixa, s.saqueDinheiroBanco});
    return b;
}

CashBookBalances cashBookBalances(Connection &db, const BalanceScope &scope)
{
    return balancesFrom(cashBookSums(db, scope));
}
