#include "tithes/TitheTenth.h"

#include "cashbook/CashBookDates.h"
#include "db/Connection.h"

namespace tithes {

namespace {
constexpr qint64 TenPercent = 1000; // in hundredths of a percent

Money base(Connection &db, const QString &condition, const QVariantList &params)
{
    return Money::fromCentavos(
        db.scalar(QStringLiteral("SELECT COALESCE(SUM(CENTAVOS(valor)), 0) FROM TBDizimos "
                                 "WHERE ID COLLATE BINARY IN ('D', 'O') AND ") +
                      condition,
                  params)
            .toLongLong());
}
}

Money tenthOf(Money base)
{
    return base.percent(TenPercent);
}

TenthFigures tenthFigures(Connection &db, const QDate &day, const QString &monthName, const QString &year)
{
    TenthFigures f;
    f.year = tenthOf(base(db, QStringLiteral("ano = ?"), {year}));
    f.month = tenthOf(base(db, QStringLiteral("ano = ? AND mes = ?"), {year, monthName}));
    f.day = tenthOf(base(db, DayRangeCondition, dayRangeParams(day, day)));
    return f;
}

VoucherFigures voucherFigures(Connection &db, const QString &year)
{
    VoucherFigures f;
    f.due = tenthOf(base(db, QStringLiteral("ano = ?"), {year}));
    f.sent = Money::fromCentavos(db.scalar(QStringLiteral("SELECT COALESCE(SUM(CENTAVOS(valor)), 0) FROM TBCaixa "
                                                          "WHERE ano = ? AND conta COLLATE BINARY = ?"),
                                           {year, CouncilAccount})
                                     .toLongLong());
    f.toSend = f.due - f.sent;
    return f;
}

} // namespace tithes
