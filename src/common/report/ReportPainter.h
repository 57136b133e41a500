#pragma once
// Paints the pages of a paginated report on screen, on paper or into a PDF file.
#include "common/report/PageModel.h"

#include <QFont>
#include <QImage>

class QFontMetricsF;
class QPainter;
class QPagedPaintDevice;

namespace report {

// The font that prints a layout's font at the given size in device pixels, with the layouts'
// families replaced by the ones every machine has (Tahoma by DejaVu Sans Condensed, Arial by Liberation Sans).
QFont deviceFont(const Font &font, double pixelsPerTwip);

// The text as it prints in a box `width` device pixels wide: whole when it fits; else a rule typed
// as underscores is cut at the box's edge, a leader of dots ("TOTAL:.... R$") is shortened to fit,
// and any other text ends in "…" a blank short of the edge.
QString fittedText(const QString &text, const QFontMetricsF &metrics, double width);

// Paints one page at the painter's origin (the paper's top left corner), `pixelsPerTwip` device
// pixels to a twip. Texts are clipped to their boxes; a picture whose resource is missing is left out.
void paintPage(QPainter &painter, const Page &page, double pixelsPerTwip);

// The page as an image on white, `zoom` 1 giving 96 dots to the inch.
QImage renderPage(const PageModel &model, int index, double zoom);

// The model's paper with no margins: the pages carry their own.
QPageLayout paperLayout(const PageModel &model);

// Paints pages first to last (0-based, inclusive) on a printer or PDF writer whose whole paper is its
// paint area. Raises AppError when the device cannot be painted on.
void paintPages(QPagedPaintDevice &device, const PageModel &model, int first, int last);

// Writes every page to a PDF file at the layout's paper size. Raises AppError when it cannot be written.
void exportPdf(const PageModel &model, const QString &path);

} // namespace report
