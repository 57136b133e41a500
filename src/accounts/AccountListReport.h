#pragma once
// The printed account list: the lines of TBRelContas and the layout DRContas that prints them.
#include "common/report/ReportFillAndShow.h"
#include "common/report/ReportLayout.h"

#include <QList>
#include <QString>

struct ChurchHeading;

namespace accounts {

// One account as the accounts list shows it.
struct AccountListLine {
    QString conta;
    QString subconta;
    QString tipo;
};

// The nine heading lines under the church's heading, then one line per account in the given order.
QList<ReportRow> accountListRows(const ChurchHeading &heading, const QList<AccountListLine> &lines);

report::ReportLayout DRContas();

} // namespace accounts
