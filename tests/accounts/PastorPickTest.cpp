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

    std::unique_ptr<USRCadastro_de_Contas> window;
    QComboBox *pastors = nullptr;
};

TEST_F(PastorPickTest, ThePastorListFindsWhatIsTypedClosedOrOpen)
{
    listtyping::expectClosedListFinds(pastors, listtyping::PeopleTyped);
    listtyping::expectOpenListFinds(pastors, listtyping::PeopleTyped);
}

// "MX" starts no pastor: nothing is picked, though "M" found one, and the account is refused. The name
// typed whole is the pastor picked, whose congregation the account is bound to.
TEST_F(PastorPickTest, AnAccountIsRegisteredForThePastorTypedOrRefused)
{
    exec("UPDATE TBPastores SET Campo = 'VILA NOVA' WHERE Pastor = 'MARIA DAS DORES'");
    auto *cadastra = control<QAbstractButton>(*window, QStringLiteral("Cadastra"));
    pastors->setFocus(Qt::TabFocusReason);
    listtyping::typeWhereTheFocusIs(QStringLiteral("MX"));
    QTest::mouseClick(cadastra, Qt::LeftButton);
    EXPECT_EQ(scripted.boxes.last().request.text, accounts::AccountMessages::NoPastor);
    EXPECT_FALSE(account(QStringLiteral("SUSTENTO MARIA DAS DORES")).has(QStringLiteral("conta")));

    pastors->setFocus(Qt::TabFocusReason);
    listtyping::typeWhereTheFocusIs(QStringLiteral("maria d"));
    QTest::mouseClick(cadastra, Qt::LeftButton);
    const Row stored = account(QStringLiteral("SUSTENTO MARIA DAS DORES"));
    EXPECT_EQ(stored["Pastor"], QStringLiteral("MARIA DAS DORES"));
    EXPECT_EQ(stored["vinculo"], QStringLiteral("VILA NOVA"));
    EXPECT_EQ(stored["subconta"], QStringLiteral("SUSTENTO PASTORAL VILA NOVA"));
}

} // namespace
