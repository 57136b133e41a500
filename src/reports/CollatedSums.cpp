#include "reports/CollatedSums.h"

#include "cashbook/PeriodBalances.h"
#include "db/Collation.h"
#include "db/Connection.h"

#include <algorithm>
#include <map>

namespace {
// Equal exactly when the collation holds every name equal and the same names are missing.
QList<QByteArray> collationKeys(const CollatedSum &sum)
{
    QList<QByteArray> keys;
    for (qsizetype i = 0; i < sum.names.size(); ++i)
        keys << (sum.missing[i] ? QByteArray() : QByteArray(1, '\1') + nameSortKey(sum.names[i]));
    return keys;
}
}

QList<CollatedSum> collatedSums(Connection &db, const QString &table, const QStringList &nameColumns,
                                const QString &condition, const QVariantList &params)
{
    QStringList selected, exact;
    for (qsizetype i = 0; i < nameColumns.size(); ++i) {
        selected << QStringLiteral("%1 AS name%2, %1 IS NULL AS missing%2").arg(nameColumns[i]).arg(i);
        exact << nameColumns[i] + QStringLiteral(" COLLATE BINARY");
    }
    const Rows groups = db.query(QStringLiteral("SELECT %1, MIN(Codigo) AS first, SUM(CENTAVOS(valor)) AS centavos "
                                                "FROM %2 WHERE %3 GROUP BY %4 ORDER BY first")
                                     .arg(selected.join(QStringLiteral(", ")), table, condition,
                                          exact.join(QStringLiteral(", "))),
                                 params);
    QList<CollatedSum> merged;
    std::map<QList<QByteArray>, qsizetype> byKeys;
    for (const Row &g : groups) {
        CollatedSum sum{{}, {}, Money::fromCentavos(g.integer(QStringLiteral("centavos")))};
        for (qsizetype i = 0; i < nameColumns.size(); ++i) {
            sum.names << g[QStringLiteral("name%1").arg(i)];
            sum.missing << (g.integer(QStringLiteral("missing%1").arg(i)) != 0);
        }
        const auto [at, isNew] = byKeys.try_emplace(collationKeys(sum), merged.size());
        if (isNew)
            merged.append(sum);
        else
            merged[at->second].amount = balanceAfter(merged[at->second].amount, sum.amount, {});
    }
    return merged;
}

void sortByNames(QList<CollatedSum> &sums)
{
    QList<std::pair<QList<QByteArray>, CollatedSum>> keyed;
    keyed.reserve(sums.size());
    for (const CollatedSum &s : sums)
        keyed.append({collationKeys(s), s});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    sums.clear();
    for (const auto &k : keyed)
        sums.append(k.second);
}
