/*
 * Builds the lines that the financial statements share: grouped sums of TBCaixa and TBDizimos rows
 * by account or by class, their totals, and the subconta/valor rows of the balance table. grouped
 * asks collatedSums for one line per name. receiptLines and expenseLines combine and sort those
 * lines, and totalOf adds them. balanceTableRows lays the lines out between the church heading and
 * the signature, using the totals and balances handed to it in BalanceSections.
 */
#include "reports/StatementLines.h"

#include "cashbook/PeriodBalances.h"
#include "common/Calendar.h"
#include "db/Collation.h"
#include "db/Connection.h"
#include "reports/CollatedSums.h"

#include <algorithm>

namespace {
QString nameColumn(Grouping grouping)
{
    // ByAccount groups by the conta column, ByClass by subconta.
    return grouping == Grouping::ByAccount ? QStringLiteral("conta") : QStringLiteral("subconta");
}

void sortByName(QList<SummedLine> &lines)
{
    // stable_sort keeps lines with equal names in their input order, which is how an entry line
    // stays before a tithe line of the same name.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const SummedLine &a, const SummedLine &b) { return compareNames(a.name, b.name) < 0; });
}
}

// The groups of one table, each under the name as the table first stores it.
QList<SummedLine> grouped(Connection &db, const QString &table, const QString &extraCondition, Grouping grouping,
                          const RowSelection &rows)
{
    QList<SummedLine> lines;
    // The extra condition is appended to the selection's condition as text, so one that starts
    // with " AND" needs a non-empty rows.condition in front of it.
    QList<CollatedSum> sums = collatedSums(db, table, {nameColumn(grouping)}, rows.condition + extraCondition, rows.params);
    sortByNames(sums);
    for (const CollatedSum &sum : sums)
        lines.append({sum.names.first(), sum.amount});
    return lines;
}

namespace {
// Ten spaces indent each name and each amount under the column title.
const QString Indent10(10, u' ');

ReportRow line(const QString &subconta)
{
    return {{QStringLiteral("subconta"), subconta}};
}

ReportRow line(const QString &subconta, const QString &valor)
{
    return {{QStringLiteral("subconta"), subconta}, {QStringLiteral("valor"), valor}};
}
}

QList<SummedLine> receiptLines(Connection &db, Grouping grouping, const RowSelection &rows)
{
    // Credit entries are grouped apart from tithes and the two lists are concatenated, so a name
    // found in both tables gives two lines.
    QList<SummedLine> lines = grouped(db, QStringLiteral("TBCaixa"), QStringLiteral(" AND tipo = 'C'"), grouping, rows);
    lines += grouped(db, QStringLiteral("TBDizimos"), QString(), grouping, rows);
    // Sorting after the concatenation places the tithe lines among the entry lines by name.
    sortByName(lines);
    return lines;
}

QList<SummedLine> expenseLines(Connection &db, Grouping grouping, const RowSelection &rows)
{
    QList<SummedLine> lines = grouped(db, QStringLiteral("TBCaixa"), QStringLiteral(" AND tipo = 'D'"), grouping, rows);
    sortByName(lines);
    return lines;
}

Money totalOf(const QList<SummedLine> &lines)
{
    Money total;
    for (const SummedLine &l : lines)
        total = balanceAfter(total, l.amount, {});
    return total;
}

QString creditOrDebit(const Money &amount)
{
    // Zero counts as credit: only a negative amount gives "D".
    return amount.isNegative() ? QStringLiteral("D") : QStringLiteral("C");
}

QList<ReportRow> balanceTableRows(const StatementChurch &church, const BalanceSections &s)
{
    // The column title names the grouping; both titles start with five spaces.
    const QString columnTitle = s.grouping == Grouping::ByAccount ? QStringLiteral("     CONTA")
                                                                  : QStringLiteral("     ENQUADRAMENTO CONTÁBIL");
    const QString currency = QStringLiteral("   R$");
    // The eight heading rows: the three church lines, a blank, the title, a blank, the RECEITAS
    // heading, and the column title with the currency in the valor column.
    QList<ReportRow> rows = {line(church.sinodo),     line(church.presbiterio), line(church.igreja), line(QString()),
                             line(s.title),           line(QString()),          line(QStringLiteral("RECEITAS")),
                             line(columnTitle, currency)};
    for (const SummedLine &l : s.receipts)
        rows.append(line(Indent10 + l.name, Indent10 + l.amount.toText()));
    rows.append(line(QString()));
    rows.append(line(QString(30, u' ') + QStringLiteral("TOTAL RECEITAS"), s.totalReceipts.toText()));
    // blanksBeforeExpenses blank rows separate the receipts total from DESPESAS; a value of zero
    // or less adds none.
    for (int i = 0; i < s.blanksBeforeExpenses; ++i)
        rows.append(line(QString()));
    rows.append(line(QStringLiteral("DESPESAS")));
    rows.append(line(columnTitle, currency));
    for (const SummedLine &l : s.expenses)
        rows.append(line(Indent10 + l.name, Indent10 + l.amount.toText()));
    rows.append(line(QString()));
    rows.append(line(QString(30, u' ') + QStringLiteral("TOTAL DESPESAS"), s.totalExpenses.toText()));
    rows.append(line(QString()));
    const QString indent25(25, u' ');
    // The three balances are printed as the sections give them; they are not derived from the
    // totals here.
    rows.append(line(indent25 + QStringLiteral("SALDO ANTERIOR"), s.saldoAnterior.toText()));
    rows.append(line(indent25 + QStringLiteral("RESULTADO"), s.resultado.toText()));
    rows.append(line(indent25 + QStringLiteral("SALDO ATUAL"), s.saldoAtual.toText()));
    rows.append(line(QString()));
    rows.append(line(QString()));
    // The date line prints the given date through displayDate, followed by two blank rows of room
    // for the signature.
    rows.append(line(displayDate(s.dateLine)));
    rows.append(line(QString()));
    rows.append(line(QString()));
    // A 32-underscore row is the signature line, printed above the treasurer's name and title.
    rows.append(line(QString(32, u'_')));
    rows.append(line(church.tesoureiro));
    rows.append(line(QStringLiteral("Tesoureiro")));
    return rows;
}
