/*
 * Draws a PageModel into a QImage for the screen, onto a paged paint device for printing, or into
 * a PDF file. Every path goes through paintPage, which scales twips to device units by one factor
 * and draws pictures, then rules, then texts, so texts lie above rules. Fonts are mapped to
 * installed families and sized in pixels, and fittedText shortens each text to its box's width.
 * paintOn begins the painter, turns a failed begin into an AppError, and starts a new device page
 * before each page after the first.
 */
#include "common/report/ReportPainter.h"

#include "common/AppError.h"
#include "common/Platform.h"
#include "common/report/ReportPictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace report {

namespace {

// Path/file access error, as the old runtime numbered it.
constexpr int FileAccessError = 75;
// At zoom 1, 96 pixels per 1440 twips is 1/15 pixel per twip, so an A4 page 11906 twips wide
// renders 794 pixels wide.
constexpr double ScreenPixelsPerTwip = 96.0 / TwipsPerInch;

// Gives the families to try in order; the name is matched trimmed and ignoring case, and any other
// family keeps its own name with DejaVu Sans after it.
QStringList familiesFor(const QString &family)
{
    const QString name = family.trimmed().toLower();
    // Tahoma is a condensed Verdana-like face: the wide DejaVu Sans runs texts sized for it over their
    // boxes. The condensed face is asked for by its own family, so that no face is squeezed to fit.
    if (name == QLatin1String("tahoma") || name == QLatin1String("ms sans serif"))
        return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                QStringLiteral("Liberation Sans")};
    if (name == QLatin1String("arial"))
        return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    if (name == QLatin1String("arial narrow"))
        return {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Liberation Sans")};
    if (name == QLatin1String("times new roman"))
        return {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    if (name == QLatin1String("courier new"))
        return {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    return {family, QStringLiteral("DejaVu Sans")};
}

QRectF deviceRect(const Box &box, double scale)
{
    return QRectF(box.left * scale, box.top * scale, box.width * scale, box.height * scale);
}

int alignmentFlags(Align align)
{
    switch (align) {
    case Align::Right:
        return Qt::AlignRight;
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Left:
        break;
    }
    // Align::Left, and any value the switch does not name, aligns left.
    return Qt::AlignLeft;
}

void paintOn(QPagedPaintDevice &device, const PageModel &model, int first, int last, const QString &failure)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw AppError(FileAccessError, failure);
    // The scale is the device's logical dots per inch over twips per inch.
    const double scale = double(device.logicalDpiX()) / TwipsPerInch;
    for (int i = first; i <= last; ++i) {
        // Only pages after the first call newPage, because the device already holds a first page
        // once the painter has begun.
        if (i > first)
            device.newPage();
        // first and last are inclusive indices, and at() expects both to lie within model.pages.
        paintPage(painter, model.pages.at(i), scale);
    }
    painter.end();
}

} // namespace

QPageLayout paperLayout(const PageModel &model)
{
    // Zero margins: model positions are measured from the paper's corner and already include the
    // layout's margins.
    return QPageLayout(model.pageSize, model.orientation, QMarginsF(0, 0, 0, 0));
}

QFont deviceFont(const Font &font, double pixelsPerTwip)
{
    QFont qfont;
    qfont.setFamilies(familiesFor(font.family));
    // Points times 20 give twips, and twips times pixels per twip give pixels. The default 8.25 pt
    // at 1/15 gives 165/15 = 11 pixels, and the size is never below 1.
    qfont.setPixelSize(qMax(1, qRound(font.pointSize * TwipsPerPoint * pixelsPerTwip)));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    return qfont;
}

QString fittedText(const QString &text, const QFontMetricsF &metrics, double width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // A rule typed as underscores is cut at the box's edge, so that the rules of neighbouring boxes join.
    static const QRegularExpression typedRule(QStringLiteral("^ *_+ *$"));
    if (typedRule.match(text).hasMatch())
        return text;
    // A leader of dots gives up dots until the words on both of its sides print.
    static const QRegularExpression leader(QStringLiteral("\\.{4,}"));
    QRegularExpressionMatch longest;
    // Only the longest run of four or more dots is shortened. Among runs of equal length the first
    // is kept, because a later run must be strictly longer to replace it.
    for (const QRegularExpressionMatch &m : leader.globalMatch(text))
        if (m.capturedLength() > longest.capturedLength())
            longest = m;
    if (longest.hasMatch()) {
        const QString before = text.left(longest.capturedStart()), after = text.mid(longest.capturedEnd());
        // Dots are removed one at a time, never below three: a run of 10 tries 9 down to 3, and if
        // even 3 do not fit, the text goes on to be elided.
        for (qsizetype dots = longest.capturedLength() - 1; dots >= 3; --dots) {
            const QString shortened = before + QString(dots, u'.') + after;
            if (metrics.horizontalAdvance(shortened) <= width)
                return shortened;
        }
    }
    // Anything else ends in "…", a blank short of the edge, rather than in half a letter against the next column.
    return metrics.elidedText(text, Qt::ElideRight, width - metrics.horizontalAdvance(u' '));
}

void paintPage(QPainter &painter, const Page &page, double pixelsPerTwip)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Registration comes before any QImage is built from a resource path.
    registerReportPictures();
    for (const PagePicture &picture : page.pictures) {
        const QImage image(picture.resource);
        if (!image.isNull())
            painter.drawImage(deviceRect(picture.box, pixelsPerTwip), image);
    }
    for (const PageRule &rule : page.rules) {
        // A thickness in twips is scaled and held to at least 1: the default 15 twips is 1 pixel
        // on screen at zoom 1 and 15 units in the PDF.
        QPen pen(Qt::black, qMax(1.0, rule.thickness * pixelsPerTwip));
        // Flat caps end each rule exactly at its end points instead of half a pen width beyond
        // them.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QLineF(QPointF(rule.line.p1()) * pixelsPerTwip, QPointF(rule.line.p2()) * pixelsPerTwip));
    }
    painter.setPen(Qt::black);
    for (const PageText &text : page.texts) {
        const QRectF rect = deviceRect(text.box, pixelsPerTwip);
        // The clip keeps every drawn glyph inside its own box; save and restore around the page
        // undo it.
        painter.setClipRect(rect);
        painter.setFont(deviceFont(text.font, pixelsPerTwip));
        // The metrics are taken for the painter's device, so the fitted width is measured as the
        // text will be drawn there.
        const QString shown = fittedText(text.text, QFontMetricsF(painter.font(), painter.device()), rect.width());
        painter.drawText(rect, alignmentFlags(text.align) | Qt::AlignTop | Qt::TextSingleLine, shown);
    }
    painter.restore();
}

