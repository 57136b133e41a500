#pragma once
// The paginated report: what each page shows, at absolute positions in twips from the
// paper's top left corner. Painted on screen, on paper or into a PDF; read by tests.
#include "common/report/ReportLayout.h"

#include <QLine>
#include <QList>
#include <QString>

namespace report {

struct PageText {
    QString text;
    Box box;
    Font font;
    Align align = Align::Left;
};

struct PageRule {
    QLine line;
    int thickness = 15;
};

struct PagePicture {
    QString resource;
    Box box;
};

struct Page {
    QList<PageText> texts;
    QList<PageRule> rules;
    QList<PagePicture> pictures;
};

struct PageModel {
    QString caption;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int pageWidth = 0;  // twips, in the page's orientation
    int pageHeight = 0;
    QList<Page> pages;
};

} // namespace report
