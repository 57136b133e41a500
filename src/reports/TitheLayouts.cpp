/*
 * Builds the two tithe layouts: the tithes-and-offerings list and the tither's fidelity
 * certificate. DRDizimos prints one line per row with the Dizimista, Mes, dizimo and Oferta
 * fields. ARCertificado puts everything in a page header, including a ruled table of twelve months
 * by five amount columns, whose fields are named by a column prefix and a month number. Row rules
 * and the tops of the table's labels and fields all come from RowRules, while the column edges are
 * written both in ColumnRules and in AmountColumns.
 */
#include "reports/TitheLayouts.h"

#include "BuildSettings.h"
#include "common/report/ReportPictures.h"

#include <array>

namespace reports {

using namespace report;

namespace {
const QString Logo = QString::fromLatin1(LogoResource);
const QString Tahoma = QStringLiteral("Tahoma");
const QString Arial = QStringLiteral("Arial");
}

ReportLayout DRDizimos()
{
    ReportLayout layout;
    layout.caption = QStringLiteral("Dízimos e Ofertas");
    layout.margins = {1050, 850, 650, 850};
    const Font reportFont{Arial, 8.25};
    // The report header, printed once, is 1470 tall: the logo at the top and the denomination name
    // at 1200.
    layout.reportHeader = {1470,
                           {Picture{Logo, {76, 76, 1424, 1064}},
                            Label{QString::fromUtf8(BuildSettings::DenominationName), {0, 1200, 4200, 270},
                                  {Tahoma, 9.75}}}};
    const Font lineFont{Tahoma, 8.25};
    // Detail rows are 248 apart, with 210-tall boxes.
    layout.detail = {248,
                     {Field{QStringLiteral("Dizimista"), {0, 0, 3885, 210}, lineFont},
                      Field{QStringLiteral("Mes"), {3960, 0, 1995, 210}, lineFont},
                      Field{QStringLiteral("dizimo"), {6060, 15, 2760, 210}, lineFont},
                      // Widened to the left, its right edge kept, so that "VALOR TOTAL:R$" prints whole; the
                      // amounts stay clear of the account names beside them. On the account's line, so that the
                      // two rules of underscores where the boxes overlap print as one.
                      Field{QStringLiteral("Oferta"), {8295, 15, 1620, 210}, lineFont, Align::Right}}};
    // The footer carries a rule at 83, the vendor contact line, and the print date on the right.
    layout.pageFooter = {338,
                         {Rule{0, 83, 10185},
                          Label{QString::fromUtf8(BuildSettings::VendorContactLine), {128, 113, 7065, 195}, reportFont},
                          PrintDate{{7450, 113, 2745, 225}, reportFont}}};
    return layout;
}

namespace {

// Seven vertical rules bound six columns: months, four amounts and the total.
const std::array<int, 7> ColumnRules = {142, 1843, 3543, 5244, 6945, 8646, 10063};
// Fifteen horizontal rules, 425 or 426 apart, bound fourteen rows: the heading row, twelve months
// and the totals row; RowRules[i] is the top of row i.
const std::array<int, 15> RowRules = {1843, 2268, 2693, 3118, 3543, 3969, 4394, 4819,
                                      5244, 5669, 6094, 6520, 6945, 7370, 7795};
// TableTop and TableBottom equal the first and last row rules; TableLeft and TableRight equal the
// outer column rules.
const int TableLeft = 142, TableRight = 10063, TableTop = 1843, TableBottom = 7795;
// The months and the totals column stand a millimetre clear of the frame, not on its rules.
const int FrameInset = 57;

struct AmountColumn {
    int left, width;
    QString heading, prefix;
};
// Each column's left equals a ColumnRules entry. Its month fields are named prefix plus month
// number, e.g. "D1".."D12" for tithes, and its totals-row field is prefix plus "T", so the total
// column reads "T1".."T12" and "TT".
const std::array<AmountColumn, 5> AmountColumns = {
    AmountColumn{1843, 1417, QStringLiteral("DÍZIMOS"), QStringLiteral("D")},
    AmountColumn{3543, 1418, QStringLiteral("OFERTAS"), QStringLiteral("O")},
    AmountColumn{5244, 1417, QStringLiteral("OF. MISSION."), QStringLiteral("OM")},
    AmountColumn{6945, 1417, QStringLiteral("OF. ESPEC."), QStringLiteral("OE")},
    AmountColumn{8646, 1417, QStringLiteral("TOTAL"), QStringLiteral("T")}};

void addTable(QList<Item> &items)
{
    for (int x : ColumnRules)
        items.append(Rule{x, TableTop, TableBottom - TableTop, 15, Qt::Vertical});
    for (int y : RowRules)
        items.append(Rule{TableLeft, y, TableRight - TableLeft});
    const Font bold{Arial, 10, true};
    const QStringList months = {QStringLiteral("JANEIRO"),  QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),
                                QStringLiteral("ABRIL"),    QStringLiteral("MAIO"),      QStringLiteral("JUNHO"),
                                QStringLiteral("JULHO"),    QStringLiteral("AGOSTO"),    QStringLiteral("SETEMBRO"),
                                QStringLiteral("OUTUBRO"),  QStringLiteral("NOVEMBRO"),  QStringLiteral("DEZEMBRO")};
    // Month labels start at 142 + 57 = 199 and are 1360 wide, ending at 1559, clear of the rule at
    // 1843.
    const int monthLeft = TableLeft + FrameInset, monthWidth = 1417 - FrameInset;
    items.append(Label{QStringLiteral("MESES"), {monthLeft, RowRules[0], monthWidth, 283}, bold});
    for (int m = 0; m < 12; ++m)
        items.append(Label{months[m], {monthLeft, RowRules[m + 1], monthWidth, 283}, bold});
    items.append(Label{QStringLiteral("TOTAIS"), {monthLeft, RowRules[13], monthWidth, 283}, bold});
    for (const AmountColumn &c : AmountColumns) {
        // The total column is recognised by its prefix "T".
        const bool lastColumn = c.prefix == QStringLiteral("T");
        // Only the total column is narrowed to stop 57 before the right frame (10063 - 57 - 8646 =
        // 1360); the other columns keep their listed width.
        const int width = lastColumn ? TableRight - FrameInset - c.left : c.width;
        items.append(Label{c.heading, {c.left, RowRules[0], width, 283}, bold, Align::Right});
        // Month fields are 350 tall inside 425-tall rows; only the total column prints them bold.
        for (int m = 0; m < 12; ++m)
            items.append(Field{c.prefix + QString::number(m + 1), {c.left, RowRules[m + 1], width, 350},
                               {Arial, 12, lastColumn}, Align::Right});
        // The totals row is bold in every column.
        items.append(Field{c.prefix + QStringLiteral("T"), {c.left, RowRules[13], width, 350}, {Arial, 12, true},
                           Align::Right});
    }
}

} // namespace

