/*
 * Turns the congregations shown in the window into the rows of the congregation list report. Each
 * row maps report column names to texts, and the rows are built in print order after the church
 * heading.
 */
#include "church/CongregationListReport.h"

#include "common/report/ChurchHeading.h"
#include "common/report/StandardFrame.h"

namespace {
ReportRow line(const QString &congregacao, const QString &email, const QString &telefone, const QString &cidade)
{
    // The keys are the report table's column names, and each text goes under its own key.
    return {{QStringLiteral("congregacao"), congregacao},
            {QStringLiteral("Email"), email},
            {QStringLiteral("telefone"), telefone},
            {QStringLiteral("Cidade"), cidade}};
}

// A line that sets the first column only; the others stay unset.
ReportRow firstColumnOnly(const QString &text)
{
    return {{QStringLiteral("congregacao"), text}};
}

QString underscores(int count)
{
    // The rules under the column titles are plain runs of underscores, with one length per column.
    return QString(count, u'_');
}
}

report::ReportLayout DRCongregacoes()
{
    return report::boundLineLayout(QStringLiteral("Cadastro de Congregações"), 270,
                                   {{QStringLiteral("congregacao"), 0, 3285},
                                    {QStringLiteral("email"), 3390, 2970},
                                    {QStringLiteral("telefone"), 6420, 1830},
                                    {QStringLiteral("cidade"), 8310, 1830}});
}

QList<ReportRow> congregationListRows(const ChurchHeading &heading, const QList<CongregationListLine> &lines)
{
    // Four single-column lines come first (synod, presbytery, church and a blank line), followed
    // by the titles and their rules. With two congregations the result has 6 + 2 + 1 = 9 rows.
    QList<ReportRow> rows{firstColumnOnly(heading.sinodo), firstColumnOnly(heading.presbiterio),
                          firstColumnOnly(heading.igreja), firstColumnOnly(QString()),
                          line(QStringLiteral("CONGREGAÇÃO"), QStringLiteral("E.MAIL"), QStringLiteral("TELEFONE"),
                               QStringLiteral("CIDADE")),
                          line(underscores(37), underscores(32), underscores(31), underscores(32))};
    for (const CongregationListLine &l : lines)
        rows << line(l.congregacao, l.Email, l.telefone, l.Cidade);
    rows << firstColumnOnly(QString());
    return rows;
}
