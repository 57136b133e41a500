#pragma once
// How wide a text of a page prints, in twips, in the face the painter draws it with.
#include "common/report/PageModel.h"
#include "common/report/ReportPainter.h"

#include <QFontMetricsF>

inline double printedWidth(const report::PageText &t)
{
    return QFontMetricsF(report::deviceFont(t.font, 1.0)).horizontalAdvance(t.text);
}
