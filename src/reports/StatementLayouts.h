#pragma once
// The layouts of the financial statements and where they read their rows.
#include "common/report/ReportLayout.h"

#include <QString>

namespace reports {

// The balance sheet and the monthly trial balance, bound to every row of TBRelBalancetes.
report::ReportLayout DRBalancetes();

// The monthly cash-book report; its heading lines come from the first row of TBRelCaixa.
report::ReportLayout ARCaixa();
// The rows that end the cash-book report, printed on one page: the place and date, two blank lines,
// the signature line, the treasurer's name and "Tesoureiro".
inline constexpr int ARCaixaClosingRows = 6;
// The query that feeds ARCaixa: the table in the order appended, a day written day first.
QString ARCaixaQuery();

} // namespace reports
