#pragma once
// The telephone and mobile boxes of the congregations and the people registers: the area code in
// parentheses, then the number, the focus handed on once the number is complete.
#include "common/MaskedBox.h"

inline const QString TelephoneMask = QStringLiteral("(__)____-____");
inline const QString MobileMask = QStringLiteral("(__)_____-____");

MaskSpec telephoneMaskSpec();
MaskSpec mobileMaskSpec();
