/*
 * Rewrites month numbers stored in the mes column as month names. `repairStatement` builds one
 * UPDATE per table with a CASE over the texts '1' to '12'. `monthNameParams` binds the twelve
 * names from NomeMes to its placeholders in the same order.
 */
#include "cashbook/MonthNameRepair.h"
#include "common/Calendar.h"
#include "db/Connection.h"

#include <QStringList>

namespace {
QString repairStatement(const QString &table)
{
    QStringList whens, numbers;
    for (int month = 1; month <= 12; ++month) {
        whens << QStringLiteral("WHEN '%1' THEN ?").arg(month);
        numbers << QStringLiteral("'%1'").arg(month);
    }
    return QStringLiteral("UPDATE %1 SET mes = CASE mes %2 END WHERE mes IN (%3)")
        .arg(table, whens.join(u' '), numbers.join(u','));
}

QVariantList monthNameParams()
{
    QVariantList names;
    for (int month = 1; month <= 12; ++month)
        names << NomeMes(month);
    return names;
}
}

int repairMonthNames(Connection &db)
{
    // Both tables change in one transaction, and any failure rolls both back before it is
    // rethrown.
    db.begin();
    try {
        int rewritten = db.execute(repairStatement(QStringLiteral("TBCaixa")), monthNameParams());
        rewritten += db.execute(repairStatement(QStringLiteral("TBDizimos")), monthNameParams());
        db.commit();
        return rewritten;
    } catch (...) {
        db.rollback();
        throw;
    }
}
