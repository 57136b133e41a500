/*
 * Builds the one-page layout of the pastoral support statement. A report header carries the logo
 * and the denomination name, a detail band repeats for each statement line, and a page footer
 * holds a rule, the vendor contact line and the print date.
 */
#include "reports/PastoralSupportLayout.h"

#include "BuildSettings.h"
#include "common/report/ReportPictures.h"

namespace reports {

using namespace report;

ReportLayout DRSustento()
{
    ReportLayout layout;
    layout.caption = QStringLiteral("Sustento Pastoral");
    // The 41 lines and the frame fit one A4 page only with narrower top and bottom margins.
    layout.margins.top = 567;
    layout.margins.bottom = 500;
    const QString tahoma = QStringLiteral("Tahoma");
    const Font footerFont{QStringLiteral("Arial"), 8.25};
    layout.reportHeader = {1515,
                           {Picture{QString::fromLatin1(LogoResource), {76, 76, 1454, 1124}},
                            Label{QString::fromUtf8(BuildSettings::DenominationName), {0, 1200, 4200, 300},
                                  {tahoma, 9.75}}}};
    const Font lineFont{tahoma, 9};
    // Each detail band is 330 tall with fields 300 tall, so consecutive lines keep a 30-unit gap.
    // The valor field is right-aligned so amounts line up on their last digit.
    layout.detail = {330,
                     {Field{QStringLiteral("nome"), {15, 0, 6165, 300}, lineFont},
                      Field{QStringLiteral("espaco"), {6525, 0, 840, 300}, lineFont},
                      Field{QStringLiteral("valor"), {7455, 0, 1275, 300}, lineFont, Align::Right}}};
    layout.pageFooter = {345,
                         {Rule{0, 83, 10185},
                          Label{QString::fromUtf8(BuildSettings::VendorContactLine), {128, 113, 7065, 195}, footerFont},
                          PrintDate{{7290, 120, 2745, 225}, footerFont}}};
    return layout;
}

} // namespace reports
