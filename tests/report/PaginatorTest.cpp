/*
 * Tests paginate, which turns a ReportLayout and a list of rows into a PageModel: pages of texts,
 * rules and pictures placed in twips from the paper corner. The test layout's band heights fix the
 * arithmetic. The report header takes room on page one only, the page header and footer frame
 * every page, detail lines fill the space above the footer, and the report footer follows the last
 * line. The helpers find texts by position and height, so those values are chosen to differ
 * between bands. Other cases cover header and footer fields, closing lines, blank rows, masked
 * numbers, column lookup, lent room, the print date, orientation and speed.
 */
#include "ReportTestSupport.h"
#include "support/ScriptedPlatformTest.h"

#include "common/report/Paginator.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace report;
using namespace reporttest;

namespace {

// A4 portrait (16838 twips high), margins top 850 and bottom 650, so the page footer starts at
// 16838 - 650 - 400 = 15788. Page 1 has 850 + 1000 + 300 = 2150 above its first line and holds
// (15788 - 2150) / 500 = 27 lines; the other pages start at 1150 and hold 29.
constexpr int FooterTop = 15788;
// 13638 / 500 is 27.27, so 27 whole lines fit, the last ending at 2150 + 27 * 500 = 15650.
constexpr int FirstPageLines = 27;
// On the other pages, (15788 - 1150) / 500 is 29.27, so 29 lines fit.
constexpr int OtherPageLines = 29;

ReportLayout testLayout()
{
    ReportLayout layout;
    layout.caption = QStringLiteral("Teste");
    layout.reportHeader = {1000, {Label{QStringLiteral("CABEÇALHO DO RELATÓRIO"), {0, 0, 5000, 300}}}};
    layout.pageHeader = {300, {Label{QStringLiteral("CABEÇALHO DA PÁGINA"), {0, 0, 3000, 300}},
                               Field{QStringLiteral("texto"), {5000, 0, 3000, 300}}}};
    // The detail height of 500 is what detailLines selects on and what the line counts above
    // divide by.
    layout.detail = {500, {Field{QStringLiteral("texto"), {0, 0, 3000, 500}}}};
    // Footer items are placed from the footer top: the label at 100 lands at 15888, and the rule
    // at 53 lands at 15841.
    layout.pageFooter = {400, {Rule{0, 53, 10185}, Label{QStringLiteral("RODAPÉ"), {0, 100, 3000, 200}},
                               Field{QStringLiteral("texto"), {5000, 100, 3000, 200}},
                               PrintDate{{7000, 100, 3000, 200}}}};
    layout.reportFooter = {600, {Label{QStringLiteral("FIM DO RELATÓRIO"), {0, 0, 3000, 300}}}};
    return layout;
}

// The detail lines of a page, top to bottom: the texts at the detail field's left edge and height.
QStringList detailLines(const Page &page)
{
    QStringList lines;
    for (const PageText &t : page.texts)
        if (t.box.left == 850 && t.box.height == 500)
            lines << t.text;
    return lines;
}

QString textAt(const Page &page, int left, int top)
{
    for (const PageText &t : page.texts)
        if (t.box.left == left && t.box.top == top)
            return t.text;
    // A marker instead of an empty string, so that an empty position fails visibly rather than
    // matching an empty text.
    return QStringLiteral("<nada>");
}

class PaginatorTest : public ScriptedPlatformTest {};

} // namespace