QImage renderPage(const PageModel &model, int index, double zoom)
{
    // The zoom multiplies the screen scale, and each side is at least 1 pixel, so the image is
    // never empty.
    const double scale = ScreenPixelsPerTwip * zoom;
    QImage image(qMax(1, qRound(model.pageWidth * scale)), qMax(1, qRound(model.pageHeight * scale)),
                 QImage::Format_RGB32);
    // An RGB32 image has no alpha, and its pixels are not set when it is created; the white fill
    // gives the paper.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(painter, model.pages.at(index), scale);
    return image;
}

void paintPages(QPagedPaintDevice &device, const PageModel &model, int first, int last)
{
    paintOn(device, model, first, last,
            QStringLiteral("Não foi possível imprimir o relatório \"%1\".").arg(model.caption));
}

void exportPdf(const PageModel &model, const QString &path)
{
    QPdfWriter writer(path);
    // At 1440 dots per inch one device unit is one twip, so paintOn's scale comes to 1.
    writer.setResolution(TwipsPerInch);
    writer.setPageLayout(paperLayout(model));
    writer.setTitle(model.caption);
    writer.setCreator(QString::fromLatin1(ApplicationTitle));
    // The last index is one less than the page count; with no pages the loop in paintOn draws
    // nothing.
    paintOn(writer, model, 0, int(model.pages.size()) - 1,
            QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(path));
}

} // namespace report
