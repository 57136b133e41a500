/*
 * Tests for the standard frame that boundLineLayout builds around a list report, checked on the
 * pages that paginate makes. The first page carries a logo and the denomination, every page
 * carries a footer with the vendor line, the date and a rule above them, and each detail line
 * places its fields at their column edges. congregationRows feeds heading lines, a blank line,
 * column titles and items through the same bound fields. Today is the date text the footer is
 * expected to show under this fixture.
 */
#include "ReportTestSupport.h"
#include "support/ScriptedPlatformTest.h"

#include "BuildSettings.h"
#include "common/report/Paginator.h"
#include "common/report/ReportPictures.h"
#include "common/report/StandardFrame.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace report;
using namespace reporttest;

namespace {

// The denomination and the vendor line are read from the build settings, so the tests follow
// whatever the build sets.
const QString Denomination = QString::fromUtf8(BuildSettings::DenominationName);
const QString VendorLine = QString::fromUtf8(BuildSettings::VendorContactLine);
const QString Today = QStringLiteral("terça-feira, 15 de dezembro de 2026");

// The congregation list, as its module would write it.
ReportLayout congregationList()
{
    // The arguments are the caption, a row height of 270 twips, and each field's name, left edge
    // and width.
    return boundLineLayout(QStringLiteral("Cadastro de Congregações"), 270,
                           {{"congregacao", 0, 3285}, {"email", 3390, 2970}, {"telefone", 6420, 1830},
                            {"cidade", 8310, 1830}});
}

Rows congregationRows(int items)
{
    // The row keys "Email" and "Cidade" differ in case from the layout's "email" and "cidade", yet
    // their texts appear on the page, so fields are bound to columns regardless of case.
    Rows rows = {row({{"congregacao", "SÍNODO CENTRAL"}}), row({{"congregacao", "PRESBITÉRIO NORTE"}}),
                 row({{"congregacao", "IGREJA CENTRAL"}}), row({{"congregacao", ""}}),
                 row({{"congregacao", "CONGREGAÇÃO"}, {"Email", "E.MAIL"}, {"telefone", "TELEFONE"},
                      {"Cidade", "CIDADE"}})};
    for (int i = 1; i <= items; ++i)
        rows.append(row({{"congregacao", QStringLiteral("CONGREGAÇÃO %1").arg(i)},
                         {"Email", QVariant()},
                         {"telefone", "(11) 5555-0000"},
                         {"Cidade", "SÃO PAULO"}}));
    rows.append(row({{"congregacao", ""}}));
    return rows;
}

class StandardFrameTest : public ScriptedPlatformTest {};

} // namespace

TEST_F(StandardFrameTest, FramePrintsLogoDenominationVendorLineAndDate)
{
    // With 200 items the report runs past two pages, so the later pages can be checked.
    const PageModel model = paginate(congregationList(), congregationRows(200));
    ASSERT_GT(model.pages.size(), 2);
    EXPECT_EQ(model.caption, QStringLiteral("Cadastro de Congregações"));

    const Page &first = model.pages[0];
    const PageText *denomination = findText(first, Denomination);
    ASSERT_NE(denomination, nullptr);
    EXPECT_EQ(denomination->font.family, QStringLiteral("Tahoma"));
    EXPECT_DOUBLE_EQ(denomination->font.pointSize, 9.75);
    EXPECT_EQ(denomination->align, Align::Left);
    EXPECT_EQ(denomination->box.left, 850);
    // The denomination sits 1200 twips below the 850-twip top margin.
    EXPECT_EQ(denomination->box.top, 850 + 1200);
    ASSERT_EQ(first.pictures.size(), 1);
    EXPECT_EQ(first.pictures[0].resource, QString::fromLatin1(LogoResource));

    for (const Page &page : model.pages) {
        // Only the first page carries the logo picture and the denomination.
        EXPECT_EQ(page.pictures.isEmpty(), &page != &first);
        EXPECT_EQ(findText(page, Denomination) != nullptr, &page == &first);
        const PageText *vendor = findText(page, VendorLine);
        const PageText *date = findText(page, Today);
        ASSERT_NE(vendor, nullptr);
        ASSERT_NE(date, nullptr);
        for (const PageText *t : {vendor, date}) {
            EXPECT_EQ(t->font.family, QStringLiteral("Arial"));
            EXPECT_DOUBLE_EQ(t->font.pointSize, 8.25);
            EXPECT_EQ(t->align, Align::Left);
        }
        // The vendor line has to end before the date begins.
        EXPECT_LT(vendor->box.left + vendor->box.width, date->box.left);
        ASSERT_EQ(page.rules.size(), 1);
        // Every page's single rule is horizontal and 10185 twips long.
        EXPECT_EQ(page.rules[0].line.dx(), 10185);
        EXPECT_EQ(page.rules[0].line.dy(), 0);
        EXPECT_LT(page.rules[0].line.y1(), vendor->box.top);
        // The footer sits at the bottom of the page, inside the bottom margin's edge.
        EXPECT_LE(date->box.top + date->box.height, model.pageHeight - 650);
        // The vendor line also starts within 400 twips of that edge.
        EXPECT_GT(vendor->box.top, model.pageHeight - 650 - 400);
    }
}

