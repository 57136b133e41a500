#pragma once
#include "common/report/PageModel.h"
#include "db/Row.h"

#include <QSize>

namespace report {

// Lays the rows out on pages: the report header on the first page only, the page header and page
// footer on every page, one detail band per row in the given order (a band that does not fit goes to
// the next page), the report footer after the last row. Always at least one page. The date printed
// is today's date of the platform's clock.
PageModel paginate(const ReportLayout &layout, const Rows &rows);

// The paper's width and height in twips, in the layout's orientation.
QSize pageSizeInTwips(const QPageSize &pageSize, QPageLayout::Orientation orientation);

} // namespace report
