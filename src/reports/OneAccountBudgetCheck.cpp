/*
 * Builds the one-account budget check: the planned value from the year's budget line, the executed
 * amount per month from TBCaixa and TBDizimos, their sum and the remainder. The month groups of
 * both tables are joined into one list and ordered by a letter per calendar month.
 * overBudgetWarning formats the result as the message text.
 */
#include "reports/OneAccountBudgetCheck.h"

#include "budget/BudgetRecords.h"
#include "cashbook/PeriodBalances.h"
#include "common/Calendar.h"
#include "db/Connection.h"
#include "reports/ReportAmount.h"

#include <algorithm>

namespace {

QString sortLetterOf(const QString &mes)
{
    const int month = NumeroMes(mes);
    // January gives "A" and December "L". An unrecognised month gives an empty letter, which sorts
    // before all the others.
    return month == 0 ? QString() : QString(QChar(u'A' + month - 1));
}

QList<ExecutedMonth> monthsOf(Connection &db, const QString &table, const QString &ano, const QString &conta)
{
    // Rows are grouped by mes alone. min picks one stored ano and conta per group, and the groups
    // come in the order of their first row.
    const Rows groups = db.query(QStringLiteral("SELECT min(ano) AS ano, mes, min(conta) AS conta, "
                                                "SUM(%2) AS centavos FROM %1 "
                                                "WHERE ano = ? AND conta = ? GROUP BY mes ORDER BY min(Codigo)")
                                     .arg(table, ReportCentavos),
                                 {ano, conta});
    QList<ExecutedMonth> months;
    months.reserve(groups.size());
    for (const Row &g : groups)
        months.append({g[QStringLiteral("ano")], g[QStringLiteral("mes")], g[QStringLiteral("conta")],
                       Money::fromCentavos(g.integer(QStringLiteral("centavos"))),
                       sortLetterOf(g[QStringLiteral("mes")])});
    return months;
}

} // namespace

AccountBudgetCheck accountBudgetCheck(Connection &db, const QString &ano, const QString &conta)
{
    AccountBudgetCheck check;
    if (const auto line = budget::budgetLineOf(db, ano, conta))
        check.planned = Money::fromText(line->valor);
    check.months = monthsOf(db, QStringLiteral("TBCaixa"), ano, conta);
    check.months += monthsOf(db, QStringLiteral("TBDizimos"), ano, conta);
    for (const ExecutedMonth &m : check.months)
        check.executed = balanceAfter(check.executed, m.executado, {});
    // Remaining is planned less executed: planned 100,00 with executed 130,00 leaves -30,00.
    check.remaining = balanceAfter(check.planned, {}, check.executed);
    // The sort is stable, so within a month the TBCaixa group stays before the TBDizimos group.
    std::stable_sort(check.months.begin(), check.months.end(),
                     [](const ExecutedMonth &a, const ExecutedMonth &b) { return a.sortLetter < b.sortLetter; });
    return check;
}

QString overBudgetWarning(const QString &conta, const AccountBudgetCheck &check)
{
    return QStringLiteral("Você extrapolou seu orçamento para a conta ") + conta + QStringLiteral(". Verificar.\r\n")
           + QStringLiteral("Valor Orçado: R$ ") + check.planned.toText() + QStringLiteral("\r\n")
           + QStringLiteral("Valor Executado R$ ") + check.executed.toText() + QStringLiteral("\r\n")
           + QStringLiteral("Valor extrapolado R$ ") + check.remaining.toText();
}
