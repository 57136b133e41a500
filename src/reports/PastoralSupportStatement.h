#pragma once
// The pastoral support statement: one pastor's stipend payments of one month summed column by
// column into the 41 lines of the statement. In integer centavos; an amount that cannot be read (an
// empty one included) raises, as does a sum beyond the integer range.
#include "common/Money.h"
#include "common/report/ReportFillAndShow.h"

#include <QHash>
#include <QString>
#include <QStringList>

class Connection;
struct ChurchHeading;

// The 19 amount columns of TBSustento that the statement sums, in the order they are summed.
const QStringList &supportAmountColumns();

// What LoadSustentoPastoral found: the payments counted and the sum of each amount column.
struct SustentoPastoral {
    qsizetype payments = 0;
    QHash<QString, Money> sums;

    Money operator[](const QString &column) const { return sums.value(column); }
};

// The payments whose mes, ano and Pastor are the given texts (mes the month number, "1" to "12").
SustentoPastoral LoadSustentoPastoral(Connection &db, const QString &pastor, const QString &ano, const QString &mes);

// What the title and the pastor line print: the pastor, the month box's text and the year box's text.
struct SupportTitle {
    QString pastor, mesNome, ano;
};

// The 41 lines of TBRelSustento: Nome and, on the amount lines and the column titles, valor.
QList<ReportRow> supportStatementRows(const ChurchHeading &church, const SupportTitle &title,
                                      const SustentoPastoral &sums);