TEST_F(PaginatorTest, ReportHeaderOnFirstPageOnlyAndPageFrameOnEveryPage)
{
    const PageModel model = paginate(testLayout(), numberedRows(QStringLiteral("texto"), 60));

    // 60 rows: 27 on page one and 29 on page two leave 4 for page three.
    ASSERT_EQ(model.pages.size(), 3); // 27 + 29 + 4 lines
    EXPECT_EQ(model.caption, QStringLiteral("Teste"));
    EXPECT_EQ(model.pageWidth, 11906);
    EXPECT_EQ(model.pageHeight, 16838);
    for (int i = 0; i < model.pages.size(); ++i) {
        const Page &page = model.pages[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(textsOf(page).contains(QStringLiteral("CABEÇALHO DO RELATÓRIO")), i == 0);
        EXPECT_EQ(textsOf(page).count(QStringLiteral("FIM DO RELATÓRIO")), i == 2 ? 1 : 0);
        const PageText *footer = findText(page, QStringLiteral("RODAPÉ"));
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->box.top, FooterTop + 100);
        ASSERT_EQ(page.rules.size(), 1);
        EXPECT_EQ(page.rules[0].line, QLine(850, FooterTop + 53, 850 + 10185, FooterTop + 53));
        // On page one the page header sits under the report header at 850 + 1000 = 1850; on later
        // pages it sits at the top margin, 850.
        EXPECT_EQ(findText(page, QStringLiteral("CABEÇALHO DA PÁGINA"))->box.top, i == 0 ? 1850 : 850);
    }
    EXPECT_EQ(findText(model.pages[0], QStringLiteral("CABEÇALHO DO RELATÓRIO"))->box.top, 850);
}

TEST_F(PaginatorTest, LinesFlowOnToTheNextPagesInTheGivenOrder)
{
    const Rows rows = numberedRows(QStringLiteral("texto"), 60);
    const PageModel model = paginate(testLayout(), rows);

    QStringList printed;
    for (const Page &page : model.pages)
        printed << detailLines(page);
    QStringList expected;
    for (const Row &r : rows)
        expected << r.text(QStringLiteral("texto"));
    EXPECT_EQ(printed, expected);

    EXPECT_EQ(detailLines(model.pages[0]).size(), FirstPageLines);
    EXPECT_EQ(detailLines(model.pages[1]).size(), OtherPageLines);
    EXPECT_EQ(textAt(model.pages[0], 850, 2150), QStringLiteral("linha 1"));
    EXPECT_EQ(textAt(model.pages[0], 850, 2150 + 26 * 500), QStringLiteral("linha 27"));
    EXPECT_EQ(textAt(model.pages[1], 850, 1150), QStringLiteral("linha 28"));
    for (const Page &page : model.pages)
        for (const PageText &t : page.texts)
            if (t.box.height == 500) {
                EXPECT_LE(t.box.top + t.box.height, FooterTop) << t.text.toStdString();
            }
    // The report footer follows the last line.
    EXPECT_EQ(findText(model.pages[2], QStringLiteral("FIM DO RELATÓRIO"))->box.top, 1150 + 4 * 500);
}

