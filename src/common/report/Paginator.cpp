#include "common/report/Paginator.h"

#include "common/Platform.h"
#include "common/Calendar.h"

#include <algorithm>
#include <limits>

namespace report {

QSize pageSizeInTwips(const QPageSize &pageSize, QPageLayout::Orientation orientation)
{
    const QSizeF mm = pageSize.size(QPageSize::Millimeter);
    const QSize twips(qRound(mm.width() * TwipsPerInch / 25.4), qRound(mm.height() * TwipsPerInch / 25.4));
    return orientation == QPageLayout::Landscape ? twips.transposed() : twips;
}

namespace {

bool onOneLine(const Box &a, const Box &b)
{
    return a.top < b.top + b.height && b.top < a.top + a.height;
}

bool onlyMaskPlaceholders(const QString &text)
{
    static const QString maskCharacters = QStringLiteral("_.-/\\() ");
    return std::all_of(text.begin(), text.end(), [](QChar c) { return maskCharacters.contains(c); });
}

QString printedText(const Field &field, const Row &row)
{
    const QString text = row.text(field.column);
    if (field.shows == FieldText::MaskedNumber && onlyMaskPlaceholders(text))
        return QString();
    return text;
}

// Whether the section shows anything over the row: a spacer line prints nothing.
bool printsOver(const Section &section, const Row &row)
{
    return std::any_of(section.items.begin(), section.items.end(), [&row](const Item &item) {
        if (const auto *label = std::get_if<Label>(&item))
            return !label->text.isEmpty();
        if (const auto *field = std::get_if<Field>(&item))
            return !printedText(*field, row).isEmpty();
        return true;
    });
}

// What each item of the section prints over the row, by its place among the items (empty for an
// item that is not a field): every field's text is read once, though each one's room depends on
// what its neighbours print.
QStringList printedTexts(const Section &section, const Row &row)
{
    QStringList texts;
    texts.reserve(section.items.size());
    for (const Item &item : section.items) {
        const auto *field = std::get_if<Field>(&item);
        texts.append(field ? printedText(*field, row) : QString());
    }
    return texts;
}

// A left-aligned text may use the room of the items to its right on its line that print nothing,
// up to the first that prints: a heading given in a line's first column (the church's name, its
// synod) is not cut at that column's width, and no text runs into another. `texts` are the
// section's printed texts over the row (printedTexts).
Box roomOnItsLine(const Section &section, const Field &field, const QStringList &texts)
{
    Box box = field.box;
    if (field.align != Align::Left)
        return box;
    const int ownRight = box.left + box.width;
    int stop = std::numeric_limits<int>::max();
    QList<Box> unprinted;
    for (qsizetype i = 0; i < section.items.size(); ++i) {
        const Item &item = section.items[i];
        Box other;
        bool prints = false;
        if (const auto *neighbour = std::get_if<Field>(&item)) {
            other = neighbour->box;
            prints = !texts[i].isEmpty();
        } else if (const auto *label = std::get_if<Label>(&item)) {
            other = label->box;
            prints = !label->text.isEmpty();
        } else if (const auto *date = std::get_if<PrintDate>(&item)) {
            other = date->box;
            prints = true;
        } else {
            continue;
        }
        if (other.left < ownRight || !onOneLine(box, other))
            continue;
        if (prints)
            stop = qMin(stop, other.left);
        else
            unprinted.append(other);
    }
    int right = ownRight;
    for (const Box &other : unprinted)
        if (other.left + other.width <= stop)
            right = qMax(right, other.left + other.width);
    box.width = right - box.left;
    return box;
}

class Paginator {
public:
    Paginator(const ReportLayout &layout, const Rows &rows)
        : layout_(layout), rows_(rows), printDate_(longDate(platform().now().date()))
    {
        const QSize size = pageSizeInTwips(layout.pageSize, layout.orientation);
        model_.caption = layout.caption;
        model_.pageSize = layout.pageSize;
        model_.orientation = layout.orientation;
        model_.pageWidth = size.width();
        model_.pageHeight = size.height();
        footerTop_ = size.height() - layout.margins.bottom - layout.pageFooter.height;
    }

