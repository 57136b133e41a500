#pragma once
// The pastors', evangelists' and employees' registers as configurations of the people-register
// base: their tables, texts and list prints, and the accounts each person receives.
#include "registers/PersonListPrint.h"
#include "registers/PersonRegister.h"
#include "registers/StaffKind.h"

namespace registers {

const PersonRegister &staffRegister(StaffKind kind);
const PersonListPrint &staffListPrint(StaffKind kind);
// DRPastores, DREvangelistas, DRFuncionarios.
report::ReportLayout staffListLayout(StaffKind kind);

} // namespace registers
