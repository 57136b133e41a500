#pragma once
// The default chart that every congregation receives: 8 accounting classes and 37 accounts, bound
// to the congregation by name, most of them named after it ("DIZIMOS " followed by the name).
#include "accounts/AccountRecords.h"

#include <QList>
#include <QString>

// The rows of the chart of a congregation, in the order they are written. The name is used as it
// is, neither trimmed nor tested.
QList<accounts::SubContaRow> defaultChartClasses(const QString &congregation);
QList<accounts::ContaRow> defaultChartAccounts(const QString &congregation);

// Appends to TBSubContas and TBContas the rows of the congregation's chart that it does not hold
// yet (a class or account of the same name bound to it), so that writing the chart again after
// the congregation was deleted or renamed does not double it. Runs inside the caller's transaction
// on the global connection; failures are raised.
void cadastrocontascongregacoes(const QString &congregation);
