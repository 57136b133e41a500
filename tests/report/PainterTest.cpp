/*
 * Tests for the report painter. deviceFont maps a layout font onto an installed face and a pixel
 * size, renderPage draws one page of a PageModel into an image at a zoom, fittedText shortens a
 * text to a width, and exportPdf writes every page to a file or raises AppError. Rendered pages
 * are checked by scanning for pixel columns that hold dark ink. Px ties twips to pixels at zoom 1,
 * at 15 twips a pixel. onePage wraps a single page in a model so that each test builds only the
 * page's contents.
 */
#include "ReportTestSupport.h"

#include "common/AppError.h"
#include "common/report/ReportPainter.h"
#include "common/report/ReportPictures.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;
using namespace reporttest;

namespace {

// Pixels per twip at zoom 1 (96 dpi).
constexpr double Px = 1.0 / 15;

// The 11906 by 16838 twip page renders at zoom 1 as 794 by 1123 pixels, since 11906 / 15 ≈ 794 and
// 16838 / 15 ≈ 1123.
PageModel onePage(const Page &page)
{
    PageModel model;
    model.caption = QStringLiteral("Teste");
    model.pageWidth = 11906;
    model.pageHeight = 16838;
    model.pages = {page};
    return model;
}

// The columns (left to right, in image pixels) holding any dark pixel within rows top..bottom.
std::pair<int, int> inkColumns(const QImage &image, int top, int bottom)
{
    // Both stay -1 when the rows hold no ink, so an empty area gives {-1, -1}.
    int first = -1, last = -1;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                // Each row is scanned from the left, but a later row can start further left, so
                // first is compared as well as set.
                if (first < 0 || x < first)
                    first = x;
                last = qMax(last, x);
            }
    return {first, last};
}

// The comparison is exact, so even one faint anti-aliased pixel makes the page count as not white.
bool allWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

TEST(ReportPainter, LayoutFontsAreReplacedByInstalledFamilies)
{
    const struct {
        QString family;
        QStringList accepted;
    } cases[] = {
        {"Tahoma", {"DejaVu Sans Condensed"}},
        {"MS Sans Serif", {"DejaVu Sans Condensed"}},
        {"Arial", {"Liberation Sans"}},
        {"Arial Narrow", {"Liberation Sans Narrow"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.family.toStdString());
        // The third font field asks for bold. The size follows from 8.25 × 96 / 72 = 11 pixels.
        const QFont font = deviceFont({c.family, 8.25, true}, Px);
        EXPECT_TRUE(c.accepted.contains(QFontInfo(font).family())) << QFontInfo(font).family().toStdString();
        EXPECT_EQ(font.pixelSize(), 11); // 8.25 pt at 96 dpi
        EXPECT_TRUE(font.bold());
    }
    // Texts sized for Tahoma fit only in a condensed face: the wide DejaVu Sans runs them over their boxes.
    const QString text = QStringLiteral("TOTAL:") + QString(52, u'.') + QStringLiteral(" R$");
    QFont wide(QStringLiteral("DejaVu Sans"));
    wide.setPixelSize(11);
    // This guards the comparison below, which would otherwise measure some fallback face in place
    // of DejaVu Sans.
    ASSERT_EQ(QFontInfo(wide).family(), "DejaVu Sans");
    const double tahomaWidth = QFontMetricsF(deviceFont({"Tahoma", 8.25}, Px)).horizontalAdvance(text);
    // The face standing in for Tahoma must be at least 7% narrower than DejaVu Sans on the same
    // text.
    EXPECT_LT(tahomaWidth, 0.93 * QFontMetricsF(wide).horizontalAdvance(text));
}

TEST(ReportPainter, TextIsAlignedAndKeptInsideItsBox)
{
    // At 15 twips a pixel, a left of 1500 is column 100 and a width of 3000 is 200 pixels.
    const Box box{1500, 1500, 3000, 300}; // pixels 100 to 300 across, 100 to 120 down
    const QString longText = QStringLiteral("UM TEXTO MUITO MAIS LARGO DO QUE A CAIXA QUE O RECEBE NA PÁGINA");
    const struct {
        const char *name;
        QString text;
        Align align;
        // These are the accepted ranges of the first and last ink columns.
        int firstFrom, firstTo, lastFrom, lastTo;
    } cases[] = {
        {"left", "TOTAL", Align::Left, 100, 102, 120, 150},
        {"right", "TOTAL", Align::Right, 250, 280, 297, 299},
        {"centre", "TOTAL", Align::Centre, 175, 190, 210, 225},
        {"cut, ending in an ellipsis short of the edge", longText, Align::Left, 100, 102, 280, 299},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Page page;
        page.texts.append({c.text, box, {}, c.align});
        const QImage image = renderPage(onePage(page), 0, 1.0);
        // The page holds only this one text, so the whole image is scanned.
        const auto [first, last] = inkColumns(image, 0, image.height() - 1);
        EXPECT_GE(first, c.firstFrom);
        EXPECT_LE(first, c.firstTo);
        EXPECT_GE(last, c.lastFrom);
        EXPECT_LE(last, c.lastTo);
        if (c.align == Align::Centre) {
            // For centred text, first + last should be about twice the box's middle column, (100 +
            // 300) / 2 = 200.
            EXPECT_NEAR(first + last, 400, 4);
        }
    }
}

TEST(ReportPainter, TextsWiderThanTheirBoxesAreFittedByKind)
{
    // As printed into a PDF (a pixel to a twip), in the tithes report's 2760-twip account column.
    const QFontMetricsF metrics(deviceFont({"Tahoma", 8.25}, 1.0));
    // At scale 1.0 a pixel is a twip, so this width is the column's width in twips.
    const double width = 2760;
    const QString total = QStringLiteral("TOTAL:") + QString(52, u'.') + QStringLiteral(" R$");
    // The text has to overflow the column first, or fitting it would prove nothing.
    ASSERT_GT(metrics.horizontalAdvance(total), width);
    const QString leader = fittedText(total, metrics, width);
    // A dotted leader keeps both its label and its ending, and gives up dots from the middle.
    EXPECT_TRUE(leader.startsWith("TOTAL:....") && leader.endsWith(". R$")) << leader.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(leader), width);
    // One more dot would overflow, so the fitting removed no more than it had to.
    EXPECT_GT(metrics.horizontalAdvance(leader + "."), width); // no more dots given up than needed

    const QString rule(60, u'_');
    // A run of underscores comes back unchanged.
    EXPECT_EQ(fittedText(rule, metrics, width), rule);
    const QString name = QStringLiteral("MANUTENÇÃO DO TEMPLO E DEPENDÊNCIAS... DA SEDE E DAS CONGREGAÇÕES");
    const QString cut = fittedText(name, metrics, width);
    // Any other text is cut and ends in an ellipsis, and what comes before the ellipsis is a
    // prefix of the original.
    EXPECT_TRUE(cut.endsWith(u'…') && name.startsWith(cut.chopped(1))) << cut.toStdString();
    // The cut leaves room for a blank after it.
    EXPECT_LE(metrics.horizontalAdvance(cut + ' '), width);
    EXPECT_EQ(fittedText("TOTAL:...... R$", metrics, width), "TOTAL:...... R$");
}

