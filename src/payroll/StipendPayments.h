#pragma once
// A pastor's monthly stipend as the stipend window records it: the checks of "Lançar" and
// "Alterar", the payment row (TBSustento) with the rows it posts into the books under its
// payment-link number, and the re-posting and the deletion of a payment by that number. Every write
// is one transaction: a failure leaves nothing of the attempt.
#include "db/Row.h"
#include "payroll/PayrollRows.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

class Connection;

namespace payroll {

namespace StipendMessages {
extern const QString NoPastor;
extern const QString NoOrigin;
extern const QString NothingToPay;
extern const QString NoCounter;
extern const QString Gone;
extern const QString Posted;
extern const QString Changed;
extern const QString Deleted;
extern const QString ConfirmDelete;
extern const QString NoPastorToList;
QString unknownPastor(const QString &pastor);
} // namespace StipendMessages

namespace StipendOrigin {
inline const QString Dinheiro = QStringLiteral("DINHEIRO");
inline const QString Banco = QStringLiteral("BANCO");
} // namespace StipendOrigin

// The stipend's accounts, classes and categories.
const PayrollScheme &stipendScheme();
// The stipend window's labels and tips of its amount boxes, and the boxes as its notices name them.
const AmountFormTexts &stipendFormTexts();
const BoxCaptions &stipendCaptions();

// What the window holds when "Lançar" or "Alterar" is pressed.
struct StipendForm {
    PaymentTexts texts;
    QDate data;
    QString origem; // StipendOrigin, or empty when neither option is chosen
    QString pastor; // the pastor box's text
};

enum class StipendFocus { None, Pastor, Box, Date };

struct StipendRefusal {
    QString message;
    StipendFocus focus = StipendFocus::None;
    Box box = Box::Congruas; // with StipendFocus::Box
};

// A payment ready to be written: the amounts read, the pastor as registered and the congregation
// the register gives him now.
struct StipendPayment {
    PaymentAmounts amounts;
    QDate data;
    QString origem;
    QString pastor;
    QString congregacao;
};

// The checks, before anything is written: every box an amount (the first that is not is named);
// something to pay; a pastor given and registered; cash or bank chosen; a day from the opening date
// on, refused as the cash book refuses it.
std::variant<StipendRefusal, StipendPayment> prepareStipend(Connection &db, const StipendForm &form);

// The number the next payment receives: the counter's, or the number after the highest a payment or
// its rows already carry when the counter lags behind them (a copy of the books restored over a newer
// counter), so that two payments never share a number. None when the counter has no row.
std::optional<qint64> nextStipendNumber(Connection &db);

// Records a new payment under that number and sets the counter past it; returns the number.
// Raises (nothing stays) when the counter has no row or a write fails.
qint64 postStipend(Connection &db, const StipendPayment &payment);
// Replaces the payment of that number and every row it posted by the payment given, under the same
// number. False (nothing written) when no payment has the number any more.
bool repostStipend(Connection &db, qint64 registro, const StipendPayment &payment);
// Deletes the payment of that number with every row it posted. False when it was already gone.
bool deleteStipend(Connection &db, qint64 registro);

// A stored payment as the window lists and loads it: the TBSustento columns by name, as stored.
using StoredStipend = Row;
// The TBSustento column of each box's amount, by Box.
const PerBox<QString> &stipendColumns();
// The names the pastor list offers, alphabetically: every registered pastor, and each name stored on
// payments that no registered pastor bears (he was deleted, or renamed without his entries), so that
// those payments can still be listed and deleted.
QStringList stipendPastorNames(Connection &db);

// The payments paid to the pastor (names compared as the register compares them), in stored
// order; with a year, those of that year only.
QList<StoredStipend> stipendsOf(Connection &db, const QString &pastor, const QString &ano = {});
// The payment of that number; none when it is gone.
std::optional<StoredStipend> stipendNumbered(Connection &db, qint64 registro);

// The congregation (Campo) of the registered pastor of that name (the last in stored order) with the
// register's spelling of the name; none when no pastor bears it.
struct RegisteredPastor {
    QString Pastor;
    QString Campo;
};
std::optional<RegisteredPastor> pastorNamed(Connection &db, const QString &pastor);

} // namespace payroll
