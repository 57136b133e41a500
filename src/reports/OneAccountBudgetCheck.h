#pragma once
// The budget check of one account in one year, shown on screen: the amount planned, the amount
// executed (every cash-book entry of the account, whatever its type, and every tithe row posted on
// it), what remains, and the executed amount month by month.
#include "common/Money.h"

#include <QList>
#include <QString>

class Connection;

// One month of one source: the cash-book rows of the month first, then the tithe rows.
struct ExecutedMonth {
    QString ano, mes, conta;
    Money executado;
    QString sortLetter; // "A" for "JANEIRO" to "L" for "DEZEMBRO"; empty for any other month text
};

struct AccountBudgetCheck {
    Money planned;  // the year's budget line of the account (the last stored), zero without one
    Money executed;
    Money remaining; // planned - executed
    QList<ExecutedMonth> months; // in calendar order, a text that is no month name first
    bool overBudget() const { return remaining.isNegative(); }
};

// Year and account compare as the names collation does. A stored amount that is not an amount, or
// a sum beyond the integer centavos, raises.
AccountBudgetCheck accountBudgetCheck(Connection &db, const QString &ano, const QString &conta);

// The warning of an account executed beyond its budget, four lines separated by CR LF.
QString overBudgetWarning(const QString &conta, const AccountBudgetCheck &check);
