#include "cashbook/CashBookDates.h"
#include "common/AppError.h"
#include "common/Calendar.h"

namespace {
int digitsAt(const QString &text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}
}

QVariantList dayRangeParams(const QDate &from, const QDate &to)
{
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

ListedDay listedDay(const QString &stored)
{
    if (stored.size() < 10 || stored[4] != u'-' || stored[7] != u'-')
        return {};
    const int year = digitsAt(stored, 0, 4), month = digitsAt(stored, 5, 2), day = digitsAt(stored, 8, 2);
    if (year < 0 || month < 0 || day < 0 || !QDate(year, month, day).isValid())
        return {};
    const QStringView y = QStringView(stored).mid(0, 4), m = QStringView(stored).mid(5, 2),
                     d = QStringView(stored).mid(8, 2);
    auto joined = [](QStringView a, QStringView b, QStringView c) {
        QString text;
        text.reserve(10);
        text.append(a).append(u'/').append(b).append(u'/').append(c);
        return text;
    };
    return {joined(d, m, y), joined(y, m, d)};
}