TEST_F(PaginatorTest, HeaderFieldsShowThePagesFirstRowAndFooterFieldsItsLast)
{
    const PageModel model = paginate(testLayout(), numberedRows(QStringLiteral("texto"), 60));

    const struct {
        int page;
        QString header, footer;
    } cases[] = {{0, "linha 1", "linha 27"}, {1, "linha 28", "linha 56"}, {2, "linha 57", "linha 60"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        const int headerTop = c.page == 0 ? 1850 : 850;
        EXPECT_EQ(textAt(model.pages[c.page], 850 + 5000, headerTop), c.header);
        EXPECT_EQ(textAt(model.pages[c.page], 850 + 5000, FooterTop + 100), c.footer);
    }
}

// The report footer never stands alone under the headings: the last line goes with it.
TEST_F(PaginatorTest, AReportFooterThatDoesNotFitTakesTheLastLineWithIt)
{
    const PageModel model = paginate(testLayout(), numberedRows(QStringLiteral("texto"), FirstPageLines));

    ASSERT_EQ(model.pages.size(), 2);
    EXPECT_EQ(detailLines(model.pages[0]).size(), FirstPageLines - 1);
    EXPECT_FALSE(textsOf(model.pages[0]).contains(QStringLiteral("FIM DO RELATÓRIO")));
    const Page &last = model.pages[1];
    EXPECT_EQ(detailLines(last), QStringList{QStringLiteral("linha 27")});
    EXPECT_EQ(findText(last, QStringLiteral("FIM DO RELATÓRIO"))->box.top, 1150 + 500);
    EXPECT_NE(findText(last, QStringLiteral("CABEÇALHO DA PÁGINA")), nullptr);
    EXPECT_NE(findText(last, QStringLiteral("RODAPÉ")), nullptr);
    EXPECT_EQ(textAt(model.pages[0], 850 + 5000, FooterTop + 100), QStringLiteral("linha 26"));
    EXPECT_EQ(textAt(last, 850 + 5000, FooterTop + 100), QStringLiteral("linha 27"));
}

// The lines a layout keeps together (a signature) and the report footer share one page, whatever the
// number of lines before them; no page holds nothing under its headings.
TEST_F(PaginatorTest, TheClosingLinesAndTheReportFooterPrintOnOnePage)
{
    ReportLayout layout = testLayout();
    // The last four rows must share the report footer's page. Every count from 1 to 70 is checked
    // so that each page boundary is crossed.
    layout.keepLastRowsTogether = 4;
    for (int count = 1; count <= 70; ++count) {
        SCOPED_TRACE(count);
        const PageModel model = paginate(layout, numberedRows(QStringLiteral("texto"), count));
        QStringList printed;
        for (const Page &page : model.pages) {
            EXPECT_FALSE(detailLines(page).isEmpty());
            printed << detailLines(page);
        }
        EXPECT_EQ(printed.size(), count);
        const Page &last = model.pages.last();
        EXPECT_TRUE(textsOf(last).contains(QStringLiteral("FIM DO RELATÓRIO")));
        const QStringList closing = printed.mid(qMax(0, count - 4));
        // Compares only the tail of the last page, since that page may also hold lines before the
        // closing four.
        EXPECT_EQ(detailLines(last).mid(qMax<qsizetype>(0, detailLines(last).size() - closing.size())), closing);
    }
    // 29 lines: the last four and the footer (2600 twips) do not fit under the 25th of the first page.
    const PageModel model = paginate(layout, numberedRows(QStringLiteral("texto"), 29));
    ASSERT_EQ(model.pages.size(), 2);
    // Page one stops at 25 lines, not 27, so that the four closing lines and the footer move
    // together.
    EXPECT_EQ(detailLines(model.pages[0]).size(), 25);
    EXPECT_EQ(detailLines(model.pages[1]),
              (QStringList{QStringLiteral("linha 26"), "linha 27", "linha 28", "linha 29"}));
}

// Blank lines at the end of a report, and a report footer that shows nothing, begin no page of headings only.
TEST_F(PaginatorTest, LinesThatPrintNothingBeginNoPage)
{
    ReportLayout layout = testLayout();
    // The footer's only item is a field that finds no column, so the footer prints nothing.
    layout.reportFooter = {600, {Field{QStringLiteral("fim"), {0, 0, 3000, 300}}}};
    Rows rows = numberedRows(QStringLiteral("texto"), FirstPageLines);
    for (int i = 0; i < 3; ++i)
        rows.append(row({{"texto", ""}}));
    const PageModel model = paginate(layout, rows);
    ASSERT_EQ(model.pages.size(), 1);
    EXPECT_EQ(detailLines(model.pages[0]).size(), FirstPageLines);

    // A blank line followed by a printed one goes on as before.
    rows.append(row({{"texto", "depois"}}));
    const PageModel more = paginate(layout, rows);
    ASSERT_EQ(more.pages.size(), 2);
    EXPECT_EQ(detailLines(more.pages[1]), QStringList{QStringLiteral("depois")});
    // The blank rows still take their room on page two, which pushes the printed line down to 1150
    // + 3 * 500.
    EXPECT_EQ(findText(more.pages[1], QStringLiteral("depois"))->box.top, 1150 + 3 * 500);
}

// A number typed in a masked box and left empty is stored as the mask's placeholders: it prints nothing.
TEST_F(PaginatorTest, AMaskedNumberHoldingOnlyItsPlaceholdersPrintsNothing)
{
    ReportLayout layout;
    // Both fields get the same stored value. Only the MaskedNumber field drops placeholder-only
    // values, so the plain field shows what a field without that rule prints.
    layout.detail = {300, {Field{QStringLiteral("cep"), {0, 0, 1500, 300}, {}, Align::Left, FieldText::MaskedNumber},
                           Field{QStringLiteral("rule"), {1600, 0, 1500, 300}}}};
    const struct {
        const char *stored;
        const char *printed;
    } cases[] = {
        {"__.___-___", ""},          {"____-____", ""},           {"(  )", ""},
        {"__.___.___\\___-__", ""}, {"__.___.___/___-__", ""},   {"13.560-000", "13.560-000"},
        {"(16)", "(16)"},            {"12.3__-___", "12.3__-___"}, {"ISENTO", "ISENTO"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        const QString stored = QString::fromUtf8(c.stored);
        const Page page = paginate(layout, {row({{"cep", stored}, {"rule", stored}})}).pages[0];
        QStringList expected{QString::fromUtf8(c.printed), stored};
        // An expected empty text is dropped, because a field that prints nothing adds no text to
        // the page.
        expected.removeAll(QString());
        EXPECT_EQ(textsOf(page), expected); // a field that prints as stored keeps a typed rule
    }
}

TEST_F(PaginatorTest, NoRowsGiveOnePageWithTheFrameAndNoFieldText)
{
    const PageModel model = paginate(testLayout(), {});

    ASSERT_EQ(model.pages.size(), 1);
    // With no rows, every label and the print date still print, and the field in the page header
    // and footer adds no text.
    EXPECT_EQ(textsOf(model.pages[0]),
              (QStringList{"CABEÇALHO DO RELATÓRIO", "CABEÇALHO DA PÁGINA", "FIM DO RELATÓRIO", "RODAPÉ",
                           "terça-feira, 15 de dezembro de 2026"}));
}

TEST_F(PaginatorTest, FieldsFindTheirColumnIgnoringCaseAndNullPrintsNothing)
{
    ReportLayout layout;
    layout.detail = {300, {Field{QStringLiteral("email"), {0, 0, 3000, 300}}}};
    const struct {
        const char *name;
        Row row;
        QStringList printed;
    } cases[] = {
        {"column written with capitals", row({{"Email", "a@b.org"}}), {"a@b.org"}},
        {"field and column differ in case", row({{"EMAIL", "c@d.org"}}), {"c@d.org"}},
        {"Null", row({{"Email", QVariant()}}), {}},
        {"empty text", row({{"Email", ""}}), {}},
        {"column missing", row({{"telefone", "1234"}}), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textsOf(paginate(layout, {c.row}).pages[0]), c.printed);
    }
}

// A left-aligned text takes the room of the items to its right on its line that print nothing, up
// to the first that prints; a text aligned otherwise, and every text of a full line, keeps its box.
TEST_F(PaginatorTest, ATextUsesTheRoomOfTheEmptyItemsBesideIt)
{
    ReportLayout layout;
    layout.detail = {300, {Field{QStringLiteral("a"), {0, 0, 3000, 300}},
                           Field{QStringLiteral("b"), {3100, 0, 2000, 300}},
                           Label{QString(), {5200, 0, 1000, 300}},
                           Field{QStringLiteral("c"), {6300, 0, 2000, 300}},
                           Field{QStringLiteral("d"), {8400, 0, 1500, 300}, {}, Align::Right},
                           Field{QStringLiteral("e"), {0, 300, 9900, 300}}}};
    const struct {
        const char *name;
        Row row;
        QList<int> widths; // of the texts printed, left to right
    } cases[] = {
        {"every column printed, the empty label lent", row({{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}}), {3000, 3100, 2000, 1500}},
        {"the first column alone: the whole line", row({{"a", "IGREJA PRESBITERIANA"}}), {9900}},
        {"empty neighbours up to a printed one", row({{"a", "A"}, {"b", ""}, {"c", "C"}}), {6200, 3600}},
        {"an empty label and column passed over", row({{"b", "B"}, {"d", "D"}}), {5200, 1500}},
        {"a right-aligned text keeps its box", row({{"d", "D"}}), {1500}},
        {"the line below is not a neighbour", row({{"c", "C"}, {"e", "E"}}), {3600, 9900}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QList<int> widths;
        const PageModel model = paginate(layout, {c.row});
        for (const PageText &t : model.pages[0].texts)
            widths << t.box.width;
        EXPECT_EQ(widths, c.widths);
    }
}

TEST_F(PaginatorTest, PrintDateIsTodayInTheLongForm)
{
    ReportLayout layout;
    // The print date takes the field's font. The date shown comes from scripted.fixedNow, not from
    // the system clock.
    layout.pageFooter = {300, {PrintDate{{0, 0, 3000, 300}, {QStringLiteral("Arial"), 8.25}}}};
    const struct {
        QDate today;
        QString printed;
    } cases[] = {
        {QDate(2026, 12, 15), "terça-feira, 15 de dezembro de 2026"},
        {QDate(2024, 2, 29), "quinta-feira, 29 de fevereiro de 2024"},
        {QDate(2026, 3, 1), "domingo, 1 de março de 2026"},
        {QDate(2027, 1, 2), "sábado, 2 de janeiro de 2027"},
    };
    for (const auto &c : cases) {
        scripted.fixedNow = QDateTime(c.today, QTime(23, 59));
        const Page page = paginate(layout, {}).pages[0];
        ASSERT_EQ(page.texts.size(), 1);
        EXPECT_EQ(page.texts[0].text, c.printed);
        EXPECT_EQ(page.texts[0].font.family, QStringLiteral("Arial"));
    }
}

TEST_F(PaginatorTest, ItemsArePlacedFromThePaperCornerInThePagesOrientation)
{
    ReportLayout layout;
    // Landscape swaps the A4 sides. The margins here are left 500, top 400, right 600 and bottom
    // 700, as the offsets below show.
    layout.orientation = QPageLayout::Landscape;
    layout.margins = {500, 400, 600, 700};
    layout.reportHeader = {2000, {Picture{QStringLiteral(":/nada.png"), {76, 76, 1440, 1100}},
                                  Rule{100, 200, 3000, 30, Qt::Vertical}}};
    layout.pageFooter = {300, {Label{QStringLiteral("rodapé"), {10, 20, 3000, 250}, {}, Align::Right}}};
    const PageModel model = paginate(layout, {});

    EXPECT_EQ(model.pageWidth, 16838);
    EXPECT_EQ(model.pageHeight, 11906);
    const Page &page = model.pages[0];
    ASSERT_EQ(page.pictures.size(), 1);
    // Each item is offset by the margins: the picture's 76 gives 76 + 500 on the left and 76 + 400
    // at the top.
    EXPECT_EQ(page.pictures[0].box.left, 576);
    EXPECT_EQ(page.pictures[0].box.top, 476);
    // The vertical rule starts at 100 + 500 and 200 + 400, and its 3000 runs downwards, ending at
    // 3600.
    EXPECT_EQ(page.rules[0].line, QLine(600, 600, 600, 3600));
    EXPECT_EQ(page.rules[0].thickness, 30);
    ASSERT_EQ(page.texts.size(), 1);
    EXPECT_EQ(page.texts[0].box.left, 510);
    // The page footer sits above the bottom margin: 11906 - 700 - 300 gives the footer top, plus
    // the label's own 20.
    EXPECT_EQ(page.texts[0].box.top, 11906 - 700 - 300 + 20);
    EXPECT_EQ(page.texts[0].align, Align::Right);
}

TEST_F(PaginatorTest, BandHigherThanAPageStillPrintsOnePerPage)
{
    ReportLayout layout = testLayout();
    // The detail band is taller than the page, yet each line still gets a page of its own rather
    // than being dropped or looping.
    layout.detail.height = 20000;
    const PageModel model = paginate(layout, numberedRows(QStringLiteral("texto"), 3));

    ASSERT_EQ(model.pages.size(), 4); // one line a page, then the report footer
    EXPECT_TRUE(textsOf(model.pages[2]).contains(QStringLiteral("linha 3")));
    EXPECT_TRUE(textsOf(model.pages[3]).contains(QStringLiteral("FIM DO RELATÓRIO")));
}

TEST_F(PaginatorTest, HundredThousandRowsPaginateQuickly)
{
    const Rows rows = numberedRows(QStringLiteral("texto"), 100000);
    QElapsedTimer timer;
    timer.start();
    const PageModel model = paginate(testLayout(), rows);
    // Pagination must finish within 3000 ms.
    EXPECT_LT(timer.elapsed(), 3000);

    // 27 on the first page, 29 on each of the others: 99973 / 29 rounded up is 3448 more pages.
    ASSERT_EQ(model.pages.size(), 3449);
    EXPECT_EQ(detailLines(model.pages.last()).last(), QStringLiteral("linha 100000"));
    EXPECT_TRUE(textsOf(model.pages.last()).contains(QStringLiteral("FIM DO RELATÓRIO")));
}
