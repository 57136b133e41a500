#pragma once
// The budget execution report: what a year actually received and spent, by account or by
// accounting class, with a TOTAL for each side, between the church heading and the treasurer's
// signature, as the rows of TBRelExecucao (DRExecução). It reads no budget.
#include "common/report/ReportLayout.h"
#include "reports/StatementLines.h"

class Connection;

inline const QString BudgetExecutionTable = QStringLiteral("TBRelExecucao");

// The receipts are the year's "C" entries of the cash book by name, then its tithes by name: the two
// are not merged, so an account (or class) with both prints twice, each line with its own source's
// sum. The expenses are the "D" entries by name; transfers are in neither. A stored amount that is
// not an amount, or a total beyond the integer centavos, raises.
struct BudgetExecution {
    QList<SummedLine> receipts, expenses;
    Money totalReceipts, totalExpenses;
};
BudgetExecution budgetExecution(Connection &db, Grouping grouping, const QString &ano);

QList<ReportRow> budgetExecutionRows(const StatementChurch &church, Grouping grouping, const QString &ano,
                                     const BudgetExecution &execution);

// DRExecução.
report::ReportLayout DRExecucao();
