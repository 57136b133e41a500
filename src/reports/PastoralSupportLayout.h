#pragma once
// The layout of the pastoral support statement, bound to every row of TBRelSustento.
#include "common/report/ReportLayout.h"

namespace reports {

report::ReportLayout DRSustento();

} // namespace reports
