#pragma once
// The three figures that close every financial statement: the balance before a period, the
// period's result and the balance at its end, in integer centavos. They follow the statements'
// rule, which differs from the cash book's total in two points: the opening amount is the last
// TBSaldoInicial row's (not the sum of every row), and a tithe counts whatever its origin. On the
// rows this program writes (one opening row, every tithe in cash or in the bank) the two agree.
#include "common/Money.h"

#include <QDate>

class Connection;

struct PeriodFigures {
    Money saldoAnterior; // at the end of the day before `from`
    Money entradas;      // the period's "C" entries and every tithe
    Money saidas;        // the period's "D" entries
    Money resultado;     // entradas - saidas
    Money saldoAtual;    // saldoAnterior + resultado
};

// The balance at the end of `day`: the opening amount plus the receipts minus the payments dated
// from the opening-balance date up to `day`, both included ("DEP" and "SAQ" count on neither side).
// A day before the opening date gives the opening amount alone.
Money balanceAtEndOf(Connection &db, const QDate &day);

// start + receipts - payments, refused (raises) beyond the integer centavos as every balance is.
Money balanceAfter(const Money &start, const Money &receipts, const Money &payments);

// The figures of the days from..to, both included. A period whose start is after its end holds no
// movement: its result is zero and both balances are the balance before `from`.
PeriodFigures periodFigures(Connection &db, const QDate &from, const QDate &to);
