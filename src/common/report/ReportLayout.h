#pragma once
// A report's layout: plain data, no logic. Every position and size is in twips
// (1440 to the inch, 20 to the point, 15 to a pixel at 96 dpi), measured from the
// top left corner of the section that holds the item.
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <variant>

namespace report {

inline constexpr int TwipsPerInch = 1440;
inline constexpr int TwipsPerPoint = 20;

enum class Align { Left, Right, Centre };

struct Font {
    Font(QString family = QStringLiteral("Tahoma"), double pointSize = 8.25, bool bold = false, bool italic = false)
        : family(std::move(family)), pointSize(pointSize), bold(bold), italic(italic) {}
    QString family;
    double pointSize;
    bool bold;
    bool italic;
};

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A fixed text.
struct Label {
    Label(QString text = {}, Box box = {}, Font font = {}, Align align = Align::Left)
        : text(std::move(text)), box(box), font(std::move(font)), align(align) {}
    QString text;
    Box box;
    Font font;
    Align align;
};

// What a field prints of its column's text.
enum class FieldText {
    AsStored,
    // A number typed in a masked box (postal code, telephone, tax number): a text of nothing but the
    // mask's placeholders and separators, stored for a box left empty, prints nothing.
    MaskedNumber,
};

// The text of a column of the row being printed; the name is matched ignoring case,
// and a Null or missing column prints nothing.
struct Field {
    Field(QString column = {}, Box box = {}, Font font = {}, Align align = Align::Left,
          FieldText shows = FieldText::AsStored)
        : column(std::move(column)), box(box), font(std::move(font)), align(align), shows(shows) {}
    QString column;
    Box box;
    Font font;
    Align align;
    FieldText shows;
};

// The date of printing in the long pt-BR form ("terça-feira, 15 de dezembro de 2026").
struct PrintDate {
    PrintDate(Box box = {}, Font font = {}, Align align = Align::Left)
        : box(box), font(std::move(font)), align(align) {}
    Box box;
    Font font;
    Align align;
};

struct Rule {
    Rule(int left = 0, int top = 0, int length = 0, int thickness = 15, Qt::Orientation orientation = Qt::Horizontal)
        : left(left), top(top), length(length), thickness(thickness), orientation(orientation) {}
    int left;
    int top;
    int length;
    int thickness;
    Qt::Orientation orientation;
};

// A Qt resource path; a missing resource draws nothing.
struct Picture {
    Picture(QString resource = {}, Box box = {}) : resource(std::move(resource)), box(box) {}
    QString resource;
    Box box;
};

using Item = std::variant<Label, Field, PrintDate, Rule, Picture>;

struct Section {
    int height = 0;
    QList<Item> items;
};

struct Margins {
    int left = 850;
    int top = 850;
    int right = 850;
    int bottom = 650;
};

// Sections print in this order: the report header once at the top of the first page, the page header
// at the top of every page, the detail once per row, the report footer once after the last row, and the
// page footer at the bottom of every page. Fields of a header bind to the first row printed below it on
// that page, fields of a footer to the last row printed above it.
// The report's closing (its last `keepLastRowsTogether` rows, at least the last one, and the report
// footer) prints on one page, so that neither a signature nor the report footer stands alone under the
// headings; rows that print nothing never begin a page of their own.
struct ReportLayout {
    QString caption; // the viewer's title
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    Margins margins;
    Section reportHeader;
    Section pageHeader;
    Section detail;
    Section pageFooter;
    Section reportFooter;
    int keepLastRowsTogether = 0;
};

} // namespace report