TEST(ReportPainter, RulesAndPicturesAreDrawnAndMissingPicturesLeftOut)
{
    Page missing;
    // The resource does not exist, and the page still renders, blank, with no error.
    missing.pictures.append({QStringLiteral(":/report/nao-existe.png"), {0, 0, 1440, 1100}});
    EXPECT_TRUE(allWhite(renderPage(onePage(missing), 0, 1.0)));

    Page drawn;
    // At 15 twips a pixel, this box starts at column and row 96, is 96 pixels wide and about 73
    // pixels tall (1100 / 15).
    drawn.pictures.append({QString::fromLatin1(LogoResource), {1440, 1440, 1440, 1100}});
    // The rule runs from column 100 to 300 on row 400, and a width of 15 twips is one pixel.
    drawn.rules.append({QLine(1500, 6000, 4500, 6000), 15});
    const QImage image = renderPage(onePage(drawn), 0, 1.0);
    const auto [logoFirst, logoLast] = inkColumns(image, 96, 96 + 73);
    EXPECT_GE(logoFirst, 96);
    EXPECT_LE(logoLast, 96 + 96);
    // Rows 399 to 401 allow for the line landing a row either side. The ink ends at column 299,
    // one short of 4500 / 15.
    const auto [ruleFirst, ruleLast] = inkColumns(image, 399, 401);
    EXPECT_EQ(ruleFirst, 100);
    EXPECT_EQ(ruleLast, 299);
}

TEST(ReportPainter, ZoomScalesThePage)
{
    const QImage normal = renderPage(onePage(Page()), 0, 1.0);
    const QImage doubled = renderPage(onePage(Page()), 0, 2.0);
    EXPECT_EQ(normal.size(), QSize(794, 1123));
    EXPECT_NEAR(doubled.width(), 2 * normal.width(), 1);
    EXPECT_NEAR(doubled.height(), 2 * normal.height(), 1);
}

TEST(ReportPainter, PdfHoldsEveryPage)
{
    QTemporaryDir folder;
    PageModel model = onePage(Page());
    // The page that onePage added is dropped, while its caption and page size are kept.
    model.pages.clear();
    for (int i = 1; i <= 3; ++i) {
        Page page;
        page.texts.append({QStringLiteral("PÁGINA %1").arg(i), {850, 850, 3000, 300}, {}, Align::Left});
        page.rules.append({QLine(850, 1200, 11035, 1200), 15});
        model.pages.append(page);
    }
    const QString path = folder.filePath(QStringLiteral("relatorio.pdf"));
    exportPdf(model, path);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // Each of the four delimiters after "/Type /Page" rules out "/Type /Pages", so only page
    // objects are counted.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/")
                  + pdf.count("/Type /Page "),
              3);
}

TEST(ReportPainter, PdfThatCannotBeWrittenRaises)
{
    QTemporaryDir folder;
    // The parent folder does not exist, so the file cannot be created.
    const QString path = folder.filePath(QStringLiteral("pasta-que-nao-existe/relatorio.pdf"));
    try {
        exportPdf(onePage(Page()), path);
        FAIL() << "no error raised";
    } catch (const AppError &e) {
        // The error's description has to name the path that failed.
        EXPECT_TRUE(e.description().contains(path));
    }
    // A failed export leaves no file behind.
    EXPECT_FALSE(QFile::exists(path));
}
