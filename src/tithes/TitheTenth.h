#pragma once
// The tenth of the tithes and ordinary offerings that the church owes the national council, and what
// the cash book shows as already sent to it. Shown, never stored.
#include "common/Money.h"

#include <QDate>
#include <QString>

class Connection;

namespace tithes {

// The council's account in the cash book, found by this name alone.
inline const QString CouncilAccount = QStringLiteral("DIZIMOS AO SUPREMO CONCÍLIO");

// A tenth of the base, half a centavo rounded up.
Money tenthOf(Money base);

// The tenth of the day, of the month (its name and year texts) and of the year: rows of kind "D" and
// "O" only, letter for letter.
struct TenthFigures {
    Money day, month, year;
};
TenthFigures tenthFigures(Connection &db, const QDate &day, const QString &monthName, const QString &year);

// The payment-voucher window's figures for a year: the tenth due, the cash-book rows of the year on
// the council's account (whatever their type), and the difference, negative when more was sent.
struct VoucherFigures {
    Money due, sent, toSend;
};
VoucherFigures voucherFigures(Connection &db, const QString &year);

} // namespace tithes
