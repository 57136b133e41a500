// The balance sheet and the monthly trial balance: one report table, two ways of taking the rows.
#include "reports/FinancialStatements.h"

#include "cashbook/CashBookDates.h"
#include "db/Connection.h"

namespace {
// The balance sheet selects rows by day range, using the shared condition with its parameters.
RowSelection daysBetween(const QDate &from, const QDate &to)
{
    return {DayRangeCondition, dayRangeParams(from, to)};
}

// The trial balance selects rows by their stored month and year texts instead of days.
RowSelection monthOf(const QString &mes, const QString &ano)
{
    return {QStringLiteral("mes = ? AND ano = ?"), {mes, ano}};
}

// The sections of the selection and the figures that close them: the result is the difference of the
// two totals printed above it, the closing balance the opening balance plus that result.
BalanceSections sectionsOf(Connection &db, Grouping grouping, const RowSelection &rows, const QDate &firstDay)
{
    BalanceSections s;
    s.grouping = grouping;
    s.receipts = receiptLines(db, grouping, rows);
    s.expenses = expenseLines(db, grouping, rows);
    s.totalReceipts = totalOf(s.receipts);
    s.totalExpenses = totalOf(s.expenses);
    // The opening balance is the balance at the end of the day before the first day of the period.
    s.saldoAnterior = balanceAtEndOf(db, firstDay.addDays(-1));
    // The result is receipts minus expenses, counted from zero; the closing balance adds the same
    // difference to the opening balance.
    s.resultado = balanceAfter({}, s.totalReceipts, s.totalExpenses);
    s.saldoAtual = balanceAfter(s.saldoAnterior, s.totalReceipts, s.totalExpenses);
    return s;
}

Statement statementOf(const StatementChurch &church, const BalanceSections &s)
{
    Statement statement;
    statement.rows = balanceTableRows(church, s);
    // The figures follow this fixed order: opening balance, receipts, expenses, result, closing
    // balance.
    statement.figures = {s.saldoAnterior, s.totalReceipts, s.totalExpenses, s.resultado, s.saldoAtual};
    return statement;
}

bool anyMovement(Connection &db, const QDate &from, const QDate &to)
{
    const QVariantList days = dayRangeParams(from, to);
    // A row dated in the range, in either the cash book or the tithes, counts as movement; the
    // table names come only from this pair.
    for (const char *table : {"TBCaixa", "TBDizimos"})
        if (db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2)")
                          .arg(QLatin1String(table), DayRangeCondition),
                      days)
                .toInt())
            return true;
    return false;
}
}

std::optional<Statement> balanceSheet(Connection &db, const StatementChurch &church, const BalanceSheetRequest &r)
{
    BalanceSections s = sectionsOf(db, r.grouping, daysBetween(r.from, r.to), r.from);
    // A period with no receipt line gives no balance sheet, even when it has expenses.
    if (s.receipts.isEmpty())
        return std::nullopt;
    s.title = QStringLiteral("BALANÇO DE ") + r.ano;
    s.blanksBeforeExpenses = 2;
    s.dateLine = r.dateLine;
    return statementOf(church, s);
}

std::optional<Statement> trialBalance(Connection &db, const StatementChurch &church, const TrialBalanceRequest &r)
{
    // A reversed range, or one without movement, gives none. The movement check uses the days,
    // while the rows themselves are selected by month and year.
    if (r.inicio > r.final_ || !anyMovement(db, r.inicio, r.final_))
        return std::nullopt;
    BalanceSections s = sectionsOf(db, r.grouping, monthOf(r.mes, r.ano), r.inicio);
    s.title = QStringLiteral("BALANCETE DE ") + r.mes + QStringLiteral(" DE ") + r.ano;
    s.blanksBeforeExpenses = 1;
    s.dateLine = r.final_;
    return statementOf(church, s);
}
