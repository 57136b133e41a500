/*
 * Checks the sortable list that the windows use. A header click sorts ascending and a second click
 * on the same column reverses it. A click on the shown date sorts by its hidden year-first twin,
 * and equal keys come back in the order they were loaded. Rows added to a sorted list land in
 * their place, and a sort keeps the selection and, when nothing is selected, the scroll position.
 * The fixture loads rows through add, clicks headers with real mouse events, and reads rows back
 * through shown.
 */
#include "common/ListView.h"
#include "support/DesktopKeys.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Column indexes, in the order setColumns declares them; rows and header sections are addressed by
// these.
enum Column { Codigo, Nome, Num, Data, DataChave };

// A list laid out like the windows' lists: a hidden key first, a shown date and, hidden at the
// end, the same date written year first that a click on "DATA" sorts by.
class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setObjectName(QStringLiteral("USRTeste"));
        auto *layout = new QVBoxLayout(&window);
        list = new ListView(&window);
        list->setObjectName(QStringLiteral("LstTeste"));
        layout->addWidget(list);
        // A width of 0 leaves a column hidden. The shown date's 1540 comes out as 1540 / 15, that
        // is 102 pixels, as a later test checks.
        list->setColumns({{"Codigo", 0},
                          {"NOME", 3000},
                          {"NUM", 900, Qt::AlignRight},
                          {"DATA", 1540},
                          {"DATA", 0}});
        // After this, a click on Data sorts by DataChave, and sortKeyColumn reports DataChave.
        list->setClickSortsBy(Data, DataChave);
        attachColumnSort(list);
        window.resize(500, 300);
        window.show();
    }

    void add(const QString &nome, const QString &num = {}, const QDate &date = {})
    {
        // The code is rowCount() + 1 before the add, so it numbers rows 1, 2, 3 in loading order.
        // The date is written twice: year first, 2023/12/31 sorts before 2024/02/15 as text, while
        // 31/12/2023 would sort after 15/02/2024. A null date gives empty text in both columns.
        list->addRow({QString::number(list->rowCount() + 1), nome, num, date.toString("dd/MM/yyyy"),
                      date.toString("yyyy/MM/dd")});
    }

    void clickHeader(int column)
    {
        QHeaderView *header = list->header();
        // A hidden section has no place on screen to click, so the test stops rather than clicking
        // beside it.
        ASSERT_FALSE(header->isSectionHidden(column));
        // The middle of the section, in the header viewport's coordinates.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // value() gives empty text for a column a row lacks, instead of failing.
    QStringList shown(int column) const
    {
        QStringList texts;
        for (int row = 0; row < list->rowCount(); ++row)
            texts << list->rowTexts(row).value(column);
        return texts;
    }

    QDialog window;
    ListView *list = nullptr;
};

TEST_F(ListViewTest, ClicksOnHeadersSortAscendingThenReverse)
{
    add("CARLOS", "3");
    add("ANA", "1");
    add("BRUNO", "2");
    EXPECT_EQ(shown(Nome), QStringList({"CARLOS", "ANA", "BRUNO"})) << "before any click: the order of loading";
    // With codes "1", "2" and "3", text order and load order agree.
    SortListByColumn(list, Codigo);
    EXPECT_EQ(shown(Codigo), QStringList({"1", "2", "3"})) << "the first sort of all, on the first column";

    const QStringList ascending{"ANA", "BRUNO", "CARLOS"};
    const QStringList descending{"CARLOS", "BRUNO", "ANA"};
    // Names and numbers were loaded in the same order (CARLOS 3, ANA 1, BRUNO 2), so an ascending
    // sort on Num also lists the names ascending.
    const struct {
        int clicked;
        QStringList names;
    } steps[] = {
        {Nome, ascending}, {Nome, descending}, {Nome, ascending}, {Nome, descending},
        {Num, ascending},  // another column starts ascending, whatever the last direction
        {Nome, ascending},
    };
    int step = 0;
    for (const auto &s : steps) {
        // Numbers the steps from 1, so a failure names the click that broke.
        SCOPED_TRACE(++step);
        clickHeader(s.clicked);
        EXPECT_EQ(shown(Nome), s.names);
    }
}

TEST_F(ListViewTest, NumbersSortByTheirCharacters)
{
    for (const char *num : {"9", "10", "2", "100", "1.234,56"})
        add("X", num);
    clickHeader(Num);
    // Numbers compare as text, character by character. "1.234,56" comes first because '.' sorts
    // before '0', "100" follows "10" as the longer text with the same start, and "2" follows every
    // text that starts with "1".
    EXPECT_EQ(shown(Num), QStringList({"1.234,56", "10", "100", "2", "9"}));
}

