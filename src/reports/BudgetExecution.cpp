/*
 * Sums what a year actually received and spent, by account or by class, and lays it out as the
 * budget execution report. budgetExecution gathers the receipt and expense lines through grouped
 * and totals each side. budgetExecutionRows writes the heading, the two sections under the
 * grouping's titles, and the signature lines. DRExecucao provides the layout whose Nome and
 * executado columns these rows fill.
 */
#include "reports/BudgetExecution.h"

#include "accounts/AccountRecords.h"
#include "common/report/StandardFrame.h"

namespace {

RowSelection yearAndType(const QString &ano, const QString &tipo)
{
    return {QStringLiteral("ano = ? AND tipo = ?"), {ano, tipo}};
}

// Rows fill only Nome, or Nome and executado; nothing here writes the layout's saldo column.
ReportRow line(const QString &nome)
{
    return {{QStringLiteral("Nome"), nome}};
}

ReportRow line(const QString &nome, const QString &executado)
{
    return {{QStringLiteral("Nome"), nome}, {QStringLiteral("executado"), executado}};
}

struct SectionTitles {
    QString receipts, expenses, column;
};

// Any grouping other than ByAccount takes the class titles.
SectionTitles titlesOf(Grouping grouping)
{
    if (grouping == Grouping::ByAccount)
        return {QStringLiteral("CONTA DE RECEITA"), QStringLiteral("CONTA DE DESPESA"),
                QStringLiteral("          C  O  N  T  A")};
    return {QStringLiteral("ENQUADRAMENTO DE RECEITA"), QStringLiteral("ENQUADRAMENTO DE DESPESA"),
            QStringLiteral("          ENQUADRAMENTO")};
}

void appendSection(QList<ReportRow> &rows, const QString &title, const QString &columnTitle,
                   const QList<SummedLine> &lines, const Money &total)
{
    rows << line(title) << line(columnTitle, QStringLiteral("   VALOR R$"));
    const QString indent(20, u' ');
    for (const SummedLine &l : lines)
        rows << line(indent + l.name, l.amount.toText());
    rows << line(QString()) << line(QString(15, u' ') + QStringLiteral("TOTAL"), total.toText());
}

} // namespace

BudgetExecution budgetExecution(Connection &db, Grouping grouping, const QString &ano)
{
    BudgetExecution e;
    // Cash-book "C" entries come first; the year's tithes, which have no type filter, are appended
    // after them as separate lines.
    e.receipts = grouped(db, QStringLiteral("TBCaixa"), QString(), grouping,
                         yearAndType(ano, accounts::TipoDC::Credito));
    e.receipts += grouped(db, QStringLiteral("TBDizimos"), QString(), grouping,
                          {QStringLiteral("ano = ?"), {ano}});
    e.expenses = grouped(db, QStringLiteral("TBCaixa"), QString(), grouping,
                         yearAndType(ano, accounts::TipoDC::Debito));
    // Each total runs over the whole list, so the receipts total includes both sources.
    e.totalReceipts = totalOf(e.receipts);
    e.totalExpenses = totalOf(e.expenses);
    return e;
}

QList<ReportRow> budgetExecutionRows(const StatementChurch &church, Grouping grouping, const QString &ano,
                                     const BudgetExecution &e)
{
    const SectionTitles titles = titlesOf(grouping);
    // Seven heading rows: the church lines, a blank, the title with the year, the grouping and a
    // blank.
    QList<ReportRow> rows = {line(church.sinodo), line(church.presbiterio), line(church.igreja), line(QString()),
                             line(QStringLiteral("EXECUÇÃO ORÇAMENTÁRIA ") + ano),
                             line(grouping == Grouping::ByAccount ? QStringLiteral("POR CONTA")
                                                                  : QStringLiteral("POR ENQUADRAMENTO CONTÁBIL")),
                             line(QString())};
    rows.reserve(rows.size() + e.receipts.size() + e.expenses.size() + 20);
    appendSection(rows, titles.receipts, titles.column, e.receipts, e.totalReceipts);
    rows << line(QString());
    appendSection(rows, titles.expenses, titles.column, e.expenses, e.totalExpenses);
    // Three blanks, a rule of 32 underscores to sign on, then the treasurer's name and title.
    rows << line(QString()) << line(QString()) << line(QString()) << line(QString(32, u'_'))
         << line(church.tesoureiro) << line(QStringLiteral("Tesoureiro"));
    return rows;
}

report::ReportLayout DRExecucao()
{
    using report::Align;
    // Unlike the tithe sheet, this layout sets its own font, Tahoma at size 9.
    return report::boundLineLayout(QStringLiteral("Execução Orçamentária"), 300,
                                   {{QStringLiteral("Nome"), 0, 5730},
                                    {QStringLiteral("executado"), 5970, 2040, Align::Right},
                                    {QStringLiteral("saldo"), 8055, 1950, Align::Right}},
                                   report::Font(QStringLiteral("Tahoma"), 9));
}
