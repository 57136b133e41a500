/*
 * Turns the access viewer's rows into report lines and supplies the report's layout.
 * accessFilterLine builds the optional filter line. accessReportRows puts the heading, period,
 * filter, column titles and one line per access into named fields. DRAcessos places those fields
 * on the page. Heading lines fill only the Mov field, while the title row and the access lines
 * fill Dia, Hora, Mov, Form and quem, the same names the detail band lays out.
 */
#include "users/AccessReport.h"

#include "common/Calendar.h"
#include "common/report/StandardFrame.h"
#include "users/AccessLogRules.h"

#include "common/report/ReportPictures.h"

#include "BuildSettings.h"

namespace {

// Builds a line whose only field is Mov, so heading text prints in the movement column.
ReportRow movLine(const QString &text)
{
    return {{QStringLiteral("Mov"), text}};
}

} // namespace

QString accessFilterLine(bool all, bool byModule, bool byUser, const QString &module, const QString &user)
{
    // The choices are checked in this order: all wins over module, and module wins over user. No
    // choice gives an empty text, which accessReportRows leaves out.
    if (all)
        return QStringLiteral("TODOS USUÁRIOS");
    if (byModule)
        return QStringLiteral("MÓDULO: ") + module;
    if (byUser)
        return QStringLiteral("USUÁRIO: ") + user;
    return QString();
}

QList<ReportRow> accessReportRows(const AccessReportHeading &heading, const QList<QStringList> &accesses)
{
    QList<ReportRow> rows;
    // The extra 12 covers every fixed line: 7 heading lines, at most 1 filter line, 2 blanks, the
    // title row and the closing blank.
    rows.reserve(accesses.size() + 12);
    rows << movLine(QString::fromUtf8(BuildSettings::DenominationName)) << movLine(heading.sinodo)
         << movLine(heading.presbiterio) << movLine(heading.igreja) << movLine(QString())
         << movLine(QStringLiteral("ACESSOS AO SISTEMA"))
         << movLine(QStringLiteral("PERÍODO: de ") + displayDate(heading.from) + QStringLiteral(" à ")
                    + displayDate(heading.to));
    if (!heading.filterLine.isEmpty())
        rows << movLine(heading.filterLine);
    // Two blank lines separate the heading from the column titles.
    rows << movLine(QString()) << movLine(QString());
    rows << ReportRow{{QStringLiteral("Dia"), QStringLiteral("DATA")},
                      {QStringLiteral("Hora"), QStringLiteral("HORA")},
                      {QStringLiteral("Mov"), QStringLiteral("MOVIMENTAÇÃO")},
                      {QStringLiteral("Form"), QStringLiteral("MÓDULO")},
                      {QStringLiteral("quem"), QStringLiteral("USUÁRIO")}};
    // QStringList::value gives an empty text for a missing column, so a short row prints blanks
    // instead of failing.
    for (const QStringList &access : accesses)
        rows << ReportRow{{QStringLiteral("Dia"), access.value(AccessColumn::Data)},
                          {QStringLiteral("Hora"), access.value(AccessColumn::Hora)},
                          {QStringLiteral("Mov"), access.value(AccessColumn::Acesso)},
                          {QStringLiteral("Form"), access.value(AccessColumn::Modulo)},
                          {QStringLiteral("quem"), access.value(AccessColumn::Usuario)}};
    rows << movLine(QString());
    return rows;
}

report::ReportLayout DRAcessos()
{
    using namespace report;
    const Font arial(QStringLiteral("Arial"), 8.25);
    // The standard frame supplies the rest of the page; only the report header and the detail band
    // are replaced below.
    ReportLayout layout = standardFrame(QStringLiteral("Relatório de Acessos ao Sistema"));
    // This report prints the denomination among its lines, so its header carries the title instead.
    layout.reportHeader = {1140,
                           {Picture{QString::fromLatin1(LogoResource), {38, 38, 1402, 1072}},
                            // Centred where the title stands, wide enough for the fonts that replace Tahoma.
                            Label{QStringLiteral("RELATÓRIO DE ACESSOS AO SISTEMA"), {2795, 630, 5000, 315},
                                  Font(QStringLiteral("Tahoma"), 9.75, true), Align::Centre}}};
    layout.detail.height = 240;
    // The fields appear in the same left-to-right order as the title row: day, time, movement,
    // module, user.
    layout.detail.items = {Field{QStringLiteral("Dia"), {60, 0, 930, 210}, arial},
                           Field{QStringLiteral("Hora"), {1035, 0, 1140, 210}, arial},
                           Field{QStringLiteral("Mov"), {2220, 20, 4095, 210}, arial},
                           Field{QStringLiteral("Form"), {6360, 30, 1980, 210}, arial},
                           Field{QStringLiteral("quem"), {8385, 30, 1770, 210}, arial}};
    return layout;
}
