#pragma once
// The report-mode list of the windows: columns with headers, one row per item with its
// sub-items, hidden columns kept (not removed), and a sort by a clicked column that uses our
// own text comparison instead of Qt's. The rows live in a model of the list's own, so that a list
// of years of rows fills and sorts at once.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeView>

class ListModel;

struct ListColumn {
    QString header;
    int widthTwips = 0; // 0: hidden, the column stays in the list and keeps its texts
    Qt::Alignment alignment = Qt::AlignLeft;
};

// One row of a list: its texts, hidden columns included. A row keeps its address while it is in
// the list, whatever order the list shows it in; clear() ends it.
class ListItem {
public:
    explicit ListItem(QStringList texts, qsizetype loadOrder = 0) : texts_(std::move(texts)), loadOrder_(loadOrder) {}
    QString text(int column) const { return texts_.value(column); }
    const QStringList &texts() const { return texts_; }
    int columnCount() const { return int(texts_.size()); }
    // The rank of the row's addition, the tie-break of equal keys.
    qsizetype loadOrder() const { return loadOrder_; }

private:
    friend class ListModel;
    QStringList texts_;
    qsizetype loadOrder_;
    int shownRow_ = -1; // where the list shows it
};

class ListView : public QTreeView {
    Q_OBJECT
public:
    explicit ListView(QWidget *parent = nullptr);
    ~ListView() override;

    void setColumns(const QList<ListColumn> &columns);
    // 15 twips = 1 pixel; a width of 0 hides the column.
    void setColumnWidthTwips(int column, int twips);
    int columnCount() const;
    // The headers' texts, as an item of its own.
    const ListItem *headerItem() const;

    // Appends a row (first text: the item's own, then its sub-items). In a sorted list the row
    // takes its place in the order, after the rows with an equal key. Rows added one after another
    // are shown, and sorted, together.
    ListItem *addRow(const QStringList &texts);
    void clear();
    int rowCount() const;
    int topLevelItemCount() const { return rowCount(); }
    // The row the list shows at `row`; null past the end.
    ListItem *topLevelItem(int row) const;
    int indexOfTopLevelItem(const ListItem *item) const;
    // Every column's text, hidden columns included, in the order the list shows its rows.
    QStringList rowTexts(int row) const;
    // The texts of the selected row; empty when nothing is selected.
    QStringList selectedTexts() const;
    QList<ListItem *> selectedItems() const;
    ListItem *currentItem() const;
    // Makes the row current and selects it, as a click does.
    void setCurrentItem(const ListItem *item);
    QRect visualItemRect(const ListItem *item) const;
    void scrollToItem(const ListItem *item, ScrollHint hint = EnsureVisible);

    // The sort state: rows ordered by the texts of the key column under the names collation,
    // rows with equal keys in the order they were added.
    bool isSorted() const { return sorted_; }
    int sortKeyColumn() const { return sortKey_; }
    Qt::SortOrder sortDirection() const { return direction_; }
    // Sorting on by `column`, keeping the direction (what a loader does after a fill).
    void sortBy(int column);
    void sortBy(int column, Qt::SortOrder direction);

    // A click on `clickedColumn` sorts by `keyColumn`, typically a hidden column holding the
    // shown date written year first.
    void setClickSortsBy(int clickedColumn, int keyColumn);
    int sortKeyOf(int clickedColumn) const { return keyOfClicked_.value(clickedColumn, clickedColumn); }

Q_SIGNALS:
    // A click on a row, or Return or Space on the current row.
    void itemClicked(ListItem *item, int column);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Shows the rows added since the last time, in their sorted places when the list is sorted.
    void settle() const;
    QModelIndex indexOf(const ListItem *item, int column = 0) const;
    ListItem *itemAt(const QModelIndex &index) const;

    ListModel *model_;
    mutable bool settlePosted_ = false;
    QHash<int, int> keyOfClicked_;
    bool sorted_ = false;
    int sortKey_ = 0;
    Qt::SortOrder direction_ = Qt::AscendingOrder;
};

// The column click: a click on the sort column reverses the direction, a click on another column
// sorts ascending by it; the selected row, if any, is then scrolled into view.
void SortListByColumn(ListView *list, int clickedColumn);
// Runs SortListByColumn on every header click. Failures go to the error report under the
// window's label and `procedure`, by default the list's name followed by "_ColumnClick".
void attachColumnSort(ListView *list, const QString &procedure = {});
