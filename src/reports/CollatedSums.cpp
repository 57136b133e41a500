/*
 * Groups a table's rows in SQL by the exact texts of the name columns, then merges in C++ the
 * groups whose collation keys match, so each distinct name gets its sort key only once. The first
 * group met for a set of keys keeps its names, and later ones only add their amount to it.
 * mergedOn repeats that merge on one column of the result, and sortByNames orders the sums by the
 * same keys.
 */
#include "reports/CollatedSums.h"

#include "cashbook/PeriodBalances.h"
#include "db/Collation.h"
#include "db/Connection.h"
#include "reports/ReportAmount.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace {
// A report's groups repeat few names (a tither on several accounts), so each name's key is made once.
class SortKeys {
public:
    // A missing name gets an empty key, and a written one gets a leading byte 1. A written name
    // therefore never equals a missing one, even when its sort key is empty, and always sorts
    // after it.
    QByteArray of(const QString &name, bool missing)
    {
        if (missing)
            return {};
        auto at = keys_.find(name);
        if (at == keys_.end())
            at = keys_.insert(name, QByteArray(1, '\1') + nameSortKey(name));
        return *at;
    }

private:
    QHash<QString, QByteArray> keys_;
};
}

QList<CollatedSum> collatedSums(Connection &db, const QString &table, const QStringList &nameColumns,
                                const QString &condition, const QVariantList &params)
{
    QStringList selected, exact;
    for (qsizetype i = 0; i < nameColumns.size(); ++i) {
        // For each column i the row holds the name and then the missing flag, followed by first
        // and centavos. With two name columns, centavos sits at index 5, the 2n+1 used below.
        selected << QStringLiteral("%1 AS name%2, %1 IS NULL AS missing%2").arg(nameColumns[i]).arg(i);
        // BINARY grouping keeps texts that differ in any way apart in SQL; the merge below joins
        // those the collation holds equal.
        exact << nameColumns[i] + QStringLiteral(" COLLATE BINARY");
    }
    const Rows groups = db.query(QStringLiteral("SELECT %1, MIN(Codigo) AS first, SUM(%5) AS centavos "
                                                "FROM %2 WHERE %3 GROUP BY %4 ORDER BY first")
                                     .arg(selected.join(QStringLiteral(", ")), table, condition,
                                          exact.join(QStringLiteral(", ")), ReportCentavos),
                                 params);
    QList<CollatedSum> merged;
    std::map<QList<QByteArray>, qsizetype> byKeys;
    SortKeys sortKeys;
    const qsizetype centavos = nameColumns.size() * 2 + 1;
    for (const Row &g : groups) {
        const QList<QVariant> &values = g.values();
        CollatedSum sum{{}, {}, Money::fromCentavos(values[centavos].toLongLong()), {}};
        for (qsizetype i = 0; i < nameColumns.size(); ++i) {
            sum.names << storedText(values[2 * i]);
            sum.missing << (values[2 * i + 1].toLongLong() != 0);
            sum.keys << sortKeys.of(sum.names[i], sum.missing[i]);
        }
        // try_emplace finds the first group with these keys. A new key set appends the group; a
        // known one only adds its amount to that first group.
        const auto [at, isNew] = byKeys.try_emplace(sum.keys, merged.size());
        if (isNew)
            merged.append(sum);
        else
            merged[at->second].amount = balanceAfter(merged[at->second].amount, sum.amount, {});
    }
    return merged;
}

QList<CollatedSum> mergedOn(const QList<CollatedSum> &sums, qsizetype column)
{
    QList<CollatedSum> merged;
    std::map<QByteArray, qsizetype> byKey;
    for (const CollatedSum &s : sums) {
        const auto [at, isNew] = byKey.try_emplace(s.keys[column], merged.size());
        if (isNew)
            merged.append({{s.names[column]}, {s.missing[column]}, s.amount, {s.keys[column]}});
        else
            merged[at->second].amount = balanceAfter(merged[at->second].amount, s.amount, {});
    }
    return merged;
}

void sortByNames(QList<CollatedSum> &sums)
{
    // The sort is stable, so groups with equal keys keep their first-row order. QList compares the
    // keys column by column.
    std::stable_sort(sums.begin(), sums.end(), [](const CollatedSum &a, const CollatedSum &b) { return a.keys < b.keys; });
}
