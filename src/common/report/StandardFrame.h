#pragma once
// The frame shared by the line reports: the logo and the denomination's name at the top of the first
// page, and at the bottom of every page (or once, after the last line) a rule, the vendor's contact
// line and the date of printing. Each report adds its detail line to it.
#include "common/report/ReportLayout.h"

namespace report {

enum class FooterPrinted { EveryPage, OnceAtEnd };

// One text field of a detail line, at the line's top and as high as the line.
struct DetailColumn {
    DetailColumn(QString column, int left, int width, Align align = Align::Left)
        : column(std::move(column)), left(left), width(width), align(align) {}
    QString column;
    int left;
    int width;
    Align align;
};

inline constexpr int FrameWidth = 10200;
// Position in the frame's report header of the denomination's label, for a report that prints a
// title in its place; the logo comes first.
inline constexpr int HeaderLabelItem = 1;

ReportLayout standardFrame(const QString &caption, FooterPrinted footer = FooterPrinted::EveryPage);

// A bound line layout: the frame and a detail line printing the given columns of every row.
ReportLayout boundLineLayout(const QString &caption, int lineHeight, const QList<DetailColumn> &columns,
                             const Font &font = Font(), FooterPrinted footer = FooterPrinted::EveryPage);

} // namespace report
