#include "users/AccessLogRules.h"

#include "common/ModuleTable.h"
#include "common/Calendar.h"
#include "db/Collation.h"
#include "db/Module1.h"
#include "users/UserRules.h"

#include <algorithm>

namespace {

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
    const Rows found = GlobalConnection().query(sql, params);
    FechaDB();

    QList<QStringList> list;
    list.reserve(found.size());
    for (const Row &r : found) {
        // Read by position: the columns are those of the SELECT above.
        const QList<QVariant> &v = r.values();
        const QDate day = fromIsoDate(storedText(v[1]));
        const QString hora = storedText(v[2]);
        list.append({storedText(v[0]), displayDate(day), hora, storedText(v[3]), storedText(v[4]), storedText(v[5]),
                     day.isValid() ? yearFirstDate(day) + u' ' + hora : QString()});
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
