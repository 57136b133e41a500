/*
 * Keeps a list's rows in a deque in the order they were added, and shows them through shown_, a
 * vector of pointers in display order; each row stores its own display position in shownRow_.
 * append only stores a row. settle later shows the stored rows, as one reset when nothing is shown
 * yet or as one insertion at the end, and then re-sorts when the order is sorted. Sorting compares
 * per-column collation keys that are built once per row and cached in keys_; setColumns and clear
 * drop that cache.
 */
#include "common/ListModel.h"

#include "db/Collation.h"

#include <algorithm>
#include <cstring>
#include <numeric>

void ListModel::setColumns(const QList<ListColumn> &columns)
{
    beginResetModel();
    QStringList texts;
    alignments_.clear();
    for (const ListColumn &column : columns) {
        texts << column.header;
        alignments_ << column.alignment;
    }
    headers_ = ListItem(texts);
    keys_.clear();
    endResetModel();
}

ListItem *ListModel::append(const QStringList &texts)
{
    // The deque keeps every earlier row's address on emplace_back, so the pointers in shown_ and
    // those handed to callers stay valid.
    items_.emplace_back(texts, qsizetype(items_.size()));
    return &items_.back();
}

void ListModel::clear()
{
    beginResetModel();
    items_.clear();
    shown_.clear();
    keys_.clear();
    endResetModel();
}

void ListModel::settle(const ListOrder &order, bool reorder)
{
    const bool heldBack = hasHeldBack();
    // With reorder false this returns unless rows are held back, so a settle after appends
    // re-sorts only when there are new rows.
    if (!heldBack && !(reorder && order.sorted))
        return;
    // Nothing is shown yet, so one reset places every row, already sorted, with no insertion or
    // layout change.
    if (shown_.empty()) {
        // A fill: every row shown at once, in its place.
        beginResetModel();
        if (order.sorted) {
            shown_ = sortedRows(order);
        } else {
            for (ListItem &item : items_)
                shown_.push_back(&item);
        }
        numberShownRows();
        endResetModel();
        return;
    }
    if (heldBack) {
        // The held-back rows are exactly items_ from index shown_.size() on; with 3 shown and 5
        // stored, rows 3 and 4 are inserted at the end, and the sort below moves them.
        beginInsertRows({}, int(shown_.size()), int(items_.size()) - 1);
        for (auto item = items_.begin() + qsizetype(shown_.size()); item != items_.end(); ++item) {
            item->shownRow_ = int(shown_.size());
            shown_.push_back(&*item);
        }
        endInsertRows();
    }
    if (!order.sorted)
        return;
    // Qt keeps the selection and the current row on the rows themselves across the new order.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Records the item under each persistent index (selection, current row) before shown_ is
    // replaced; after renumbering, each index moves to that item's new row and keeps its column.
    const QModelIndexList before = persistentIndexList();
    std::vector<const ListItem *> kept;
    kept.reserve(before.size());
    for (const QModelIndex &index : before)
        kept.push_back(shown_[index.row()]);
    shown_ = sortedRows(order);
    numberShownRows();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after << index(kept[i]->shownRow_, before[i].column());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

const ListModel::ColumnKeys &ListModel::keysOf(int column)
{
    if (column >= int(keys_.size()))
        keys_.resize(column + 1);
    ColumnKeys &keys = keys_[column];
    // starts holds one entry more than the rows already keyed, so only rows added since the last
    // call get keys; from starts {0} with two rows, starts becomes {0, len0, len0+len1}.
    for (auto n = qsizetype(keys.starts.size()) - 1; n < qsizetype(items_.size()); ++n) {
        keys.bytes.append(nameSortKey(items_[n].text(column)));
        keys.starts.push_back(keys.bytes.size());
    }
    return keys;
}

std::vector<ListItem *> ListModel::sortedRows(const ListOrder &order)
{
    const ColumnKeys &keys = keysOf(order.keyColumn);
    const char *bytes = keys.bytes.constData();
    const std::vector<qsizetype> &starts = keys.starts;
    const bool descending = order.direction == Qt::DescendingOrder;
    std::vector<qsizetype> rows(items_.size());
    std::iota(rows.begin(), rows.end(), qsizetype(0));
    std::sort(rows.begin(), rows.end(), [&](qsizetype a, qsizetype b) {
        const qsizetype lengthA = starts[a + 1] - starts[a], lengthB = starts[b + 1] - starts[b];
        // Bytewise comparison in which a key that is a prefix of another sorts first: for ab
        // against abc, memcmp over 2 bytes gives 0, then 2 < 3 gives -1.
        int order = std::memcmp(bytes + starts[a], bytes + starts[b], size_t(std::min(lengthA, lengthB)));
        if (order == 0)
            order = (lengthA > lengthB) - (lengthA < lengthB);
        if (order != 0)
            return descending ? order > 0 : order < 0;
        // Equal keys keep the order of addition in both directions, which makes the result of
        // std::sort deterministic.
        return a < b;
    });
    std::vector<ListItem *> sorted;
    sorted.reserve(rows.size());
    for (qsizetype row : rows)
        sorted.push_back(&items_[row]);
    return sorted;
}

void ListModel::numberShownRows()
{
    for (size_t row = 0; row < shown_.size(); ++row)
        shown_[row]->shownRow_ = int(row);
}

ListItem *ListModel::shownAt(int row) const
{
    // Null for a negative row, or for any row at or past the shown count, held-back rows included.
    return row >= 0 && size_t(row) < shown_.size() ? shown_[row] : nullptr;
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shown_.size());
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : headers_.columnCount();
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    const ListItem *item = index.isValid() ? shownAt(index.row()) : nullptr;
    if (!item)
        return {};
    if (role == Qt::DisplayRole)
        return item->text(index.column());
    if (role == Qt::TextAlignmentRole)
        return int(alignments_.value(index.column(), Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return headers_.text(section);
    if (role == Qt::TextAlignmentRole)
        return int(alignments_.value(section, Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}