TEST_F(ListViewTest, NamesSortWithTheNamesCollationKeepingLoadOrderForEqualKeys)
{
    for (const char *nome : {"ZEBU", "agua", "BOI", "ÁGUA", "AGUA", "ÉGUA", "CASA", "caça"})
        add(nome);
    clickHeader(Nome);
    // Accented letters and the cedilla beside their plain ones, case ignored;
    // "agua" and "AGUA" are equal keys.
    EXPECT_EQ(shown(Nome), QStringList({"agua", "AGUA", "ÁGUA", "BOI", "caça", "CASA", "ÉGUA", "ZEBU"}));
    // Reversed, the keys run in the other order, but the equal "agua" and "AGUA" keep their
    // loading order, so the descending list is not the ascending one mirrored.
    clickHeader(Nome);
    EXPECT_EQ(shown(Nome), QStringList({"ZEBU", "ÉGUA", "CASA", "caça", "BOI", "ÁGUA", "agua", "AGUA"}));
}

TEST_F(ListViewTest, EqualKeysComeBackInLoadOrderWhateverAnEarlierSortLeft)
{
    add("ANA", "2");
    add("ana", "1");
    add("BIA", "0");
    clickHeader(Num);
    // The Num sort leaves "ana" above "ANA". The Nome sort still puts "ANA" first, because it was
    // loaded first: equal keys follow loading order, not the order the last sort left.
    EXPECT_EQ(shown(Nome), QStringList({"BIA", "ana", "ANA"}));
    clickHeader(Nome);
    EXPECT_EQ(shown(Nome), QStringList({"ANA", "ana", "BIA"}));
}

TEST_F(ListViewTest, ClickOnTheShownDateSortsByTheHiddenYearFirstDate)
{
    add("A", {}, QDate(2024, 3, 1));
    add("B", {}, QDate(2023, 12, 31));
    add("C", {}, QDate(2024, 2, 15));
    clickHeader(Data);
    EXPECT_EQ(shown(Data), QStringList({"31/12/2023", "15/02/2024", "01/03/2024"}));
    // The key the sort uses is the hidden column, not the clicked one.
    EXPECT_EQ(list->sortKeyColumn(), int(DataChave));
    clickHeader(Data);
    EXPECT_EQ(shown(Data), QStringList({"01/03/2024", "15/02/2024", "31/12/2023"}));
}

// Sorting by two columns and then clearing must not show hidden columns or change widths. The
// reloaded row's code restarts at "1" because the list was emptied.
TEST_F(ListViewTest, HiddenColumnsStayHiddenAndKeepTheirTexts)
{
    add("B", "1", QDate(2024, 1, 2));
    add("A", "2", QDate(2024, 1, 1));
    clickHeader(Nome);
    clickHeader(Data);
    list->clear();
    add("C", "3", QDate(2024, 5, 6));
    EXPECT_TRUE(list->isColumnHidden(Codigo));
    EXPECT_TRUE(list->isColumnHidden(DataChave));
    EXPECT_FALSE(list->isColumnHidden(Data));
    EXPECT_EQ(list->columnWidth(Data), 1540 / 15);
    EXPECT_EQ(list->rowTexts(0), QStringList({"1", "C", "3", "06/05/2024", "2024/05/06"}));
}

TEST_F(ListViewTest, RowsAddedToASortedListTakeTheirPlace)
{
    add("CARLOS");
    add("ANA");
    clickHeader(Nome);
    add("BRUNO");
    add("ana");  // equal to "ANA": after it, the order of loading
    // An added row takes its sorted place. Among equal keys it goes after the rows already there,
    // and the same holds after reversing, where "ANA", "ana" and "Ana" keep their loading order.
    EXPECT_EQ(shown(Nome), QStringList({"ANA", "ana", "BRUNO", "CARLOS"}));

    clickHeader(Nome);
    add("BETO");
    add("Ana");
    EXPECT_EQ(shown(Nome), QStringList({"CARLOS", "BRUNO", "BETO", "ANA", "ana", "Ana"}));
}

TEST_F(ListViewTest, RowsAddedAreShownInTheirPlacesWhenTheWindowNextDraws)
{
    // The sort is set while the list is still empty. The rows arrive afterwards and are read
    // straight from the model, which is what the view draws.
    clickHeader(Nome);
    for (const char *nome : {"CARLOS", "ana", "BRUNO", "ANA"})
        add(nome);
    QApplication::processEvents();  // nothing has read the list: what the user sees
    QStringList seen;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        seen << list->model()->index(row, Nome).data().toString();
    EXPECT_EQ(seen, QStringList({"ana", "ANA", "BRUNO", "CARLOS"}));
}

