#pragma once
// The sums of a table's rows by names, as GROUP BY / ORDER BY under the names collation would give
// them, without calling the collation per row: rows are grouped by the exact texts, and the groups
// whose every name the collation holds equal are merged (a missing name never with a written one),
// under the names as the table first stores them. A stored amount that is not an amount raises.
#include "common/Money.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Connection;

struct CollatedSum {
    QStringList names; // one per name column; a missing name reads empty
    QList<bool> missing;
    Money amount;
    QList<QByteArray> keys; // equal exactly when the collation holds every name equal and the same are missing
};

// The groups of `table`'s rows meeting `condition`, by `nameColumns`, in the order of their first row.
QList<CollatedSum> collatedSums(Connection &db, const QString &table, const QStringList &nameColumns,
                                const QString &condition, const QVariantList &params);

// The groups merged on their name in `column` alone, as collatedSums would group that column: in the
// order of their first row (`sums` in that order, as collatedSums gives them), under its name.
QList<CollatedSum> mergedOn(const QList<CollatedSum> &sums, qsizetype column);

// In ascending order of the names under the collation, column by column, missing names first.
void sortByNames(QList<CollatedSum> &sums);
