/*
 * Builds the layouts of the balance statements and of the cash-book report as lists of placed
 * pictures, labels, fields and rules, plus the query that fills the cash-book report. DRBalancetes
 * prints a logo heading once, then one subconta/valor line per row. ARCaixa puts the church lines
 * and the column titles in its page header and keeps its closing rows together. The cash-book
 * query selects exactly the column names that ARCaixa's fields read.
 */
#include "reports/StatementLayouts.h"

#include "BuildSettings.h"
#include "common/report/ReportPictures.h"

namespace reports {

using namespace report;

namespace {
// The logo resource and the font family are shared by both layouts.
const QString Logo = QString::fromLatin1(LogoResource);
const QString Tahoma = QStringLiteral("Tahoma");
}

ReportLayout DRBalancetes()
{
    ReportLayout layout;
    layout.caption = QStringLiteral("Balanços e Balancetes");
    const Font reportFont{QStringLiteral("Arial"), 8.25};
    // The report header, printed once, is 1440 tall: the logo at the top and the denomination name
    // at 1185, under it.
    layout.reportHeader = {1440,
                           {Picture{Logo, {75, 60, 1245, 1020}},
                            Label{QString::fromUtf8(BuildSettings::DenominationName), {0, 1185, 4200, 255},
                                  {Tahoma, 9.75}}}};
    const Font lineFont{Tahoma, 9};
    // Each row prints its subconta text at the left and its valor right-aligned near the right
    // edge, both filling the 300-tall band.
    layout.detail = {300,
                     {Field{QStringLiteral("subconta"), {45, 0, 6765, 300}, lineFont, Align::Left},
                      Field{QStringLiteral("valor"), {7695, 0, 1800, 300}, lineFont, Align::Right}}};
    // The footer carries a rule at 60, the vendor contact line, and the print date at the right.
    layout.pageFooter = {323,
                         {Rule{0, 60, 10125},
                          Label{QString::fromUtf8(BuildSettings::VendorContactLine), {83, 83, 7065, 225}, reportFont},
                          PrintDate{{7260, 75, 2745, 225}, reportFont}}};
    return layout;
}

ReportLayout ARCaixa()
{
    ReportLayout layout;
    layout.caption = QStringLiteral("Caixa");
    const Font font{Tahoma, 8.25};
    const Font bold{Tahoma, 8.25, true};
    // The page header is 3420 tall, so the column titles at 3118, 284 tall, end at 3402 inside it;
    // the five church lines above them are fields read from the data.
    layout.pageHeader = {3420,
                         {Picture{Logo, {0, 142, 1701, 1134}},
                          Field{QStringLiteral("Nacional"), {0, 1276, 6237, 283}, bold},
                          Field{QStringLiteral("Sinodo"), {0, 1559, 6237, 283}, font},
                          Field{QStringLiteral("Presbiterio"), {0, 1843, 6237, 283}, font},
                          Field{QStringLiteral("Igreja"), {0, 2126, 6237, 283}, bold},
                          Field{QStringLiteral("Periodo"), {0, 2551, 6237, 283}, bold},
                          Label{QStringLiteral("Data"), {0, 3118, 1134, 284}, bold},
                          Label{QStringLiteral("Conta"), {1134, 3118, 2835, 284}, bold},
                          Label{QStringLiteral("Histórico"), {3969, 3118, 3685, 284}, bold},
                          Label{QStringLiteral("Valor"), {7654, 3118, 1133, 284}, bold, Align::Right},
                          Label{QStringLiteral("Tipo"), {8787, 3118, 567, 284}, bold, Align::Centre},
                          Label{QStringLiteral("Origem"), {9496, 3118, 1134, 284}, bold}}};
    // Detail columns share their headings' left edges, except Valor and Data; Data's box is 54
    // narrower than its heading.
    layout.detail = {285,
                     {Field{QStringLiteral("Data"), {0, 0, 1080, 283}, font},
                      Field{QStringLiteral("Conta"), {1134, 0, 2835, 283}, font},
                      Field{QStringLiteral("Histórico"), {3969, 0, 3685, 283}, font},
                      // An amount ends, and a type stands, under its own heading, clear of the columns beside.
                      Field{QStringLiteral("Valor"), {7370, 0, 1417, 283}, font, Align::Right},
                      Field{QStringLiteral("Tipo"), {8787, 0, 567, 283}, font, Align::Centre},
                      Field{QStringLiteral("Origem"), {9496, 0, 1134, 283}, font}}};
    layout.pageFooter = {495,
                         {Rule{0, 283, 10488},
                          Label{QString::fromUtf8(BuildSettings::VendorContactLine), {0, 283, 10346, 284}, font}}};
    // The last ARCaixaClosingRows detail rows are kept on one page.
    layout.keepLastRowsTogether = ARCaixaClosingRows;
    return layout;
}

QString ARCaixaQuery()
{
    // SQLite's strftime rewrites Data day first, and ordering by Codigo returns the rows in the
    // order they were appended.
    return QStringLiteral("SELECT Codigo, strftime('%d/%m/%Y', Data) AS Data, Conta, \"Histórico\", Valor, Tipo, "
                          "Nacional, Sinodo, Presbiterio, Igreja, Periodo, Origem FROM TBRelCaixa ORDER BY Codigo");
}

} // namespace reports