    PageModel run()
    {
        startPage(true, 0);
        const Row &lastRow = rowAt(rows_.size() - 1);
        const bool footerPrints = printsOver(layout_.reportFooter, lastRow);
        // From the back: whether anything from row i on prints, the report footer included.
        QList<bool> printsFrom(rows_.size() + 1, footerPrints);
        for (qsizetype i = rows_.size() - 1; i >= 0; --i)
            printsFrom[i] = printsFrom[i + 1] || printsOver(layout_.detail, rows_[i]);
        const qsizetype closing = qMax<qsizetype>(0, rows_.size() - qMax(1, layout_.keepLastRowsTogether));
        const int closingHeight = int(rows_.size() - closing) * layout_.detail.height + layout_.reportFooter.height;
        for (qsizetype i = 0; i < rows_.size(); ++i) {
            if (!makeRoomFor(i == closing ? closingHeight : layout_.detail.height, i, printsFrom[i]))
                break;
            place(layout_.detail, rows_[i]);
            lastOnPage_ = i;
        }
        if (makeRoomFor(layout_.reportFooter.height, rows_.size(), footerPrints))
            place(layout_.reportFooter, lastRow);
        finishPage();
        return std::move(model_);
    }

private:
    const Row &rowAt(qsizetype i) const
    {
        static const Row none;
        if (rows_.isEmpty())
            return none;
        return rows_[qBound<qsizetype>(0, i, rows_.size() - 1)];
    }

    void startPage(bool first, qsizetype nextRow)
    {
        model_.pages.append(Page());
        y_ = layout_.margins.top;
        lastOnPage_ = -1;
        if (first)
            place(layout_.reportHeader, rowAt(nextRow));
        place(layout_.pageHeader, rowAt(nextRow));
        bodyTop_ = y_;
    }

    void finishPage()
    {
        const qsizetype footerRow = lastOnPage_ >= 0 ? lastOnPage_ : rows_.size() - 1;
        y_ = footerTop_;
        place(layout_.pageFooter, rowAt(footerRow));
    }

    // A band that does not fit below what the page holds goes to a new page; on a page with nothing
    // below its headers it is placed all the same, so that an oversized band cannot loop for ever.
    // False when no new page is begun because nothing from here on prints: what is left is not placed.
    bool makeRoomFor(int height, qsizetype nextRow, bool somethingPrints)
    {
        if (y_ + height <= footerTop_ || y_ == bodyTop_)
            return true;
        if (!somethingPrints)
            return false;
        finishPage();
        startPage(false, nextRow);
        return true;
    }

    void place(const Section &section, const Row &row)
    {
        Page &page = model_.pages.last();
        const int x = layout_.margins.left;
        const int y = y_;
        auto at = [x, y](const Box &b) { return Box{b.left + x, b.top + y, b.width, b.height}; };
        auto addText = [&](const QString &text, const Box &box, const Font &font, Align align) {
            if (!text.isEmpty())
                page.texts.append({text, at(box), font, align});
        };
        const QStringList texts = printedTexts(section, row);
        for (qsizetype i = 0; i < section.items.size(); ++i) {
            const Item &item = section.items[i];
            if (const auto *label = std::get_if<Label>(&item)) {
                addText(label->text, label->box, label->font, label->align);
            } else if (const auto *field = std::get_if<Field>(&item)) {
                addText(texts[i], roomOnItsLine(section, *field, texts), field->font, field->align);
            } else if (const auto *date = std::get_if<PrintDate>(&item)) {
                addText(printDate_, date->box, date->font, date->align);
            } else if (const auto *rule = std::get_if<Rule>(&item)) {
                const QPoint from(rule->left + x, rule->top + y);
                const QPoint to = rule->orientation == Qt::Horizontal ? from + QPoint(rule->length, 0)
                                                                      : from + QPoint(0, rule->length);
                page.rules.append({QLine(from, to), rule->thickness});
            } else if (const auto *picture = std::get_if<Picture>(&item)) {
                page.pictures.append({picture->resource, at(picture->box)});
            }
        }
        y_ += section.height;
    }

    const ReportLayout &layout_;
    const Rows &rows_;
    const QString printDate_;
    PageModel model_;
    int y_ = 0;
    int bodyTop_ = 0;
    int footerTop_ = 0;
    qsizetype lastOnPage_ = -1;
};

} // namespace

PageModel paginate(const ReportLayout &layout, const Rows &rows)
{
    return Paginator(layout, rows).run();
}

} // namespace report
