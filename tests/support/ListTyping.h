#pragma once
// Typing into a drop-down list as the treasurer does, with the list closed or open, and what the list
// then shows. The lists' fixtures put the wanted items past the first page of the open list, behind
// items that begin with the same letter, where a search that keeps its last partial match lands.
#include "support/DesktopKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace listtyping {

// "STEM 01" to "STEM 40": enough items to fill more than the first page of any open list.
inline QStringList fillers(const QString &stem)
{
    QStringList names;
    for (int i = 1; i <= 40; ++i)
        names << QStringLiteral("%1 %2").arg(stem).arg(i, 2, 10, QChar(u'0'));
    return names;
}

// Whether the row stands whole, top to bottom, inside what the open list shows.
inline bool inSight(const QComboBox *list, int row)
{
    QAbstractItemView *view = list->view();
    const QRect item = view->visualRect(list->model()->index(row, list->modelColumn(), list->rootModelIndex()));
    const QRect seen = view->viewport()->rect();
    return item.isValid() && item.top() >= seen.top() && item.bottom() <= seen.bottom();
}

// The item marked in the open list, empty when none is; a marked item must stand in sight, and with
// none marked none may be highlighted.
inline QString marked(const QComboBox *list)
{
    QAbstractItemView *view = list->view();
    const QModelIndex current = view->currentIndex();
    if (!current.isValid()) {
        EXPECT_TRUE(view->selectionModel()->selectedIndexes().isEmpty()) << "an item is highlighted, none marked";
        return QString();
    }
    EXPECT_TRUE(inSight(list, current.row())) << "the marked item is out of sight";
    return current.data().toString();
}

// Opens the list of a shown window by a click on its arrow: the open list holds the keys.
inline bool openList(QComboBox *list)
{
    QApplication::setActiveWindow(list->window());
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, arrow.center());
    return list->view()->isVisible() && list->view()->hasFocus();
}

// Closes the open list; the focus is back in the list's window.
inline void closeList(QComboBox *list)
{
    if (!list->view()->isVisible())
        return;
    list->hidePopup();
    // The window takes the focus back once the desktop has told it so.
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(list->window());
    EXPECT_TRUE(QTest::qWaitForWindowActive(list->window()));
}

// The treasurer's pick by the keys: the list opened, the text typed, Enter, and the list closed
// if Enter left it open (with nothing marked).
inline void typeAndEnter(QComboBox *list, const QString &typed)
{
    ASSERT_TRUE(openList(list));
    desktopType(list->view(), typed);
    desktopKey(list->view(), Qt::Key_Return);
    closeList(list);
}

// Keys as the desktop sends them: each to the widget that holds the focus when it is pressed.
inline void typeWhereTheFocusIs(const QString &keys)
{
    for (QChar c : keys)
        desktopType(QApplication::focusWidget(), QString(c));
}

// Waits as long as the treasurer pauses after a text: the pause that ends it.
inline void pause()
{
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
}

// A text typed, and the item it finds ("" for none).
struct Case {
    const char *typed;
    const char *marked;
};
// The people of the lists of people, put after fillers("ABEL"), and the texts typed for them.
inline const QStringList People{QStringLiteral("ÁUREA LIMA"), QStringLiteral("MARIA DAS DORES")};
inline const std::vector<Case> PeopleTyped = {
    {"aurea", "ÁUREA LIMA"}, {"AUREA L", "ÁUREA LIMA"}, {"maria d", "MARIA DAS DORES"}, {"aurea x", ""}, {"mx", ""},
};

// Each text typed into the list opened afresh with nothing picked: the item it marks, then Enter,
// which picks that item as a click does or, with none marked, picks nothing.
inline void expectOpenListFinds(QComboBox *list, const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString wanted = QString::fromUtf8(c.marked);
        closeList(list);
        list->setCurrentIndex(-1);
        if (list->isEditable())
            list->clearEditText();
        ASSERT_TRUE(openList(list));
        list->view()->scrollToTop();
        if (!wanted.isEmpty()) {
            const int row = list->findText(wanted, Qt::MatchExactly);
            ASSERT_GE(row, 0) << "no item " << wanted.toStdString();
            ASSERT_FALSE(inSight(list, row)) << "the fixture leaves the item on the first page";
        }
        desktopType(list->view(), QString::fromUtf8(c.typed));
        EXPECT_EQ(marked(list), wanted);
        QSignalSpy picks(list, &QComboBox::activated);
        desktopKey(list->view(), Qt::Key_Return);
        EXPECT_EQ(picks.count(), wanted.isEmpty() ? 0 : 1);
        EXPECT_EQ(list->currentIndex() < 0 ? QString() : list->currentText(), wanted);
        closeList(list);
    }
}

// The same texts typed into the closed list of a pick-only list: the item picked ("" for none), which
// the list, once opened, shows in sight.
inline void expectClosedListFinds(QComboBox *list, const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString wanted = QString::fromUtf8(c.marked);
        closeList(list);
        list->setCurrentIndex(-1);
        // Reached afresh, as by Tab: each visit starts a new text.
        QApplication::setActiveWindow(list->window());
        list->clearFocus();
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(list->hasFocus());
        desktopType(list, QString::fromUtf8(c.typed));
        EXPECT_FALSE(list->view()->isVisible()) << "typing opened the list";
        EXPECT_EQ(list->currentIndex() < 0 ? QString() : list->currentText(), wanted);
        if (!wanted.isEmpty()) {
            ASSERT_TRUE(openList(list));
            EXPECT_EQ(marked(list), wanted);
            closeList(list);
        }
    }
}

} // namespace listtyping
