#include "app/UsrLogin.h"
#include "support/ListTyping.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <memory>

namespace {

// More users than the open list shows at once, all before the wanted ones.
class SignInUserPickTest : public DatabaseTest {
protected:
    void TearDown() override
    {
        login.reset();
        DatabaseTest::TearDown();
    }

    std::unique_ptr<UsrLogin> login;
};

TEST_F(SignInUserPickTest, TheUserListFindsWhatIsTypedClosedOrOpen)
{
    for (const QString &name : listtyping::fillers(QStringLiteral("ABEL")) + listtyping::People)
        exec("INSERT INTO TBSenha (Usuario, senha, caixa) VALUES (?, 'x', 'SIM')", {name});
    login = std::make_unique<UsrLogin>();
    login->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(login.get()));
    auto *users = login->findChild<QComboBox *>(QStringLiteral("Combo5"));
    listtyping::expectClosedListFinds(users, listtyping::PeopleTyped);
    listtyping::expectOpenListFinds(users, listtyping::PeopleTyped);
}

} // namespace
