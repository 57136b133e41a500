/*
 * Presents a ListModel through a QTreeView set up as a single-selection, row-wise table. addRow
 * only stores the row and posts one queued settle, and every reading method settles first, so
 * counts, indexes and selections include the rows appended in the current turn of the event loop.
 * sortBy records the sort state and makes the model re-sort. Header clicks run SortListByColumn
 * through attachColumnSort, under the error report.
 */
#include "common/ListView.h"

#include "common/ErrorReport.h"
#include "common/ListModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSet>

namespace {
// 1500 twips gives a 100-pixel column.
constexpr int TwipsPerPixel = 15;
}

ListView::ListView(QWidget *parent) : QTreeView(parent), model_(new ListModel(this))
{
    setModel(model_);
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
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { Q_EMIT itemClicked(itemAt(index), index.column()); });
}

ListView::~ListView() = default;

void ListView::setColumns(const QList<ListColumn> &columns)
{
    model_->setColumns(columns);
    for (int c = 0; c < columns.size(); ++c)
        setColumnWidthTwips(c, columns[c].widthTwips);
}

void ListView::setColumnWidthTwips(int column, int twips)
{
    // A zero or negative width hides the column; its texts stay in the model.
    if (twips <= 0) {
        hideColumn(column);
        return;
    }
    showColumn(column);
    setColumnWidth(column, twips / TwipsPerPixel);
}

int ListView::columnCount() const
{
    return model_->columnCount();
}

const ListItem *ListView::headerItem() const
{
    return &model_->headers();
}

ListItem *ListView::addRow(const QStringList &texts)
{
    ListItem *item = model_->append(texts);
    // The flag stays set until the queued call runs, so a burst of appends posts only one settle.
    if (!settlePosted_) {
        // Shown when the window next draws, unless something reads the list before.
        settlePosted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                settlePosted_ = false;
                settle();
            },
            Qt::QueuedConnection);
    }
    return item;
}

// The keyboard's pick of a row, for those who go through a window without the mouse.
void ListView::keyPressEvent(QKeyEvent *event)
{
    const bool pickKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // The keypad flag is masked out, so Enter on the keypad counts as plain.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const QModelIndex current = currentIndex();
    if (!pickKey || !plain || !current.isValid()) {
        QTreeView::keyPressEvent(event);
        return;
    }
    // Picked as a click picks it: selected, and reported; the key goes no further (to the default button).
    event->accept();
    selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Q_EMIT itemClicked(itemAt(current), current.column());
}

void ListView::clear()
{
    model_->clear();
}

void ListView::settle() const
{
    // reorder false: the model inserts the held-back rows and, when the list is sorted, re-sorts
    // them among the others.
    if (model_->hasHeldBack())
        model_->settle({sorted_, sortKey_, direction_}, false);
}

int ListView::rowCount() const
{
    settle();
    return model_->rowCount();
}

ListItem *ListView::topLevelItem(int row) const
{
    settle();
    return model_->shownAt(row);
}

int ListView::indexOfTopLevelItem(const ListItem *item) const
{
    settle();
    return model_->rowOf(item);
}

QStringList ListView::rowTexts(int row) const
{
    const ListItem *item = topLevelItem(row);
    return item ? item->texts() : QStringList();
}

QStringList ListView::selectedTexts() const
{
    const QList<ListItem *> selected = selectedItems();
    return selected.isEmpty() ? QStringList() : selected.first()->texts();
}

QList<ListItem *> ListView::selectedItems() const
{
    settle();
    QList<ListItem *> items;
    QSet<const ListItem *> seen;
    // With row selection, every column's index of a row is selected, so the same item arrives once
    // per column; seen keeps its first occurrence.
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        ListItem *item = itemAt(index);
        if (item && !seen.contains(item)) {
            seen.insert(item);
            items << item;
        }
    }
    return items;
}

ListItem *ListView::currentItem() const
{
    settle();
    return itemAt(currentIndex());
}

void ListView::setCurrentItem(const ListItem *item)
{
    settle();
    setCurrentIndex(indexOf(item));
}

QRect ListView::visualItemRect(const ListItem *item) const
{
    settle();
    // Across the shown columns: the first ones may be hidden.
    const QModelIndex base = indexOf(item);
    if (!base.isValid())
        return {};
    // The columns at the viewport's left and right edges; the union of their cells spans the
    // visible part of the row, whichever columns are hidden or scrolled off.
    const int first = header()->logicalIndexAt(-header()->offset());
    const int last = header()->logicalIndexAt(header()->length() - header()->offset() - 1);
    return visualRect(base.sibling(base.row(), first)) | visualRect(base.sibling(base.row(), last));
}

void ListView::scrollToItem(const ListItem *item, ScrollHint hint)
{
    settle();
    scrollTo(indexOf(item), hint);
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
    model_->settle({sorted_, sortKey_, direction_}, true);
}

void ListView::setClickSortsBy(int clickedColumn, int keyColumn)
{
    keyOfClicked_.insert(clickedColumn, keyColumn);
}

QModelIndex ListView::indexOf(const ListItem *item, int column) const
{
    // rowOf gives -1 for null or for a row not yet shown, which yields an invalid index.
    const int row = model_->rowOf(item);
    return row < 0 ? QModelIndex() : model_->index(row, column);
}

ListItem *ListView::itemAt(const QModelIndex &index) const
{
    return index.isValid() ? model_->shownAt(index.row()) : nullptr;
}

void SortListByColumn(ListView *list, int clickedColumn)
{
    const int key = list->sortKeyOf(clickedColumn);
    // Clicking column 2, which is mapped to key 5, when the list is already sorted ascending by 5,
    // flips it to descending; any other state sorts ascending by 5.
    if (list->isSorted() && list->sortKeyColumn() == key) {
        list->sortBy(key, list->sortDirection() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
    } else {
        list->sortBy(key, Qt::AscendingOrder);
    }
    if (const QList<ListItem *> selected = list->selectedItems(); !selected.isEmpty())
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
