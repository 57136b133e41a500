#pragma once
// The cash book's three balances (total, cash, bank). Nothing is stored: every display sums the
// opening balance of TBSaldoInicial, the entries of TBCaixa and the tithes of TBDizimos again, in
// integer centavos. An amount that is not an amount raises, so the caller's error report shows it.
#include "common/Money.h"

#include <QDate>
#include <optional>

class Connection;

// True while no opening balance has been entered: the SaldoInicial text of the last TBSaldoInicial
// row read is exactly "0,00". An empty table or any other text counts as entered.
bool OpeningBalanceGate(Connection &db);

// The opening-balance date of the last TBSaldoInicial row; none when it is empty (or there is no
// row). A text that is not a date raises.
std::optional<QDate> openingBalanceDate(Connection &db);

// Which movements a balance counts: every row, or the rows dated within a period, both days included.
// A period without a start, or whose start is after its end, holds no day. The same rows either way;
// `period` is for a month or a year, whose rows are fewer read through the index on the date than
// in a pass over every row.
class BalanceScope {
public:
    static BalanceScope everyRow() { return BalanceScope(); }
    static BalanceScope between(const QDate &from, const QDate &to) { return BalanceScope(from, to, false); }
    static BalanceScope period(const QDate &from, const QDate &to) { return BalanceScope(from, to, true); }

    bool dated() const { return dated_; }
    bool holdsNoDay() const { return dated_ && (!from_.isValid() || !to_.isValid() || from_ > to_); }
    bool byDateIndex() const { return byDateIndex_; }
    const QDate &from() const { return from_; }
    const QDate &to() const { return to_; }

private:
    BalanceScope() = default;
    BalanceScope(const QDate &from, const QDate &to, bool byDateIndex)
        : dated_(true), byDateIndex_(byDateIndex), from_(from), to_(to)
    {
    }
    bool dated_ = false;
    bool byDateIndex_ = false;
    QDate from_, to_;
};

// The thirteen sums the balances are made of.
struct CashBookSums {
    Money openingTotal, openingCash, openingBank;       // TBSaldoInicial, every row, never dated
    Money entradasCaixa, saidasCaixa;                   // TBCaixa "C" and "D", any origin
    Money creditoDinheiroCaixa, debitoDinheiroCaixa;    // "C" / "D" in "DINHEIRO"
    Money creditoBancoCaixa, debitoBancoCaixa;          // "C" / "D" in "BANCO"
    Money creditoDinheiroDizimos, creditoBancoDizimos;  // TBDizimos by origin
    Money dizimosTodos;                                 // TBDizimos, every origin (the statements' rule)
    Money depositoDinheiroBanco;                        // "DEP" leaving "DINHEIRO"
    Money saqueDinheiroBanco;                           // "SAQ" leaving "BANCO"
};

struct CashBookBalances {
    Money total, cash, bank;
};

CashBookSums cashBookSums(Connection &db, const BalanceScope &scope);
// The balance rule: transfers only move money between cash and bank, tithes are receipts of their
// origin, and the total starts from the stored opening total (never from cash plus bank).
CashBookBalances balancesFrom(const CashBookSums &sums);
// The one balance routine of the cash book (SaldosAteData with a period, SaldosGerais with every row).
CashBookBalances cashBookBalances(Connection &db, const BalanceScope &scope);
