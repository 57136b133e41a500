/*
 * Computes the council's tenth by summing the stored tithe amounts, in centavos, of a chosen set
 * of rows and taking a tenth of that sum. tenthFigures runs three such sums over the same kinds:
 * one for a year, one for a month and one for a day. voucherFigures sets the year's tenth against
 * what the cash book records on the council's account.
 */
#include "tithes/TitheTenth.h"

#include "cashbook/CashBookDates.h"
#include "db/Connection.h"

namespace tithes {

namespace {
constexpr qint64 TenPercent = 1000; // in hundredths of a percent

const QString TitheKinds = QStringLiteral("ID COLLATE BINARY IN ('D', 'O')");
// The same kinds kept out of the index choice, so that a month is read through the month's index
// and not through every row of the year's kinds.
const QString TitheKindsRead = QStringLiteral("+") + TitheKinds;

// The SQL does the summing, with the row filter built from kinds and condition; params binds only
// the condition's placeholders. When no row matches, COALESCE gives 0, so the tenth is 0,00.
Money base(Connection &db, const QString &kinds, const QString &condition, const QVariantList &params)
{
    return Money::fromCentavos(db.scalar(QStringLiteral("SELECT COALESCE(SUM(CENTAVOS(valor)), 0) FROM TBDizimos "
                                                        "WHERE %1 AND %2")
                                             .arg(kinds, condition),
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
    f.year = tenthOf(base(db, TitheKinds, QStringLiteral("ano = ?"), {year}));
    f.month = tenthOf(base(db, TitheKindsRead, QStringLiteral("ano = ? AND mes = ?"), {year, monthName}));
    f.day = tenthOf(base(db, TitheKindsRead, DayRangeCondition, dayRangeParams(day, day)));
    return f;
}

VoucherFigures voucherFigures(Connection &db, const QString &year)
{
    VoucherFigures f;
    f.due = tenthOf(base(db, TitheKinds, QStringLiteral("ano = ?"), {year}));
    f.sent = Money::fromCentavos(db.scalar(QStringLiteral("SELECT COALESCE(SUM(CENTAVOS(valor)), 0) FROM TBCaixa "
                                                          "WHERE ano = ? AND conta COLLATE BINARY = ?"),
                                           {year, CouncilAccount})
                                     .toLongLong());
    // For example, 150,00 due with 200,00 already sent gives -50,00.
    f.toSend = f.due - f.sent;
    return f;
}

} // namespace tithes
