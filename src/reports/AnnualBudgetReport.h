#pragma once
// The annual budget report: the planned receipts and expenses of one year, by account or by
// accounting class, each section totalled, between the church heading and the treasurer's
// signature, as the rows of the budget's report table (DROrçamento).
#include "reports/StatementLines.h"

#include <optional>

class Connection;

// None when the year plans no receipt ("Não há relatório na lista. ."), whatever the grouping.
// Lines of the budget type "C" are receipts and "D" expenses, compared exactly as the budget window
// totals them; a line of another type is in neither section. A stored amount that is not an amount,
// or a total beyond the integer centavos, raises.
std::optional<QList<ReportRow>> annualBudgetRows(Connection &db, const StatementChurch &church, Grouping grouping,
                                                 const QString &ano);