// Every item sits in a 12525-tall page header, with the table appended after the fixed texts.
ReportLayout ARCertificado()
{
    ReportLayout layout;
    layout.caption = QStringLiteral("Certificado de Fidelidade do Dizimista");
    layout.margins = {1440, 1440, 1440, 1440};
    const Font title{Tahoma, 12, true};
    // The fixed texts, plus the fields for church, year, tither's name, percentage, pastor and
    // treasurer; the two signature rules at 10913 stand over the names at 11197.
    QList<Item> items = {
        Picture{Logo, {0, 0, 1701, 1134}},
        Field{QStringLiteral("igreja"), {1984, 142, 5670, 283}, {Tahoma, 11.5, true}},
        Label{QStringLiteral("Ano:"), {7654, 142, 708, 283}, {Tahoma, 9, true}},
        Field{QStringLiteral("Ano"), {8362, 142, 1559, 283}, title},
        Label{QStringLiteral("C E R T I F I C A D O   D E   F I D E L I D A D E    D E   D Í Z I M O S"),
              {1843, 709, 8220, 425}, title, Align::Centre},
        Field{QStringLiteral("Nome"), {1843, 1276, 8220, 425}, {QStringLiteral("Arial Narrow"), 14.5, true}},
        Label{QStringLiteral("Dizimista:"), {142, 1417, 1701, 284}, {Arial, 10}},
        Label{QStringLiteral("O seu percentual de fidelidade nos dízimos foi de"), {142, 8079, 6094, 425}, title},
        Field{QStringLiteral("perc"), {6236, 8079, 851, 425}, title},
        Label{QStringLiteral("%"), {7087, 8079, 425, 425}, title},
        Rule{142, 10913, 4677 - 142},
        Rule{5244, 10913, 9780 - 5244},
        Field{QStringLiteral("Pastor"), {142, 11197, 4535, 283}, {Arial, 10, true}, Align::Centre},
        Field{QStringLiteral("Tesoureiro"), {5244, 11197, 4536, 283}, {Arial, 10, true}, Align::Centre},
        Label{QStringLiteral("Pastor"), {1701, 11622, 1417, 284}, {Arial, 10}, Align::Centre},
        Label{QStringLiteral("Tesoureiro"), {6945, 11622, 1417, 284}, {Arial, 10}, Align::Centre}};
    addTable(items);
    layout.pageHeader = {12525, items};
    // The footer holds only the vendor contact line.
    layout.pageFooter = {285,
                         {Label{QString::fromUtf8(BuildSettings::VendorContactLine), {0, 0, 10346, 283},
                                {Tahoma, 8.5}}}};
    return layout;
}

} // namespace reports
