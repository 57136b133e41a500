/*
 * Turns one year's budget lines into the rows of the annual budget report. annualBudgetRows reads
 * the year, splits the lines by type into receipts and expenses, and shapes each side. byAccount
 * keeps one row per budget line; byClass merges lines into one row per class. appendSection then
 * writes each side's titles, indented lines and total, between the church heading and the
 * treasurer's signature.
 */
#include "reports/AnnualBudgetReport.h"

#include "accounts/AccountRecords.h"
#include "budget/BlankBudgetForm.h"
#include "budget/BudgetRecords.h"
#include "cashbook/PeriodBalances.h"
#include "db/Collation.h"

#include <algorithm>

namespace {

using budget::budgetReportLine;
using budget::OrcamentoRow;

// Twenty spaces indent each item; fifteen indent TOTAL and the signature lines.
const QString ItemIndent(20, u' ');
const QString SignatureIndent(15, u' ');
const QString AmountTitle = QStringLiteral("   VALOR R$");

// Keeps the lines whose type equals `tipo` exactly, in budget order.
QList<OrcamentoRow> ofType(const QList<OrcamentoRow> &budget, const QString &tipo)
{
    QList<OrcamentoRow> lines;
    for (const OrcamentoRow &line : budget)
        if (line.tipo == tipo)
            lines.append(line);
    return lines;
}

// One line per account, in the budget's account order.
QList<SummedLine> byAccount(const QList<OrcamentoRow> &lines)
{
    // Lines on the same account are not merged, so two budget lines on one account print as two
    // rows.
    QList<SummedLine> out;
    out.reserve(lines.size());
    for (const OrcamentoRow &line : lines)
        out.append({line.conta, Money::fromText(line.valor)});
    return out;
}

// One line per accounting class in class order, under the class name as its first line writes it.
QList<SummedLine> byClass(QList<OrcamentoRow> lines)
{
    // The stable sort keeps budget order inside a class and brings lines of equal class name
    // together for the merge below.
    std::stable_sort(lines.begin(), lines.end(), [](const OrcamentoRow &a, const OrcamentoRow &b) {
        return compareNames(a.subconta, b.subconta) < 0;
    });
    QList<SummedLine> out;
    for (const OrcamentoRow &line : lines) {
        const Money amount = Money::fromText(line.valor);
        // A line whose class matches the previous row's adds its amount as a receipt with no
        // expense; the row keeps the first line's spelling. For example, two lines of 100,00 and
        // 50,00 in one class give a single row of 150,00.
        if (!out.isEmpty() && sameName(out.last().name, line.subconta))
            out.last().amount = balanceAfter(out.last().amount, amount, {});
        else
            out.append({line.subconta, amount});
    }
    return out;
}

void appendSection(QList<ReportRow> &rows, const QString &title, const QString &columnTitle,
                   const QList<SummedLine> &lines)
{
    rows << budgetReportLine(title) << budgetReportLine(columnTitle, AmountTitle);
    for (const SummedLine &l : lines)
        rows << budgetReportLine(ItemIndent + l.name, l.amount.toText());
    // A blank row, then TOTAL with the sum of the section's rows.
    rows << budgetReportLine(QString())
         << budgetReportLine(SignatureIndent + QStringLiteral("TOTAL"), totalOf(lines).toText());
}

} // namespace

std::optional<QList<ReportRow>> annualBudgetRows(Connection &db, const StatementChurch &church, Grouping grouping,
                                                 const QString &ano)
{
    const QList<OrcamentoRow> budget = budget::budgetOfYear(db, ano);
    const QList<OrcamentoRow> receipts = ofType(budget, accounts::TipoDC::Credito);
    // A year with no receipt line gives no report, even when it plans expenses.
    if (receipts.isEmpty())
        return std::nullopt;
    const QList<OrcamentoRow> expenses = ofType(budget, accounts::TipoDC::Debito);

    QList<ReportRow> rows = {budgetReportLine(church.sinodo),
                             budgetReportLine(church.presbiterio),
                             budgetReportLine(church.igreja),
                             budgetReportLine(QString()),
                             budgetReportLine(QStringLiteral("ORÇAMENTO ANUAL ") + ano),
                             budgetReportLine(QString())};
    rows.reserve(rows.size() + receipts.size() + expenses.size() + 16);
    const QString accountTitle = QStringLiteral("          C  O  N  T  A");
    if (grouping == Grouping::ByAccount) {
        appendSection(rows, QStringLiteral("CONTAS DE RECEITA"), accountTitle, byAccount(receipts));
        rows << budgetReportLine(QString());
        appendSection(rows, QStringLiteral("CONTAS DE DESPESA"), accountTitle, byAccount(expenses));
    } else {
        const QString classTitle = QStringLiteral("E N Q U A D R A M E N T O");
        appendSection(rows, QStringLiteral("ENQUADRAMENTOS DE RECEITA"), classTitle, byClass(receipts));
        rows << budgetReportLine(QString());
        // The expense class title is shifted ten more spaces than the receipt one.
        appendSection(rows, QStringLiteral("ENQUADRAMENTOS DE DESPESA"), QString(10, u' ') + classTitle,
                      byClass(expenses));
    }
    // Two blank rows come before the treasurer's name and title.
    rows << budgetReportLine(QString()) << budgetReportLine(QString())
         << budgetReportLine(SignatureIndent + church.tesoureiro)
         << budgetReportLine(SignatureIndent + QStringLiteral("Tesoureiro"));
    return rows;
}
