/*
 * Builds the rows and layout of the blank tithe collection sheet. Each row pairs column names with
 * texts. memberOnly fills just the member column. withAmounts adds the five amount columns in
 * AmountColumns' order, and withEmptyCells fills those with ruled blanks for writing by hand.
 * titherSheetRows stacks the heading, titles, tither lines, spare lines, totals and signature
 * rules. DRDizimistas lays out the columns and shortens the fields.
 */
#include "registers/TitherSheet.h"

#include "common/report/ChurchHeading.h"
#include "common/report/StandardFrame.h"

namespace registers {

namespace {

// The amount texts passed to withAmounts are paired with these names by position, so the title and
// ruled rows depend on this order.
const QStringList AmountColumns = {QStringLiteral("dizimo"), QStringLiteral("Oferta"),
                                   QStringLiteral("Ofertamissionaria"), QStringLiteral("Ofertaespecial"),
                                   QStringLiteral("total")};

QString underscores(int count)
{
    // Rules to write on: twelve underscores for an amount cell and thirty-seven for a name.
    return QString(count, u'_');
}

ReportRow memberOnly(const QString &text)
{
    return {{QStringLiteral("Membro"), text}};
}

// The member's column, then each amount column with its own text.
ReportRow withAmounts(const QString &member, const QStringList &amounts)
{
    ReportRow row = memberOnly(member);
    // amounts.value(i) yields an empty string past the list's end, so a shorter list leaves the
    // later amount columns blank.
    for (qsizetype i = 0; i < AmountColumns.size(); ++i)
        row.append({AmountColumns[i], amounts.value(i)});
    return row;
}

ReportRow withEmptyCells(const QString &member)
{
    // Each empty cell is "/" followed by twelve underscores, thirteen characters in all.
    const QString cell = QStringLiteral("/") + underscores(12);
    return withAmounts(member, QStringList(AmountColumns.size(), cell));
}

} // namespace

report::ReportLayout DRDizimistas()
{
    using report::Align;
    report::ReportLayout layout = report::boundLineLayout(QStringLiteral("RELAÇÃO DE DIZIMISTAS"), 343,
                                                          {{QStringLiteral("membro"), 45, 4350},
                                                           {QStringLiteral("dizimo"), 4485, 1035, Align::Right},
                                                           {QStringLiteral("oferta"), 5565, 1035, Align::Right},
                                                           {QStringLiteral("OfertaMissionaria"), 6645, 1035, Align::Right},
                                                           {QStringLiteral("OfertaEspecial"), 7755, 1035, Align::Right},
                                                           {QStringLiteral("total"), 8850, 1290, Align::Right}});
    // The fields are lower than the line, leaving room between the written lines.
    for (report::Item &item : layout.detail.items)
        if (auto *field = std::get_if<report::Field>(&item))
            field->box.height = 210;
    return layout;
}

QList<ReportRow> titherSheetRows(const ChurchHeading &heading, const QString &congregacao, const QStringList &tithers)
{
    const QString nameRule = underscores(37);
    // Nine lines come before the column titles: the three heading lines, a blank, the congregation
    // title, a blank, the date line and two blanks. A fully ruled line follows the titles.
    QList<ReportRow> rows{memberOnly(heading.sinodo),
                          memberOnly(heading.presbiterio),
                          memberOnly(heading.igreja),
                          memberOnly(QString()),
                          memberOnly(QStringLiteral("DIZIMOS DE ") + congregacao),
                          memberOnly(QString()),
                          memberOnly(QStringLiteral("DATA: _______/_______/_______")),
                          memberOnly(QString()),
                          memberOnly(QString()),
                          withAmounts(QStringLiteral("NOME DO MEMBRO"),
                                      {QStringLiteral("DÍZIMOS"), QStringLiteral("OFERTAS"), QStringLiteral("OF. MISS."),
                                       QStringLiteral("OF. ESPEC."), QStringLiteral("TOTAL")}),
                          withAmounts(nameRule, QStringList(AmountColumns.size(), underscores(12)))};
    // One line per tither, in the order the caller passes them.
    for (const QString &tither : tithers)
        rows << withEmptyCells(tither);
    // Five extra ruled lines are left for givers who are not on the list.
    for (int spare = 0; spare < 5; ++spare)
        rows << withEmptyCells(nameRule);
    // After a blank comes the TOTAIS line with ruled cells, then the deacons' heading and two name
    // rules for their signatures.
    rows << memberOnly(QString()) << withEmptyCells(QStringLiteral("TOTAIS")) << memberOnly(QString())
         << memberOnly(QString()) << memberOnly(QStringLiteral("ASSINATURAS DOS DIÁCONOS")) << memberOnly(QString())
         << memberOnly(nameRule) << memberOnly(QString()) << memberOnly(QString()) << memberOnly(nameRule);
    return rows;
}

} // namespace registers
