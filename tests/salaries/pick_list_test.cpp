#include "SalariesFixture.h"

#include "support/ListTyping.h"

namespace {

// More employees than the open list shows at once, all before the wanted ones.
class SalaryPickListTest : public SalariesTest {};

TEST_F(SalaryPickListTest, TheOpenEmployeeListFindsWhatIsTyped)
{
    for (const QString &name : listtyping::fillers(QStringLiteral("ABEL")) + listtyping::People)
        addEmployee(name, QStringLiteral("SEDE"));
    open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    listtyping::expectOpenListFinds(get<QComboBox>(QStringLiteral("CBNome")), listtyping::PeopleTyped);
}

} // namespace
