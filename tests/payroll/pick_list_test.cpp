/*
 * Fills the register with filler pastors ahead of the wanted names. It then opens the real stipend
 * window and checks that typing into its open pastor list reaches the typed names.
 */
#include "PayrollFixture.h"

#include "payroll/UsrCongruas.h"
#include "support/ListTyping.h"

#include <QDateEdit>

#include <memory>

namespace {

// More pastors than the open list shows at once, all before the wanted ones.
class StipendPickListTest : public PayrollTest {
protected:
    void TearDown() override
    {
        // The window is destroyed before the fixture's own teardown runs.
        window.reset();
        PayrollTest::TearDown();
    }

    std::unique_ptr<UsrCongruas> window;
};

TEST_F(StipendPickListTest, TheOpenPastorListFindsWhatIsTyped)
{
    for (const QString &name : listtyping::fillers(QStringLiteral("ABEL")) + listtyping::People)
        addPastor(name, QStringLiteral("SEDE"));
    window = std::make_unique<UsrCongruas>();
    window->show();
    // The typed keys only reach the list once the window is active; the assertion stops the test
    // otherwise.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    listtyping::expectOpenListFinds(window->findChild<QComboBox *>(QStringLiteral("CBNome")), listtyping::PeopleTyped);
}

} // namespace
