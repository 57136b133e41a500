/*
 * Tests the account name box of the shown, active budget window: text typed into its open list
 * marks the matching account, ignoring accents and case, or nothing when no account matches, and
 * Orçar stores a line only under the account so found. SetUp adds the filler accounts and two
 * electricity accounts before opening the window, then waits for it to become active so that typed
 * keys reach it.
 */
#include "BudgetFixture.h"

#include "budget/BudgetRules.h"
#include "support/ListTyping.h"
#include "support/QtPrinters.h"

using budgettest::BudgetTest;
using listtyping::Case;

namespace {

// More accounts than the open list shows at once, all before the wanted ones and most starting with
// their first letter; two electricity accounts whose names part after "ENERGIA EL".
class BudgetAccountPickTest : public BudgetTest {
protected:
    void SetUp() override
    {
        BudgetTest::SetUp();
        // Added before the electricity accounts, so these come earlier in the list.
        for (const QString &conta : listtyping::fillers(QStringLiteral("ABÔNO DIA PASTOR")))
            addAccount(conta, "D", budgettest::Concessionarias, "SUSTENTO PASTORAL");
        addAccount(QStringLiteral("ENERGIA ELÉTRICA CONGREGAÇÃO VILA NOVA"), "D", budgettest::Concessionarias,
                   "CAUSAS LOCAIS", QVariant(), QStringLiteral("VILA NOVA"));
        addAccount(QStringLiteral("ENERGIA ELÉTRICA SEDE"), "D", budgettest::Concessionarias, "CAUSAS LOCAIS");
        open();
        window->show();
        // Typed keys go to the active window; without this wait they could be lost.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

TEST_F(BudgetAccountPickTest, TheOpenAccountListMarksTheAccountTypedOrNone)
{
    listtyping::expectOpenListFinds(box("CBNome"), {
                                                       {"agua s", "ÁGUA SEDE"},
                                                       {"AGUA SEDE", "ÁGUA SEDE"},
                                                       {"energia eletrica s", "ENERGIA ELÉTRICA SEDE"},
                                                       {"ener", "ENERGIA ELÉTRICA CONGREGAÇÃO VILA NOVA"},
                                                       {"agua x", ""},
                                                       {"energia eletrica x", ""},
                                                   });
}

// What "Orçar" stores is the account typed, or nothing.
TEST_F(BudgetAccountPickTest, OrcarStoresTheLineUnderTheAccountTypedIntoTheOpenList)
{
    box("CBAno")->setEditText(QStringLiteral("2027"));
    // "agua x" matches nothing, so its Orçar is refused with NoAccount and stores no line.
    for (const char *typed : {"agua s", "energia eletrica s", "agua x"}) {
        SCOPED_TRACE(typed);
        listtyping::typeAndEnter(box("CBNome"), QString::fromUtf8(typed));
        edit("txtvalor")->setText(QStringLiteral("10,00"));
        button("Cadastra")->click();
    }
    const QString success = QStringLiteral("Valor orçado para %1 lançado com sucesso.");
    EXPECT_EQ(boxTextsSince(0), (QStringList{success.arg(QStringLiteral("ÁGUA SEDE")),
                                             success.arg(QStringLiteral("ENERGIA ELÉTRICA SEDE")),
                                             budget::Messages::NoAccount}));
    // The amount is stored as typed, and the type D comes from the account.
    EXPECT_EQ(stored(), (QStringList{"2027|ÁGUA SEDE|D|10,00", "2027|ENERGIA ELÉTRICA SEDE|D|10,00"}));
}

} // namespace