TEST_F(StandardFrameTest, DetailLinePlacesEachColumnAtItsLeftEdge)
{
    const PageModel model = paginate(congregationList(), congregationRows(1));
    ASSERT_EQ(model.pages.size(), 1);
    const Page &page = model.pages[0];

    // The heading lines, a blank line, the column titles, one congregation and a last blank line.
    EXPECT_EQ(textsOf(page),
              (QStringList{Denomination, "SÍNODO CENTRAL", "PRESBITÉRIO NORTE", "IGREJA CENTRAL", "CONGREGAÇÃO",
                           "E.MAIL", "TELEFONE", "CIDADE", "CONGREGAÇÃO 1", "(11) 5555-0000", "SÃO PAULO",
                           VendorLine, Today}));
    // Detail lines start 1530 twips below the top margin.
    const int firstLine = 850 + 1530;
    const struct {
        QString text;
        // Offsets are counted from the 850-twip left margin and from the first detail line. Each
        // row adds 270 twips, so row n sits n × 270 down.
        int left, top, width;
    } cases[] = {
        {"SÍNODO CENTRAL", 0, 0, 10140}, // a heading alone on its line takes the whole line {"CONGREGAÇÃO", 0, 4 * 270, 3285}, {"E.MAIL", 3390, 4 * 270, 2970},
        {"TELEFONE", 6420, 4 * 270, 1830}, {"CIDADE", 8310, 4 * 270, 1830}, {"SÃO PAULO", 8310, 5 * 270, 1830},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const PageText *t = findText(page, c.text);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->box.left, 850 + c.left);
        EXPECT_EQ(t->box.top, firstLine + c.top);
        EXPECT_EQ(t->box.width, c.width);
        // Every text box takes the full row height of 270.
        EXPECT_EQ(t->box.height, 270);
        EXPECT_EQ(t->font.family, QStringLiteral("Tahoma"));
        EXPECT_DOUBLE_EQ(t->font.pointSize, 8.25);
    }
}

TEST_F(StandardFrameTest, FooterPrintedOnceAtTheEndFollowsTheLastLine)
{
    // This layout uses a 210-twip row, a right-aligned amount column, the default font, and a
    // footer printed only once, at the end.
    const ReportLayout layout = boundLineLayout(QStringLiteral("Conciliação do Caixa"), 210,
                                                {{"Dizimista", 0, 4350}, {"dizimo", 4890, 1725, Align::Right}},
                                                Font(), FooterPrinted::OnceAtEnd);
    const PageModel model = paginate(layout, numberedRows(QStringLiteral("Dizimista"), 150));
    ASSERT_GE(model.pages.size(), 2);

    for (const Page &page : model.pages) {
        const bool last = &page == &model.pages.last();
        EXPECT_EQ(findText(page, VendorLine) != nullptr, last);
        EXPECT_EQ(findText(page, Today) != nullptr, last);
        // The footer rule, like its texts, appears only on the last page.
        EXPECT_EQ(page.rules.size(), last ? 1 : 0);
    }
    const Page &last = model.pages.last();
    const PageText *lastLine = findText(last, QStringLiteral("linha 150"));
    ASSERT_NE(lastLine, nullptr);
    // The footer starts 83 twips below the bottom of the last detail line, whose row is 210 twips
    // tall.
    EXPECT_EQ(findText(last, VendorLine)->box.top, lastLine->box.top + 210 + 83);
}

TEST_F(StandardFrameTest, LogoResourceIsAPicture)
{
    // The pictures have to be registered before the logo resource can be loaded as an image.
    registerReportPictures();
    const QImage logo(QString::fromLatin1(LogoResource));
    EXPECT_FALSE(logo.isNull());
}

TEST_F(StandardFrameTest, ReportCanPrintATitleInPlaceOfTheDenomination)
{
    ReportLayout layout = congregationList();
    // HeaderLabelItem indexes the header label. std::get throws if that item is not a Label.
    auto &label = std::get<Label>(layout.reportHeader.items[HeaderLabelItem]);
    EXPECT_EQ(label.text, Denomination);
    label.text = QStringLiteral("BALANÇO DE 2026");
    // Even with no rows, paginating gives a page that carries the header.
    const Page page = paginate(layout, {}).pages[0];
    EXPECT_NE(findText(page, QStringLiteral("BALANÇO DE 2026")), nullptr);
    EXPECT_EQ(findText(page, Denomination), nullptr);
}
