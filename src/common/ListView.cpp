#include "common/ListView.h"

#include "common/ErrorReport.h"
#include "db/Collation.h"

#include <QHeaderView>

namespace {

// Where each row keeps the rank of its addition, the tie-break of equal keys.
constexpr int LoadOrderRole = Qt::UserRole + 1000;
constexpr int TwipsPerPixel = 15;

// Lets Qt's own reordering (which keeps the selection and the scroll position) use our comparison.
class ListItem : public QTreeWidgetItem {
public:
    explicit ListItem(const QStringList &texts) : QTreeWidgetItem(texts, UserType) {}
    bool operator<(const QTreeWidgetItem &other) const override
    {
        if (const auto *list = qobject_cast<const ListView *>(treeWidget()))
            return list->sortsBefore(*this, other);
        return QTreeWidgetItem::operator<(other);
    }
};

QStringList textsOf(const QTreeWidgetItem *item)
{
    QStringList texts;
    for (int c = 0; c < item->columnCount(); ++c)
        texts << item->text(c);
    return texts;
}

} // namespace

ListView::ListView(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
}

void ListView::setColumns(const QList<ListColumn> &columns)
{
    setColumnCount(int(columns.size()));
    alignments_.clear();
    for (int c = 0; c < columns.size(); ++c) {
        const ListColumn &column = columns[c];
        alignments_ << column.alignment;
        headerItem()->setText(c, column.header);
        headerItem()->setTextAlignment(c, column.alignment | Qt::AlignVCenter);
        setColumnWidthTwips(c, column.widthTwips);
    }
}

void ListView::setColumnWidthTwips(int column, int twips)
{
    if (twips <= 0) {
        hideColumn(column);
        return;
    }
    showColumn(column);
    setColumnWidth(column, twips / TwipsPerPixel);
}

QTreeWidgetItem *ListView::addRow(const QStringList &texts)
{
    auto *item = new ListItem(texts);
    item->setData(0, LoadOrderRole, nextLoadOrder_++);
    for (int c = 0; c < alignments_.size(); ++c)
        item->setTextAlignment(c, alignments_[c] | Qt::AlignVCenter);
    insertTopLevelItem(sorted_ ? sortedPlaceOf(*item) : topLevelItemCount(), item);
    return item;
}

QStringList ListView::rowTexts(int row) const
{
    return textsOf(topLevelItem(row));
}

QStringList ListView::selectedTexts() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QStringList() : textsOf(selected.first());
}

void ListView::sortBy(int column)
{
    sortBy(column, direction_);
}

void ListView::sortBy(int column, Qt::SortOrder direction)
{
    sorted_ = true;
    sortKey_ = column;
    direction_ = direction;
    // The direction lives in sortsBefore, so Qt is always asked for its ascending order.
    sortItems(column, Qt::AscendingOrder);
}

void ListView::setClickSortsBy(int clickedColumn, int keyColumn)
{
    keyOfClicked_.insert(clickedColumn, keyColumn);
}

bool ListView::sortsBefore(const QTreeWidgetItem &a, const QTreeWidgetItem &b) const
{
    const int order = compareNames(a.text(sortKey_), b.text(sortKey_));
    if (order != 0)
        return direction_ == Qt::AscendingOrder ? order < 0 : order > 0;
    return a.data(0, LoadOrderRole).toLongLong() < b.data(0, LoadOrderRole).toLongLong();
}

int ListView::sortedPlaceOf(const QTreeWidgetItem &item) const
{
    int low = 0;
    int high = topLevelItemCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (sortsBefore(item, *topLevelItem(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

void SortListByColumn(ListView *list, int clickedColumn)
{
    const int key = list->sortKeyOf(clickedColumn);
    if (list->isSorted() && list->sortKeyColumn() == key) {
        list->sortBy(key, list->sortDirection() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
    } else {
        list->sortBy(key, Qt::AscendingOrder);
    }
    if (const QList<QTreeWidgetItem *> selected = list->selectedItems(); !selected.isEmpty())
        list->scrollToItem(selected.first());
}

void attachColumnSort(ListView *list, const QString &procedure)
{
    QObject::connect(list->header(), &QHeaderView::sectionClicked, list, [list, procedure](int column) {
        trapErrors(formLabel(list->window()->objectName()),
                   procedure.isEmpty() ? list->objectName() + QStringLiteral("_ColumnClick") : procedure,
                   [&](int &line) {
                       line = 1;
                       SortListByColumn(list, column);
                   });
    });
}
