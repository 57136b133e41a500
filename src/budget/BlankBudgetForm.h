#pragma once
// The budget's report table TBRelOrcamento and its layout DROrçamento, and the lines of the blank
// form the council fills in by hand. The annual budget report prints its own lines through the same
// table and layout: `nomeconta` on the left, `NOMEVALOR` right-aligned in the amount column.
#include "common/report/ReportFillAndShow.h"
#include "common/report/ReportLayout.h"

#include <QList>
#include <QString>
#include <QStringList>

class Connection;
struct ChurchHeading;

namespace budget {

inline const QString BudgetReportTable = QStringLiteral("TBRelOrcamento");

// A line with a left part only (NOMEVALOR stays Null), and one with both parts.
ReportRow budgetReportLine(const QString &nomeconta);
ReportRow budgetReportLine(const QString &nomeconta, const QString &nomevalor);

// The chart's accounts of one type ("C" or "D"), every binding and category, by name, one per row.
QStringList accountsOfType(Connection &connection, const QString &tipo);

// The blank form: the church heading, the year's title, the credit accounts and the debit accounts
// each with a blank for the amount and a TOTAL line.
QList<ReportRow> blankBudgetFormRows(const ChurchHeading &church, const QString &ano, const QStringList &credits,
                                     const QStringList &debits);

// DROrçamento.
report::ReportLayout DROrcamento();

} // namespace budget
