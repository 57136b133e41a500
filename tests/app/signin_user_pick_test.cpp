#include "app/UsrLogin.h"
#include "support/ListTyping.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <QLineEdit>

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

// The name typed whole is picked before the focus moves to the password: no letter of it lands there.
TEST_F(SignInUserPickTest, TheNameTypedIsPickedWholeBeforeThePassword)
{
    login = std::make_unique<UsrLogin>();
    login->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(login.get()));
    auto *users = login->findChild<QComboBox *>(QStringLiteral("Combo5"));
    ASSERT_EQ(QApplication::focusWidget(), users);
    listtyping::typeWhereTheFocusIs(QString::fromUtf8(TestFirstUser).toLower());
    listtyping::pause();
    EXPECT_EQ(users->currentText(), QString::fromUtf8(TestFirstUser));
    auto *password = login->findChild<QLineEdit *>(QStringLiteral("txtSenha"));
    EXPECT_EQ(QApplication::focusWidget(), password);
    EXPECT_EQ(password->text(), QString());
}

} // namespace
