#pragma once
// The one-page form of the presbytery statistics, every item placed on the page over the one row of
// TBRelEstatisticas.
#include "common/report/ReportLayout.h"

namespace reports {

report::ReportLayout AREstatistica();

} // namespace reports
