/*
 * Checks that the tithes window's tither, account and congregation drop-downs find the item typed,
 * both with the list closed and with it open, and that names typed whole make an entry. The
 * fixture puts forty fillers sharing the wanted items' first letter ahead of them. It adds one
 * tithe so the entry list has a row, then shows the window and waits for it to become active. Each
 * test finds its combo boxes by object name and hands them, with their cases, to the listtyping
 * helpers, which reset the pick before every case.
 */
#include "TithesFixture.h"

#include "common/ListView.h"
#include "support/ListTyping.h"
#include "tithes/USRDizimos_Ofertas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using listtyping::Case;

namespace {

// More tithers, tithe accounts and congregations than an open list shows at once, all before the
// wanted ones and starting with the same letter.
class TithesPickListTest : public TithesTest {
protected:
    void SetUp() override
    {
        TithesTest::SetUp();
        addCongregation(QStringLiteral("SEDE"));
        // Forty congregations beginning like "ÁGUA VIVA", so the typed "agua" alone still matches
        // a filler and only "agua v" reaches the wanted one.
        for (const QString &name : listtyping::fillers(QStringLiteral("ÁGUA BRANCA")))
            exec("INSERT INTO \"TBCongregação\" (congregacao) VALUES (?)", {name});
        exec("INSERT INTO \"TBCongregação\" (congregacao) VALUES ('ÁGUA VIVA')");
        for (const QString &name : listtyping::fillers(QStringLiteral("ABEL")))
            addTither(name, QStringLiteral("SEDE"));
        // ANA is the tither addTithe uses by default; the two People follow the forty ABEL
        // fillers.
        for (const QString &name : QStringList{QStringLiteral("ANA")} + listtyping::People)
            addTither(name, QStringLiteral("SEDE"));
        for (const QString &conta : listtyping::fillers(QStringLiteral("AÇÃO DE GRAÇAS")))
            exec("INSERT INTO TBContas (conta, tipo, subconta, vinculo, dizimos, Pastor, Classificacao, ID) "
                 "VALUES (?, 'C', 'RECEITAS DIZIMÁVEIS SEDE', 'SEDE', 'SIM', 'NÃO', 'DIZIMOS', 'O')",
                 {conta});
        exec("INSERT INTO TBIgreja (igreja, tesoureiro) VALUES ('IGREJA', 'MARIA')");
        // This single tithe is the one row the edit-mode test expects in LstDizimos.
        addTithe("2024-03-15", "DIZIMOS SEDE", "10,00", "D");
        window = std::make_unique<USRDizimos_Ofertas>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        // The window is destroyed while the database and platform it was opened with are still
        // installed.
        window.reset();
        TithesTest::TearDown();
    }
    // Null when the window has no combo box of that name.
    QComboBox *list(const char *name) { return window->findChild<QComboBox *>(QString::fromUtf8(name)); }

    std::unique_ptr<USRDizimos_Ofertas> window;
};

// The last two cases stop on a letter no item continues with, so nothing may be marked or picked
// even though the text before it matched.
const std::vector<Case> Accounts = {
    {"ofertas miss", "OFERTAS MISSIONÁRIAS SEDE"},
    {"OFERTAS S", "OFERTAS SEDE"},
    {"dizimos", "DIZIMOS SEDE"},
    {"ofertas x", ""},
    {"dx", ""},
};
const std::vector<Case> Congregations = {
    {"agua v", "ÁGUA VIVA"},
    {"SEDE", "SEDE"},
    {"agua x", ""},
};

TEST_F(TithesPickListTest, TheTitherAndAccountListsFindWhatIsTypedClosedOrOpen)
{
    // Each list is tried closed first and then open, with the same cases.
    for (const auto &[name, cases] : {std::pair{"CBNome", listtyping::PeopleTyped}, std::pair{"CBConta", Accounts}}) {
        SCOPED_TRACE(name);
        listtyping::expectClosedListFinds(list(name), cases);
        listtyping::expectOpenListFinds(list(name), cases);
    }
}

TEST_F(TithesPickListTest, TheEditModesOpenListsFindWhatIsTyped)
{
    auto *rows = window->findChild<ListView *>(QStringLiteral("LstDizimos"));
    ASSERT_EQ(rows->rowCount(), 1);
    // Clicking the only row puts the window in edit mode; the visible CBNome2 confirms it.
    Q_EMIT rows->itemClicked(rows->topLevelItem(0), 0);
    ASSERT_TRUE(list("CBNome2")->isVisible());
    // The account list first: a tither box left empty empties it.
    listtyping::expectOpenListFinds(list("CBConta2"), Accounts);
    listtyping::expectOpenListFinds(list("CBNome2"), listtyping::PeopleTyped);
}

TEST_F(TithesPickListTest, TheDeaconsCongregationListFindsWhatIsTyped)
{
    // The Imprimir button is what shows CBCongregação here.
    window->findChild<QPushButton *>(QStringLiteral("Imprimir"))->click();
    ASSERT_TRUE(list("CBCongregação")->isVisible());
    listtyping::expectClosedListFinds(list("CBCongregação"), Congregations);
    listtyping::expectOpenListFinds(list("CBCongregação"), Congregations);
}

// A whole name typed into each list, as the treasurer types it, is what the entry is made of: the
// account list moves the focus to the amount box only once the name typed is whole.
TEST_F(TithesPickListTest, AnEntryIsMadeOfTheNamesTypedWhole)
{
    list("CBNome")->setFocus(Qt::TabFocusReason);
    // The Tab after the partial name must move the focus on to the account list.
    listtyping::typeWhereTheFocusIs(QStringLiteral("maria d\t"));
    ASSERT_EQ(QApplication::focusWidget(), list("CBConta"));
    listtyping::typeWhereTheFocusIs(QStringLiteral("ofertas miss"));
    // Only the pause that ends the text lets the account list accept the whole name and hand the
    // focus to the amount box.
    listtyping::pause();
    auto *valor = window->findChild<QLineEdit *>(QStringLiteral("txtValor"));
    EXPECT_EQ(QApplication::focusWidget(), valor);
    EXPECT_EQ(list("CBConta")->currentText(), QStringLiteral("OFERTAS MISSIONÁRIAS SEDE"));
    valor->setText(QStringLiteral("10,00"));
    window->findChild<QRadioButton *>(QStringLiteral("Option2"))->setChecked(true);
    auto *grava = window->findChild<QPushButton *>(QStringLiteral("Grava"));
    grava->setFocus(Qt::MouseFocusReason);
    // Grava is given the focus first, then clicked.
    grava->click();
    // The newest row, by Codigo, must carry the tither, account and amount joined by "|".
    EXPECT_EQ(scalar("SELECT Dizimista || '|' || conta || '|' || valor FROM TBDizimos ORDER BY Codigo DESC").toString(),
              QStringLiteral("MARIA DAS DORES|OFERTAS MISSIONÁRIAS SEDE|10,00"));
}

} // namespace
