#pragma once
// Amounts typed into the cash book's boxes, read before anything is written.
#include "common/Money.h"

#include <QString>
#include <optional>

enum class ZeroAmount { Refused, Accepted };

// The amount a box holds, read as the money box reads it ("12" is 12,00; thousands dots optional).
// None for a text that is no amount, a negative, more than two decimals, more than the largest
// amount, or zero where zero is refused ("0,00" is the box's empty value).
std::optional<Money> typedAmount(const QString &text, ZeroAmount zero);
