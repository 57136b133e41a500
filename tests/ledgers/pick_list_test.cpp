/*
 * Seeds the same names into TBPastores for the FAP ledger and into TBCreditados for the advances
 * ledger, then opens each window and has listtyping type into its open CBNome list and check what
 * it finds.
 */
#include "LedgerFixture.h"

#include "support/ListTyping.h"

namespace {

// More names than the open list shows at once, all before the wanted ones.
class LedgerPickListTest : public LedgerTest {
protected:
    void expectFindsInShownWindow()
    {
        // The window must be shown and active before typing, since key input goes to the active
        // window.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        listtyping::expectOpenListFinds(get<QComboBox>(QStringLiteral("CBNome")), listtyping::PeopleTyped);
    }
    // The fillers come first, so the People names sit beyond the list's first view.
    const QStringList names = listtyping::fillers(QStringLiteral("ABEL")) + listtyping::People;
};

TEST_F(LedgerPickListTest, ThePastoralFundsOpenNameListFindsWhatIsTyped)
{
    for (const QString &name : names)
        addPastor(name);
    openFap();
    expectFindsInShownWindow();
}

TEST_F(LedgerPickListTest, TheAdvancesOpenNameListFindsWhatIsTyped)
{
    for (const QString &name : names)
        exec("INSERT INTO TBCreditados (Nome) VALUES (?)", {name});
    openAdvances();
    expectFindsInShownWindow();
}

} // namespace
