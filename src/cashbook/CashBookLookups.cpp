/*
 * Fills the cash book's account, year and month boxes. Each function runs one SELECT through the
 * connection, and the helper `column` gathers the named field of every returned row into a list,
 * in the query's order. The account query appends the shared offered-account condition, so the
 * posting boxes never list tithe or pastoral-support accounts.
 */
#include "cashbook/CashBookLookups.h"
#include "db/Connection.h"

namespace {
QStringList column(const Rows &rows, const QString &name)
{
    QStringList texts;
    texts.reserve(rows.size());
    for (const Row &r : rows)
        texts << r[name];
    return texts;
}
}

// The flags are compared exactly: only "SIM" is yes. A NULL makes the condition NULL, which is not true.
const QString OfferedAccountCondition = QStringLiteral(
    "(dizimos COLLATE BINARY <> 'SIM' AND Pastor COLLATE BINARY <> 'SIM' "
    "AND Classificacao <> 'SUSTENTO PASTORAL' AND Classificacao <> 'DIZIMOS')");

QStringList entryAccounts(Connection &db)
{
    // Codigo after conta keeps accounts that share a name in a fixed order.
    return column(db.query(QStringLiteral("SELECT conta FROM TBContas WHERE ") + OfferedAccountCondition
                               + QStringLiteral(" ORDER BY conta, Codigo")),
                  QStringLiteral("conta"));
}

QStringList yearTexts(Connection &db)
{
    return column(db.query(QStringLiteral("SELECT ano FROM TBAnos ORDER BY Codigo")), QStringLiteral("ano"));
}

QStringList monthTexts(Connection &db)
{
    return column(db.query(QStringLiteral("SELECT mes FROM TBMeses ORDER BY Codigo")), QStringLiteral("mes"));
}
