/*
 * Builds the layouts of the line reports: a header with the logo as item 0 and the denomination's
 * label as item 1, the place HeaderLabelItem names, and a footer with a rule, the vendor's contact
 * line and the date of printing. The footer goes into the page footer or the report footer as
 * FooterPrinted says, and boundLineLayout adds one field per column to the detail line.
 */
#include "common/report/StandardFrame.h"

#include "BuildSettings.h"
#include "common/report/ReportPictures.h"

namespace report {

namespace {

const Font FooterFont{QStringLiteral("Arial"), 8.25};

Section frameHeader()
{
    return {1530,
            {Picture{QString::fromLatin1(LogoResource), {76, 76, 1440, 1100}},
             Label{QString::fromUtf8(BuildSettings::DenominationName), {0, 1200, 4200, 315},
                   {QStringLiteral("Tahoma"), 9.75}}}};
}

Section frameFooter()
{
    return {330,
            {Rule{0, 53, 10185},
             Label{QString::fromUtf8(BuildSettings::VendorContactLine), {83, 83, 7065, 195}, FooterFont},
             PrintDate{{7400, 83, 2745, 225}, FooterFont}}};
}

} // namespace

ReportLayout standardFrame(const QString &caption, FooterPrinted footer)
{
    ReportLayout layout;
    layout.caption = caption;
    layout.reportHeader = frameHeader();
    (footer == FooterPrinted::EveryPage ? layout.pageFooter : layout.reportFooter) = frameFooter();
    return layout;
}

ReportLayout boundLineLayout(const QString &caption, int lineHeight, const QList<DetailColumn> &columns,
                             const Font &font, FooterPrinted footer)
{
    ReportLayout layout = standardFrame(caption, footer);
    layout.detail.height = lineHeight;
    // Every column becomes a field at the line's top, lineHeight high, in the one font given; with
    // no columns the detail keeps its height but prints nothing.
    for (const DetailColumn &c : columns)
        layout.detail.items.append(Field{c.column, {c.left, 0, c.width, lineHeight}, font, c.align});
    return layout;
}

} // namespace report
