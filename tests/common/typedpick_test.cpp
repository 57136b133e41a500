#include "common/WindowWidgets.h"
#include "support/ListTyping.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

using listtyping::Case;

// A pick-only list and an editable list of accounts, each with its wanted items past the first page.
class TypedPickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        pickOnly = pickOnlyList(QStringLiteral("CBConta"), QString(), &window);
        editable = editableList(QStringLiteral("CBNome"), QString(), &window);
        for (QComboBox *list : {pickOnly, editable}) {
            layout->addWidget(list);
            fillList(list, listtyping::fillers(QStringLiteral("ABÔNO"))
                               + QStringList{QStringLiteral("ÁGUA SEDE"), QStringLiteral("ENERGIA ELÉTRICA SEDE"),
                                             QStringLiteral("ENERGIA ELÉTRICA VILA NOVA"), QStringLiteral("MARIA")});
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QDialog window;
    QComboBox *pickOnly = nullptr;
    QComboBox *editable = nullptr;
};

// The texts of both lists alike: a text that starts no item marks none, however many of its first
// letters did, accents and case aside.
const std::vector<Case> Typed = {
    {"agua s", "ÁGUA SEDE"},
    {"AGUA", "ÁGUA SEDE"},
    {"Água sede", "ÁGUA SEDE"},
    {"ener", "ENERGIA ELÉTRICA SEDE"},
    {"energia eletrica v", "ENERGIA ELÉTRICA VILA NOVA"},
    {"agua x", ""},
    {"energia eletrica s x", ""},
    {"MX", ""},
    {"x", ""},
};

TEST_F(TypedPickTest, TheOpenListMarksTheItemTypedInSightOrNone)
{
    for (QComboBox *list : {pickOnly, editable}) {
        SCOPED_TRACE(list->objectName().toStdString());
        listtyping::expectOpenListFinds(list, Typed);
    }
}

TEST_F(TypedPickTest, TheClosedPickOnlyListPicksTheItemTypedOrNone)
{
    listtyping::expectClosedListFinds(pickOnly, Typed);
}

// The editable list's own box is the window's: what is typed there stays as typed, nothing is picked.
TEST_F(TypedPickTest, TheEditableListsBoxKeepsWhatIsTyped)
{
    editable->setFocus();
    ASSERT_TRUE(editable->hasFocus());
    desktopType(editable, QStringLiteral("agua s"));
    EXPECT_EQ(editable->currentText(), QStringLiteral("agua s"));
    EXPECT_FALSE(editable->view()->isVisible());
}

// One letter typed again and again in the open list steps through the items that start with it.
TEST_F(TypedPickTest, ALetterTypedAgainStepsToTheNextItemInTheOpenList)
{
    for (QComboBox *list : {pickOnly, editable}) {
        SCOPED_TRACE(list->objectName().toStdString());
        list->setCurrentIndex(-1);
        ASSERT_TRUE(listtyping::openList(list));
        desktopType(list->view(), QStringLiteral("eee"));
        EXPECT_EQ(listtyping::marked(list), QStringLiteral("ENERGIA ELÉTRICA SEDE"));
        listtyping::closeList(list);
    }
}

// The pick is reported once, for the whole text typed: after the keys pause or when the list is left,
// never for the item the first letters found, nor for a text that starts no item.
TEST_F(TypedPickTest, TheClosedListReportsOnePickForTheWholeText)
{
    QSignalSpy picks(pickOnly, &QComboBox::activated);
    const auto type = [&](const char *keys) {
        picks.clear();
        pickOnly->setCurrentIndex(-1);
        editable->setFocus();
        pickOnly->setFocus(Qt::TabFocusReason);
        desktopType(pickOnly, QString::fromUtf8(keys));
    };
    const auto reported = [&] {
        QStringList texts;
        for (const QList<QVariant> &pick : picks)
            texts << pickOnly->itemText(pick.value(0).toInt());
        return texts;
    };
    type("agua s");
    EXPECT_EQ(reported(), QStringList()) << "reported before the text is whole";
    listtyping::pause();
    EXPECT_EQ(reported(), QStringList{QStringLiteral("ÁGUA SEDE")});
    type("energia eletrica v\t");
    EXPECT_EQ(reported(), QStringList{QStringLiteral("ENERGIA ELÉTRICA VILA NOVA")});
    type("agua x");
    listtyping::pause();
    EXPECT_EQ(reported(), QStringList());
}

} // namespace