TEST_F(ListViewTest, AReloadKeepsTheSortStateAndTheLoaderMayNameTheKeyColumn)
{
    add("A", {}, QDate(2024, 1, 1));
    clickHeader(Nome);
    clickHeader(Nome);  // left descending

    // What a loader does after a fill: back to the date key, keeping the direction.
    list->clear();
    add("X", {}, QDate(2024, 1, 1));
    add("Y", {}, QDate(2024, 3, 1));
    add("Z", {}, QDate(2024, 2, 1));
    // The descending direction left by the two Nome clicks survives clear(), and sortBy applies it
    // to the date key.
    list->sortBy(DataChave);
    EXPECT_EQ(shown(Data), QStringList({"01/03/2024", "01/02/2024", "01/01/2024"}));

    clickHeader(Data);  // the key column is already the sort column: it reverses
    EXPECT_EQ(shown(Data), QStringList({"01/01/2024", "01/02/2024", "01/03/2024"}));
}

TEST_F(ListViewTest, SelectedRowStaysSelectedAndIsScrolledIntoView)
{
    // Zero-padded names, "NOME 000" to "NOME 199", make text order equal to number order.
    for (int i = 0; i < 200; ++i)
        add(QStringLiteral("NOME %1").arg(i, 3, 10, QLatin1Char('0')));
    clickHeader(Nome);
    ListItem *first = list->topLevelItem(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(first).center());
    // The empty number and dates come back as empty texts, one per column.
    EXPECT_EQ(list->selectedTexts(), QStringList({"1", "NOME 000", "", "", ""}));

    clickHeader(Nome);
    // Reversing moves the clicked row from the top to the last of 200 places. It stays selected
    // and is scrolled into sight.
    EXPECT_EQ(list->topLevelItem(199), first);
    EXPECT_EQ(list->selectedTexts().value(Nome), QStringLiteral("NOME 000"));
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(first)));
}

TEST_F(ListViewTest, WithNothingSelectedTheSortDoesNotScroll)
{
    for (int i = 0; i < 200; ++i)
        add(QStringLiteral("NOME %1").arg(i, 3, 10, QLatin1Char('0')));
    EXPECT_TRUE(list->selectedTexts().isEmpty());
    QApplication::processEvents();  // lets the list lay out its rows, so it can scroll
    list->verticalScrollBar()->setValue(50);
    ASSERT_EQ(list->verticalScrollBar()->value(), 50);
    clickHeader(Nome);
    // Ascending and then descending, with no row selected, leaves the scroll bar where it was set.
    clickHeader(Nome);
    EXPECT_EQ(list->verticalScrollBar()->value(), 50);
}

} // namespace

namespace {
// Return or Space on the current row picks it as a click does, and the key reaches no default button.
TEST_F(ListViewTest, ReturnOrSpaceOnTheCurrentRowPicksItAsAClickDoes)
{
    // Cadastrar is the dialog's default button. pressed must stay 0, showing that no key reached
    // it.
    auto *defaultButton = new QPushButton(QStringLiteral("Cadastrar"), &window);
    defaultButton->setDefault(true);
    window.layout()->addWidget(defaultButton);
    int pressed = 0;
    QObject::connect(defaultButton, &QPushButton::clicked, [&] { ++pressed; });
    add("ANA");
    add("BRUNO");
    add("CARLA");
    QList<QString> picked;
    // A null item is recorded as "?" so that it fails the comparison instead of crashing.
    QObject::connect(list, &ListView::itemClicked, [&](ListItem *item) { picked << (item ? item->text(Nome) : "?"); });
    QApplication::setActiveWindow(&window);
    // Keys go to the focused widget only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0));
    // Each round first moves down one row: Return picks BRUNO, Enter picks CARLA, and Down on the
    // last row stays there, so Space picks CARLA again.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        picked.clear();
        desktopKey(list, Qt::Key_Down);
        // Enter comes from the keypad, so it carries KeypadModifier. Return and Enter send "\r" as
        // their text, and Space sends " ".
        desktopKeyEvent(list, key, key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        ASSERT_EQ(picked.size(), 1);
        EXPECT_EQ(picked.first(), list->currentItem()->text(Nome));
        EXPECT_EQ(list->selectedTexts().value(Nome), picked.first());
    }
    EXPECT_EQ(picked.first(), "CARLA");
    EXPECT_EQ(pressed, 0);
}
} // namespace
