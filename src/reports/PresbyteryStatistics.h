#pragma once
// The presbytery statistics: the money that came in and went out in a year set beside the budget of
// the year after it, as 48 amounts named by their columns of TBRelEstatisticas. 42 of them are each
// one sum of the rows whose type, kind code, category or account name equals a fixed text letter
// for letter; the other six are balances and grand totals derived from those. All in integer
// centavos: an amount that counts and cannot be read raises, as does a sum beyond the integer range.
#include "common/Money.h"
#include "common/report/ReportFillAndShow.h"

#include <QHash>
#include <QString>
#include <QStringList>

class Connection;
struct DadosIgreja;

// DadosEstatisticas: the amounts by column name; a column not set reads as zero.
struct DadosEstatisticas {
    QHash<QString, Money> amounts;

    Money operator[](const QString &column) const { return amounts.value(column); }
};

// The 42 summed columns in the order they are computed: 20 of the year, 22 of the next year's budget.
const QStringList &summedStatisticsColumns();
// The six derived columns, in the order they are derived (the carried balance first).
const QStringList &derivedStatisticsColumns();

// LoadRelatoriosEstatisticas: the 42 sums, of the cash book and the tithes of `ano` and of the budget
// lines of `anoSeguinte`.
DadosEstatisticas LoadRelatoriosEstatisticas(Connection &db, const QString &ano, const QString &anoSeguinte);

// The balance the budget carries into `ano`: its lines on the account "SALDO ANO ANTERIOR".
Money budgetedOpeningBalance(Connection &db, const QString &ano);

// Sets the carried balance and the five totals that follow from it and from the sums.
void deriveStatisticsTotals(DadosEstatisticas &d, Money saldoanoanterior);

// The year after the year box's text; raises when the text is not a year.
QString followingYear(const QString &ano);

// The messages shown before the form, in order: the year's budget carries no opening balance; the
// next year's budgeted opening balance is not the year's closing balance.
QStringList statisticsWarnings(const DadosEstatisticas &d, const QString &ano, const QString &anoSeguinte);

// The one row of TBRelEstatisticas: the year, the church record (its name as the window holds it)
// and the 48 amounts.
ReportRow statisticsRow(const QString &ano, const DadosIgreja &church, const QString &igreja,
                        const DadosEstatisticas &d);
