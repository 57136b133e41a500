#include "cashbook/TypedAmount.h"
#include "common/MoneyBox.h"

std::optional<Money> typedAmount(const QString &text, ZeroAmount zero)
{
    // The money type would round a third decimal away; a typed amount is taken only as written.
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0 && text.size() - comma - 1 > 2)
        return std::nullopt;
    const std::optional<Money> amount = boxAmount(text);
    if (!amount || amount->isNegative() || !withinLargest(*amount))
        return std::nullopt;
    if (amount->isZero() && zero == ZeroAmount::Refused)
        return std::nullopt;
    return amount;
}
