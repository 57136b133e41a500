/*
 * Builds the rows and layout of the budget report in TBRelOrcamento. Each row carries a left text
 * `nomeconta` and an optional right text `NOMEVALOR`. blankBudgetFormRows writes six heading rows
 * and then one section each for credit and debit accounts, with a blank in place of every amount.
 * The names usually come from accountsOfType.
 */
#include "budget/BlankBudgetForm.h"

#include "common/report/ChurchHeading.h"
#include "common/report/StandardFrame.h"
#include "db/Connection.h"

namespace budget {

namespace {

// Twenty spaces, which push account names and TOTAL to the right of the section titles.
const QString AccountIndent(20, u' ');
const QString Blank = QStringLiteral("     ______________");

// Adds accounts.size() + 5 rows: the title, the column header, one row per account, an empty row,
// TOTAL and another empty row.
void appendSection(QList<ReportRow> &rows, const QString &title, const QStringList &accounts)
{
    rows << budgetReportLine(title)
         << budgetReportLine(QStringLiteral("          C  O  N  T  A"), QStringLiteral("   VALOR R$"));
    for (const QString &conta : accounts)
        rows << budgetReportLine(AccountIndent + conta, Blank);
    rows << budgetReportLine(QString()) << budgetReportLine(AccountIndent + QStringLiteral("TOTAL"), Blank)
         << budgetReportLine(QString());
}

} // namespace

ReportRow budgetReportLine(const QString &nomeconta)
{
    return {{QStringLiteral("nomeconta"), nomeconta}};
}

ReportRow budgetReportLine(const QString &nomeconta, const QString &nomevalor)
{
    return {{QStringLiteral("nomeconta"), nomeconta}, {QStringLiteral("NOMEVALOR"), nomevalor}};
}

QStringList accountsOfType(Connection &connection, const QString &tipo)
{
    QStringList names;
    for (const Row &row : connection.query(
             QStringLiteral("SELECT conta FROM TBContas WHERE tipo = ? ORDER BY tipo, conta, Codigo"), {tipo}))
        names << row[QStringLiteral("conta")];
    return names;
}

QList<ReportRow> blankBudgetFormRows(const ChurchHeading &church, const QString &ano, const QStringList &credits,
                                     const QStringList &debits)
{
    QList<ReportRow> rows = {
        budgetReportLine(church.sinodo),
        budgetReportLine(church.presbiterio),
        budgetReportLine(church.igreja),
        budgetReportLine(QString()),
        budgetReportLine(QStringLiteral("ORÇAMENTO ANUAL ") + ano),
        budgetReportLine(QString()),
    };
    // Reserves exactly what the two sections add. With 3 credit and 2 debit accounts that is 6 + 3
    // + 2 + 10 = 21 rows.
    rows.reserve(rows.size() + credits.size() + debits.size() + 10);
    appendSection(rows, QStringLiteral("CONTAS DE RECEITA"), credits);
    appendSection(rows, QStringLiteral("CONTAS DE DESPESA"), debits);
    return rows;
}

report::ReportLayout DROrcamento()
{
    using report::Align;
    // The value column starts at 7605 and the name column ends at 0 + 7455, so 150 units separate
    // the two columns.
    return report::boundLineLayout(QStringLiteral("Orçamento"), 300,
                                   {{QStringLiteral("nomeconta"), 0, 7455},
                                    {QStringLiteral("NOMEVALOR"), 7605, 1575, Align::Right}},
                                   report::Font(QStringLiteral("Tahoma"), 9));
}

} // namespace budget
