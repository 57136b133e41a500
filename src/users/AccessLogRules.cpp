/*
 * Reads the access log for a period, optionally narrowed to one module or one user, and supplies
 * the sorted texts the viewer offers as filter choices. readAccesses turns each row into the
 * viewer's column texts and appends a sort key after the selected columns.
 */
#include "users/AccessLogRules.h"

#include "common/ModuleTable.h"
#include "common/Calendar.h"
#include "db/Collation.h"
#include "db/Module1.h"
#include "users/UserRules.h"

#include <algorithm>

namespace {

// stable_sort keeps names that compareNames ranks equal in their input order.
QStringList sortedByName(QStringList texts)
{
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString &a, const QString &b) { return compareNames(a, b) < 0; });
    return texts;
}


} // namespace

QList<QStringList> readAccesses(const AccessQuery &query)
{
    QString sql = QStringLiteral("SELECT Codigo, Dia, Hora, \"movimentação\", Formulario, Quem FROM TBAcessos "
                                 "WHERE Dia BETWEEN ? AND ?");
    // The parameters follow the placeholders in order: start day, end day, then the picked text
    // for a module or user filter.
    QVariantList params = {isoDate(query.from), isoDate(query.to)};
    switch (query.filter) {
    case AccessFilter::Module:
        sql += QStringLiteral(" AND Formulario = ? ORDER BY Dia, Codigo");
        params << query.picked;
        break;
    case AccessFilter::User:
        sql += QStringLiteral(" AND Quem = ? ORDER BY Dia, Codigo");
        params << query.picked;
        break;
    case AccessFilter::None:
    case AccessFilter::All:
        sql += QStringLiteral(" ORDER BY Dia DESC, Codigo DESC");
        break;
    }
    ConnectDB();
    QList<QStringList> list = GlobalConnection().textRows(sql, params, 1);
    FechaDB();

    // By position: the columns of the SELECT above, the day shown as written and a key that sorts it.
    for (QStringList &texts : list) {
        // The day is rewritten as listedDay shows it. The appended key joins the day's sort key, a
        // space and the time, and stays empty when listedDay gives no sort key.
        const ListedDay day = listedDay(texts[1]);
        texts[1] = day.shown;
        texts << (day.sortKey.isEmpty() ? QString() : day.sortKey + u' ' + texts[2]);
    }
    return list;
}

QStringList moduleFilterTexts()
{
    QStringList texts = {SignInFormulario};
    for (const ModuleEntry &entry : moduleTable())
        texts << entry.formulario;
    return sortedByName(texts);
}

QStringList userFilterNames()
{
    return sortedByName(userNames());
}
