#include "AccountsFixture.h"

#include "accounts/AccountRules.h"
#include "accounts/USRCadastro_de_Contas.h"
#include "support/ListTyping.h"
#include "support/QtPrinters.h"

#include <QRadioButton>

#include <memory>

namespace {

// The pastor list of a pastoral-support account, with more pastors than the open list shows at once,
// all before the wanted ones.
class PastorPickTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        addCongregation(QStringLiteral("SEDE"));
        for (const QString &name : listtyping::fillers(QStringLiteral("ABEL")) + listtyping::People)
            addPastor(name, QStringLiteral("SEDE"));
        window = std::make_unique<USRCadastro_de_Contas>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        typeInto(control<QComboBox>(*window, QStringLiteral("CBNome")), QStringLiteral("SUSTENTO MARIA DAS DORES"));
        control<QRadioButton>(*window, QStringLiteral("Option1"))->click();
        control<QRadioButton>(*window, QStringLiteral("Option15"))->click();
        pastors = control<QComboBox>(*window, QStringLiteral("Combo1"));
        ASSERT_TRUE(pastors->isVisible());
    }
    void TearDown() override
    {
        window.reset();
        AccountsTest::TearDown();
    }
    QString pastorStored() { return account(QStringLiteral("SUSTENTO MARIA DAS DORES"))["Pastor"]; }

    std::unique_ptr<USRCadastro_de_Contas> window;
    QComboBox *pastors = nullptr;
};

TEST_F(PastorPickTest, ThePastorListFindsWhatIsTypedClosedOrOpen)
{
    listtyping::expectClosedListFinds(pastors, listtyping::PeopleTyped);
    listtyping::expectOpenListFinds(pastors, listtyping::PeopleTyped);
}

// "MX" starts no pastor: nothing is picked, though "M" found one, and the account is refused.
TEST_F(PastorPickTest, AnAccountIsRegisteredForThePastorTypedOrRefused)
{
    pastors->setFocus(Qt::TabFocusReason);
    desktopType(pastors, QStringLiteral("MX"));
    control<QAbstractButton>(*window, QStringLiteral("Cadastra"))->click();
    EXPECT_EQ(scripted.boxes.last().request.text, accounts::AccountMessages::NoPastor);
    EXPECT_EQ(pastorStored(), QString());

    pastors->clearFocus();
    pastors->setFocus(Qt::TabFocusReason);
    desktopType(pastors, QStringLiteral("maria d"));
    control<QAbstractButton>(*window, QStringLiteral("Cadastra"))->click();
    EXPECT_EQ(pastorStored(), QStringLiteral("MARIA DAS DORES"));
}

} // namespace
