#pragma once
// The layouts of the financial statements and where they read their rows.
#include "common/report/ReportLayout.h"

#include <QString>

namespace reports {

// The balance sheet and the monthly trial balance, bound to every row of TBRelBalancetes.
report::ReportLayout DRBalancetes();

// The monthly cash-book report; its heading lines come from the first row of TBRelCaixa.
report::ReportLayout ARCaixa();
// The rows that end the cash-book report, printed on one page so that the signature stands under the
// figures it signs: the three balances, three blank lines, the analytic title and its four lines, a
// blank line, the place and date, three blank lines, the treasurer's name and "Tesoureiro".
inline constexpr int ARCaixaClosingRows = 18;
// The query that feeds ARCaixa: the table in the order appended, a day written day first.
QString ARCaixaQuery();

} // namespace reports
