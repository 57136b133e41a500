#pragma once
// The layouts of the tithes report and of the tither's fidelity certificate.
#include "common/report/ReportLayout.h"

namespace reports {

// The tithes and offerings report, bound to every row of TBRelDizimos.
report::ReportLayout DRDizimos();

// The certificate: one page whose header places every item of the first row of TBCertificado.
report::ReportLayout ARCertificado();

} // namespace reports
