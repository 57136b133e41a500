#pragma once
// The layouts of the financial statements and where they read their rows.
#include "common/report/ReportLayout.h"

#include <QString>

namespace reports {

// The balance sheet and the monthly trial balance, bound to every row of TBRelBalancetes.
report::ReportLayout DRBalancetes();

// The monthly cash-book report; its heading lines come from the first row of TBRelCaixa.
report::ReportLayout ARCaixa();
// The query that feeds ARCaixa: the table in the order appended, a day written day first.
QString ARCaixaQuery();

} // namespace reports
