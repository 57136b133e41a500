#include "cashbook/CashBookIndexes.h"
#include "db/Connection.h"

#include <QList>
#include <QString>

namespace {
struct IndexDefinition {
    const char *name;
    const char *definition;
};

// The balances group by the exact texts of tipo and origem and read the amount from the index
// alone; the month lists and the month-name repair select by month name and year, and the month's
// tithes are grouped in the order of their index; the tithes report selects a congregation's year
// or month.
const QList<IndexDefinition> &cashBookIndexes()
{
    static const QList<IndexDefinition> indexes = {
        {"IxCaixaSaldo", "TBCaixa (tipo COLLATE BINARY, origem COLLATE BINARY, Data, valor)"},
        {"IxDizimosSaldo", "TBDizimos (origem COLLATE BINARY, Data, valor)"},
        {"IxCaixaMes", "TBCaixa (mes, ano)"},
        {"IxDizimosMes", "TBDizimos (mes, ano, Data, conta COLLATE BINARY, subconta COLLATE BINARY, "
                         "Classificacao COLLATE BINARY, origem COLLATE BINARY, valor)"},
        {"IxDizimosCongregacao", "TBDizimos (congregacao, ano, mes)"},
    };
    return indexes;
}
}

int ensureCashBookIndexes(Connection &db)
{
    int created = 0;
    for (const IndexDefinition &index : cashBookIndexes()) {
        const QString name = QString::fromLatin1(index.name);
        if (!db.indexExists(name)) {
            db.execute(QStringLiteral("CREATE INDEX %1 ON %2").arg(name, QString::fromLatin1(index.definition)));
            ++created;
        }
    }
    return created;
}
