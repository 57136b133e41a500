#pragma once
// The reading of Money::parse over ASCII text, for the database's amount function, which reads every
// stored amount a sum counts without widening it to a QString first.
#include "common/Money.h"

#include <QLatin1String>

std::optional<Money> parseAsciiAmount(QLatin1String text);
