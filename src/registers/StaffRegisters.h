#pragma once
// The pastors', evangelists' and employees' registers as configurations of the people-register
// base: their tables, texts and list prints, and the accounts each person receives.
#include "registers/PersonListPrint.h"
#include "registers/PersonRegister.h"
#include "registers/StaffKind.h"

namespace registers {

const PersonRegister &staffRegister(StaffKind kind);

// A person of another staff register who bears the same name, letter for letter: the two would have
// accounts of the same names, told apart only by the congregation they are bound to.
struct Namesake {
    StaffKind kind;
    QString congregacao;
};
QList<Namesake> staffNamesakes(Connection &db, StaffKind kind, const QString &name);
const PersonListPrint &staffListPrint(StaffKind kind);
// DRPastores, DREvangelistas, DRFuncionarios.
report::ReportLayout staffListLayout(StaffKind kind);

} // namespace registers
