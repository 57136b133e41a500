/*
 * Fills TBSenha with filler users ahead of the listtyping people and opens the viewer shown and
 * active. With the by-user option on, it checks that typing into the user list, first closed and
 * then open, finds each wanted name.
 */
#include "AccessLogTestSupport.h"

#include "support/ListTyping.h"
#include "support/QtPrinters.h"

namespace {

// More users than the open list shows at once, all before the wanted ones.
class AccessUserPickTest : public AccessLogTest {};

TEST_F(AccessUserPickTest, TheUserListFindsWhatIsTypedClosedOrOpen)
{
    for (const QString &name : listtyping::fillers(QStringLiteral("ABEL")) + listtyping::People)
        exec("INSERT INTO TBSenha (Usuario, senha, caixa) VALUES (?, 'x', 'SIM')", {name});
    open();
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.get()));
    choose(QStringLiteral("Option3"));
    auto *users = find<QComboBox>(QStringLiteral("CBUsuario"));
    ASSERT_TRUE(users->isEnabled());
    listtyping::expectClosedListFinds(users, listtyping::PeopleTyped);
    listtyping::expectOpenListFinds(users, listtyping::PeopleTyped);
}

} // namespace
