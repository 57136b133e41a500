/*
 * Reads the tithe rows of a day or a month and turns them into the text rows of the tithes list.
 * It also sums the same rows per account and congregation for the summary list. Both list readers
 * share one column set, append a condition to it and order by code. The day readers reuse the cash
 * book's day-range condition and parameters, so a day here covers the same rows it covers there.
 */
#include "tithes/TitheViews.h"

#include "cashbook/CashBookDates.h"
#include "common/Calendar.h"
#include "db/Connection.h"

namespace tithes {

namespace {
// Ends in WHERE, so every query built on it must append a condition.
const QString Columns = QStringLiteral("SELECT Codigo, ano, mes, Data, Dizimista, valor, conta, origem, subconta, "
                                       "congregacao, ID FROM TBDizimos WHERE ");
// The placeholders run month first, then year, so callers bind {monthName, year} in that order.
const QString MonthCondition = QStringLiteral("mes = ? AND ano = ?");

// A stored amount as the lists show it; an empty amount shows empty, a text that is no amount raises.
QString shownAmount(const QString &stored)
{
    return stored.isEmpty() ? QString() : Money::fromText(stored).toText();
}

// Each row starts as Count empty texts, so columns not set here (Tipo and the per-kind totals)
// stay empty. Valor and Total both get the same shown amount. Data and DataOrdem both come from
// one parse of the stored date.
ListRows listRows(const Rows &rows)
{
    ListRows out;
    out.reserve(rows.size());
    for (const Row &r : rows) {
        QStringList texts(DizimosColumn::Count);
        const ListedDay day = listedDay(r[QStringLiteral("Data")]);
        const QString valor = shownAmount(r[QStringLiteral("valor")]);
        texts[DizimosColumn::Codigo] = r[QStringLiteral("Codigo")];
        texts[DizimosColumn::Ano] = r[QStringLiteral("ano")];
        texts[DizimosColumn::Mes] = r[QStringLiteral("mes")];
        texts[DizimosColumn::Data] = day.shown;
        texts[DizimosColumn::Nome] = r[QStringLiteral("Dizimista")];
        texts[DizimosColumn::Valor] = valor;
        texts[DizimosColumn::Conta] = r[QStringLiteral("conta")];
        texts[DizimosColumn::Origem] = r[QStringLiteral("origem")];
        texts[DizimosColumn::Subconta] = r[QStringLiteral("subconta")];
        texts[DizimosColumn::Categoria] = r[QStringLiteral("congregacao")];
        texts[DizimosColumn::Total] = valor;
        texts[DizimosColumn::Id] = r[QStringLiteral("ID")];
        texts[DizimosColumn::DataOrdem] = day.sortKey;
        out << texts;
    }
    return out;
}

// Groups by account and congregation but shows only the account, in both Codigo and Tipo. One
// account used by two congregations therefore shows as two rows with the same texts. The total
// adds the amount of every group.
TitheSummary summary(Connection &db, const QString &condition, const QVariantList &params)
{
    const Rows groups = db.query(QStringLiteral("SELECT conta, congregacao, SUM(CENTAVOS(valor)) AS centavos "
                                                "FROM TBDizimos WHERE ") +
                                     condition + QStringLiteral(" GROUP BY conta, congregacao ORDER BY conta, congregacao"),
                                 params);
    TitheSummary out;
    for (const Row &g : groups) {
        const Money total = Money::fromCentavos(g.integer(QStringLiteral("centavos")));
        QStringList texts(ResumoColumn::Count);
        texts[ResumoColumn::Codigo] = g[QStringLiteral("conta")];
        texts[ResumoColumn::Tipo] = g[QStringLiteral("conta")];
        texts[ResumoColumn::Valor] = total.toText();
        out.rows << texts;
        out.total += total;
    }
    return out;
}
}

ListRows dayTithes(Connection &db, const QDate &day)
{
    return listRows(db.query(Columns + DayRangeCondition + QStringLiteral(" ORDER BY Codigo"), dayRangeParams(day, day)));
}

ListRows monthTithes(Connection &db, const QString &monthName, const QString &year)
{
    return listRows(db.query(Columns + MonthCondition + QStringLiteral(" ORDER BY Codigo"), {monthName, year}));
}

TitheSummary daySummary(Connection &db, const QDate &day)
{
    return summary(db, DayRangeCondition, dayRangeParams(day, day));
}

TitheSummary monthSummary(Connection &db, const QString &monthName, const QString &year)
{
    return summary(db, MonthCondition, {monthName, year});
}

} // namespace tithes
