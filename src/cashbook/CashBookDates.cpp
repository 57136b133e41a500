/*
 * Binds day ranges as half-open ISO bounds and reads stored date texts as days.
 */
#include "cashbook/CashBookDates.h"
#include "common/AppError.h"
#include "common/Calendar.h"

QVariantList dayRangeParams(const QDate &from, const QDate &to)
{
    // The day after `to` as the upper bound keeps any stored time on the last day inside.
    return {isoDate(from), isoDate(to.addDays(1))};
}

std::optional<QDate> storedDay(const QString &stored)
{
    if (stored.isEmpty())
        return std::nullopt;
    const QDate day = fromIsoDate(stored);
    if (!day.isValid())
        throw AppError(ErrorNumber::InvalidAmount, QStringLiteral("Data inválida: \"%1\"").arg(stored));
    return day;
}
