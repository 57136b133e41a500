#pragma once
// The cash reconciliation: where the book's total balance actually is (current accounts, financial
// investments, cash in hand, post-dated cheques) and what is left unexplained, which should be zero;
// and its printed sheet, the lines of TBRelConciliacao under the layout DRConciliacaoB.
#include "common/Money.h"
#include "common/report/ReportFillAndShow.h"
#include "common/report/ReportLayout.h"

#include <QDate>
#include <QList>
#include <QString>

class Connection;
struct ChurchHeading;

namespace cashbook {

namespace ReconciliationTexts {
inline const QString NotReconciled =
    QStringLiteral("Você deve realizar a conciliação primeiro, informando os valores.");
} // namespace ReconciliationTexts

struct ReconciliationFigures {
    Money total;       // the book's total balance
    Money bank;        // current accounts
    Money investments;
    Money cash;        // cash in hand
    Money cheques;     // post-dated cheques
    bool operator==(const ReconciliationFigures &) const = default;
};

// The total less everything found: zero when the book is reconciled.
Money reconciliationResult(const ReconciliationFigures &figures);

// What the sheet prints, as the panel's boxes show it.
struct ReconciliationSheet {
    QString monthName; // the month box
    QString year;      // the year box
    QDate day;         // the selected day
    QString total, bank, investments, cash, cheques, result;
};

// The state code of the church record's last row; empty without one.
QString churchState(Connection &db);

// The 27 printed lines: the church's heading, the title and position, the figures with the place and
// date, and the treasurer's signature.
QList<ReportRow> reconciliationRows(const ChurchHeading &church, const QString &uf, const ReconciliationSheet &sheet);

report::ReportLayout DRConciliacaoB();

} // namespace cashbook
