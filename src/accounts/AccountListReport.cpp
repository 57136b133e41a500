/*
 * Builds the printed account list: accountListRows turns the church heading and the accounts into
 * rows whose fields "conta", "subconta" and "tipo" are the names that DRContas binds its three
 * columns to. The fixed opening rows come first, so the layout needs no separate title band.
 */
#include "accounts/AccountListReport.h"

#include "common/report/ChurchHeading.h"
#include "common/report/StandardFrame.h"

namespace accounts {

namespace {

ReportRow heading(const QString &text)
{
    // Fills only the conta field, so a heading or blank line prints in the first column and leaves
    // the other two empty.
    return {{QStringLiteral("conta"), text}};
}

ReportRow line(const QString &conta, const QString &subconta, const QString &tipo)
{
    return {{QStringLiteral("conta"), conta}, {QStringLiteral("subconta"), subconta}, {QStringLiteral("tipo"), tipo}};
}

} // namespace

QList<ReportRow> accountListRows(const ChurchHeading &church, const QList<AccountListLine> &lines)
{
    // Three church lines, a blank, the title, two blanks, the column titles, then underscores of
    // 34, 34 and 12 characters under the three columns.
    QList<ReportRow> rows = {
        heading(church.sinodo),
        heading(church.presbiterio),
        heading(church.igreja),
        heading(QString()),
        heading(QStringLiteral("RELAÇÃO DE CONTAS")),
        heading(QString()),
        heading(QString()),
        line(QStringLiteral("CONTA"), QStringLiteral("ENQUAD. CONTÁBIL"), QStringLiteral("TIPO (D/C)   ")),
        line(QString(34, u'_'), QString(34, u'_'), QString(12, u'_')),
    };
    // Room for the nine fixed rows plus one per account.
    rows.reserve(rows.size() + lines.size());
    for (const AccountListLine &account : lines)
        rows.append(line(account.conta, account.subconta, account.tipo));
    return rows;
}

report::ReportLayout DRContas()
{
    using report::Align;
    report::ReportLayout layout = report::boundLineLayout(QStringLiteral("Cadastro de Contas"), 270,
                                                          {{QStringLiteral("conta"), 0, 4905},
                                                           {QStringLiteral("subconta"), 5160, 4050},
                                                           {QStringLiteral("tipo"), 9240, 1020, Align::Centre}});
    // The type column is wide enough for its title "TIPO (D/C)   " in the fonts every machine has.
    // This list also draws a rule above the logo.
    layout.reportHeader.items.prepend(report::Rule{83, 53, 10185});
    return layout;
}

} // namespace accounts
