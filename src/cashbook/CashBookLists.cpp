#include "cashbook/CashBookLists.h"
#include "cashbook/CashBookDates.h"
#include "common/Calendar.h"
#include "common/Money.h"
#include "db/Connection.h"

#include <QHash>

namespace {
// The entry columns in the order of the list, up to the origin.
const QString EntrySelect = QStringLiteral(
    "SELECT Codigo, ano, mes, Data, conta, Historico, valor, tipo, subconta, Classificacao, origem FROM TBCaixa");

// A stored amount in the list's form; a text that is not an amount is shown as it is stored.
QString shownAmount(const QString &stored)
{
    const auto amount = Money::parse(stored);
    return amount ? amount->toText() : stored;
}

// The columns of EntrySelect are the list's own, in its order; the list's last two follow them.
CaixaRows entryRows(Connection &db, const QString &sql, const QVariantList &params)
{
    CaixaRows rows = db.textRows(sql, params, 2);
    for (QStringList &texts : rows) {
        const ListedDay day = listedDay(texts[CaixaColumn::Data]);
        texts[CaixaColumn::Data] = day.shown;
        texts[CaixaColumn::Valor] = shownAmount(texts[CaixaColumn::Valor]);
        texts << day.sortKey << QString();
    }
    return rows;
}

// The tithe groups are formed by SQL on the exact texts, which keeps the grouping free of the names
// collation; groups whose texts differ only in case are one group under that collation (equal
// exactly when their case-folded texts are equal) and are merged here, keeping the first texts read.
struct TitheGroup {
    QStringList texts; // the group columns
    qint64 centavos = 0;
};

QList<TitheGroup> mergedGroups(const Rows &rows, qsizetype groupColumns)
{
    QList<TitheGroup> groups;
    QHash<QString, qsizetype> placeOf;
    for (const Row &r : rows) {
        TitheGroup group;
        QStringList folded;
        for (qsizetype c = 0; c < groupColumns; ++c) {
            group.texts << storedText(r.values()[c]);
            folded << group.texts.last().toCaseFolded();
        }
        group.centavos = r.values()[groupColumns].toLongLong();
        const QString key = folded.join(QChar(0x1F));
        if (const auto place = placeOf.constFind(key); place != placeOf.cend()) {
            groups[*place].centavos += group.centavos;
        } else {
            placeOf.insert(key, groups.size());
            groups << group;
        }
    }
    return groups;
}

// The grouped tithes of the rows `where` selects: the columns read, grouped by `exactGroup` (exact
// texts), then merged by the collation over every column read.
QList<TitheGroup> groupedTithes(Connection &db, const QStringList &columns, const QString &exactGroup,
                                const QString &where, const QVariantList &params)
{
    const QString sql = QStringLiteral("SELECT %1, SUM(CENTAVOS(valor)) FROM TBDizimos WHERE %2 GROUP BY %3 "
                                       "ORDER BY %3")
                            .arg(columns.join(QStringLiteral(", ")), where, exactGroup);
    return mergedGroups(db.query(sql, params), columns.size());
}

// A tithe row stands for its group: the day in the key column, the account as history, type "C".
QStringList titheRow(const QString &data, const QString &ano, const QString &mes, const QString &conta,
                     qint64 centavos, const QString &subconta, const QString &classificacao, const QString &origem,
                     const QString &dizimos)
{
    const ListedDay day = listedDay(data);
    return {day.shown, ano,           mes,    day.shown,   conta,  conta, Money::fromCentavos(centavos).toText(),
            QStringLiteral("C"), subconta, classificacao, origem, day.sortKey, dizimos};
}
}

CaixaRows dayEntryRows(Connection &db, const QDate &day)
{
    return entryRows(db, EntrySelect + QStringLiteral(" WHERE ") + DayRangeCondition + QStringLiteral(" ORDER BY Codigo"),
                     dayRangeParams(day, day));
}

CaixaRows dayTitheRows(Connection &db, const QDate &day)
{
    CaixaRows out;
    const QStringList columns = {QStringLiteral("Data"), QStringLiteral("origem"), QStringLiteral("Conta"),
                                 QStringLiteral("Ano"), QStringLiteral("Mes")};
    const QString exactGroup = QStringLiteral("Data, origem COLLATE BINARY, Conta COLLATE BINARY, "
                                              "Ano COLLATE BINARY, Mes COLLATE BINARY");
    for (const TitheGroup &g : groupedTithes(db, columns, exactGroup, DayRangeCondition, dayRangeParams(day, day))) {
        const QStringList &t = g.texts;
        out << titheRow(t[0], t[3], t[4], t[2], g.centavos, QString(), QString(), t[1], QStringLiteral("SIM"));
    }
    return out;
}

CaixaRows monthEntryRows(Connection &db, const QString &monthName, const QString &year)
{
    return entryRows(db, EntrySelect + QStringLiteral(" WHERE mes = ? AND ano = ? ORDER BY Codigo"), {monthName, year});
}

CaixaRows monthTitheRows(Connection &db, const QString &monthName, const QString &year)
{
    CaixaRows out;
    const QStringList columns = {QStringLiteral("Data"), QStringLiteral("Conta"), QStringLiteral("SubConta"),
                                 QStringLiteral("Mes"), QStringLiteral("Ano"), QStringLiteral("Classificacao"),
                                 QStringLiteral("origem")};
    // The month and the year are one text each under the condition; the other columns follow the
    // order of the index on the month, so no sort is needed.
    const QString exactGroup = QStringLiteral("Data, Conta COLLATE BINARY, SubConta COLLATE BINARY, "
                                              "Classificacao COLLATE BINARY, origem COLLATE BINARY");
    for (const TitheGroup &g :
         groupedTithes(db, columns, exactGroup, QStringLiteral("mes = ? AND ano = ?"), {monthName, year})) {
        const QStringList &t = g.texts;
        out << titheRow(t[0], t[4], t[3], t[1], g.centavos, t[2], t[5], t[6], QString());
    }
    return out;
}
