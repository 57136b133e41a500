#pragma once
// The rows of a ListView in the order it shows them. Rows appended are held back until the list
// settles, so that a fill of many rows is one insertion and at most one sort.
#include "common/ListView.h"

#include <QAbstractTableModel>
#include <QByteArray>

#include <deque>
#include <vector>

struct ListOrder {
    bool sorted = false;
    int keyColumn = 0;
    Qt::SortOrder direction = Qt::AscendingOrder;
};

class ListModel : public QAbstractTableModel {
public:
    explicit ListModel(QObject *parent) : QAbstractTableModel(parent), headers_(QStringList()) {}

    void setColumns(const QList<ListColumn> &columns);
    const ListItem &headers() const { return headers_; }

    ListItem *append(const QStringList &texts);
    void clear();
    bool hasHeldBack() const { return items_.size() > shown_.size(); }
    // Shows the rows held back and, when sorted, puts every row in its place under `order`.
    void settle(const ListOrder &order, bool reorder);

    ListItem *shownAt(int row) const;
    int rowOf(const ListItem *item) const { return item ? item->shownRow_ : -1; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // The collation keys of one column, made once per row: row n's key is
    // bytes[starts[n], starts[n + 1]).
    struct ColumnKeys {
        QByteArray bytes;
        std::vector<qsizetype> starts{0};
    };
    const ColumnKeys &keysOf(int column);
    std::vector<ListItem *> sortedRows(const ListOrder &order);
    void numberShownRows();

    ListItem headers_;
    QList<Qt::Alignment> alignments_;
    std::deque<ListItem> items_; // in the order of addition, which is each row's load order
    std::vector<ListItem *> shown_;
    std::vector<ColumnKeys> keys_;
};
