#pragma once
// The report-mode list of the windows: columns with headers, one row per item with its
// sub-items, hidden columns kept (not removed), and a sort by a clicked column that uses our
// own text comparison instead of Qt's.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

struct ListColumn {
    QString header;
    int widthTwips = 0; // 0: hidden, the column stays in the list and keeps its texts
    Qt::Alignment alignment = Qt::AlignLeft;
};

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget *parent = nullptr);

    void setColumns(const QList<ListColumn> &columns);
    // 15 twips = 1 pixel; a width of 0 hides the column.
    void setColumnWidthTwips(int column, int twips);

    // Appends a row (first text: the item's own, then its sub-items). In a sorted list the row
    // takes its place in the order, after the rows with an equal key.
    QTreeWidgetItem *addRow(const QStringList &texts);
    int rowCount() const { return topLevelItemCount(); }
    // Every column's text, hidden columns included, in the order the list shows its rows.
    QStringList rowTexts(int row) const;
    // The texts of the selected row; empty when nothing is selected.
    QStringList selectedTexts() const;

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

    bool sortsBefore(const QTreeWidgetItem &a, const QTreeWidgetItem &b) const;

private:
    int sortedPlaceOf(const QTreeWidgetItem &item) const;

    QList<Qt::Alignment> alignments_;
    QHash<int, int> keyOfClicked_;
    bool sorted_ = false;
    int sortKey_ = 0;
    Qt::SortOrder direction_ = Qt::AscendingOrder;
    qint64 nextLoadOrder_ = 0;
};

// The column click: a click on the sort column reverses the direction, a click on another column
// sorts ascending by it; the selected row, if any, is then scrolled into view.
void SortListByColumn(ListView *list, int clickedColumn);
// Runs SortListByColumn on every header click. Failures go to the error report under the
// window's label and `procedure`, by default the list's name followed by "_ColumnClick".
void attachColumnSort(ListView *list, const QString &procedure = {});
