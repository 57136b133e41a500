#pragma once
// How every report reads a stored amount in its SQL: in centavos through the registered amount
// function, a missing one (NULL: a row of an older version or of another program) refused as a text
// that is not an amount is, so that no report leaves an amount out or prints it as 0,00.
#include <QString>

inline const QString ReportCentavos = QStringLiteral("CENTAVOS(COALESCE(valor, 'NULL'))");
