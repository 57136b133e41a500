// The cash book under the keys of a real desktop: passing through its boxes moves nothing, and
// Escape never closes it.
#include "CashBookWindowFixture.h"

#include "support/DesktopKeys.h"
#include "support/ListTyping.h"

#include <QApplication>
#include <QFrame>

namespace {

class CashBookKeysTest : public CashBookWindowTest {
protected:
    void SetUp() override
    {
        CashBookWindowTest::SetUp();
        openBook();
        open();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QWidget *focused() { return QApplication::focusWidget(); }
    QString pickers() { return date().toString("dd/MM/yyyy") + " " + get<QComboBox>("CBMes")->currentText() + " "
                               + get<QComboBox>("CBAno")->currentText(); }
};

TEST_F(CashBookKeysTest, TabFromTheDateToLancarMovesNothing)
{
    const QString before = pickers();
    get<QDateEdit>("DTPData")->setFocus();
    QStringList passed;
    for (int i = 0; i < 40 && focused() != get<QWidget>("Cadastra"); ++i) {
        passed << focused()->objectName();
        desktopKey(focused(), Qt::Key_Tab);
    }
    ASSERT_EQ(focused(), get<QWidget>("Cadastra")) << passed.join(' ').toStdString();
    for (const char *box : {"CBMes", "CBAno", "txtValor"})
        EXPECT_TRUE(passed.contains(box)) << box;
    EXPECT_EQ(pickers(), before) << "passed through " << passed.join(' ').toStdString();
    EXPECT_EQ(pickers(), "15/03/2024 MARÇO 2024");
    EXPECT_TRUE(newBoxes().filter("Procedimento").isEmpty());
}

// Only a pick from the list is the month or year box's click: arriving and leaving, or Enter on the
// text it shows, leaves the day where it was.
TEST_F(CashBookKeysTest, PassingThroughTheMonthOrYearBoxKeepsTheDay)
{
    for (const char *name : {"CBMes", "CBAno"}) {
        for (const bool enter : {false, true}) {
            SCOPED_TRACE(std::string(name) + (enter ? " Enter" : " leave"));
            auto *box = get<QComboBox>(name);
            box->setFocus(Qt::MouseFocusReason);
            if (enter)
                desktopKey(box->lineEdit(), Qt::Key_Return);
            get<QWidget>("txtHistorico")->setFocus(Qt::MouseFocusReason);
            EXPECT_EQ(pickers(), "15/03/2024 MARÇO 2024");
        }
    }
    pick("CBMes", "JUNHO");
    EXPECT_EQ(pickers(), "30/06/2024 JUNHO 2024") << "a pick still moves the day";
}

TEST_F(CashBookKeysTest, EscapeNeverClosesTheWindowAndCancelsTheTransferPanel)
{
    for (const char *name : {"txtValor", "txtHistorico", "DTPData", "CBMes", "CBNome", "LstCaixa", "txtsaldobanco"}) {
        get<QWidget>(name)->setFocus();
        desktopKey(focused(), Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible()) << name;
    }
    click("deposito");
    ASSERT_TRUE(shown("FrameDepositos"));
    get<QLineEdit>("txtdep")->setFocus();
    desktopType(focused(), "25");
    desktopKey(focused(), Qt::Key_Escape);
    // The key presses the button, which clicks once its press has shown.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !shown("FrameDepositos"); }, 2000)) << "Escape is the panel's \"Esc\"";
    EXPECT_EQ(text("txtdep"), "0,00");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(stored().isEmpty());
}

// Only "Valor" and the adjustment's cash and bank boxes have the key filter: there 50000 is 500,00.
// The other amount boxes take what is typed, comma included, so 50000 is fifty thousand. (An earlier
// version gave every box the filter.)
TEST_F(CashBookKeysTest, OnlyTheBoxesWithTheKeyFilterReadDigitsAsHundredths)
{
    for (const char *name : {"txtValor", "Text7", "Text6"}) {
        auto *box = get<QLineEdit>(name);
        box->clear();
        desktopType(box, "50000");
        EXPECT_EQ(box->text(), "500,00") << name;
        desktopType(box, "a-,.");
        EXPECT_EQ(box->text(), "500,00") << name << ": only digits and Backspace get in";
    }
    for (const char *name : {"txtdep", "txtsaldobanco", "txtAplicações", "txtsaldodinheiro", "txtRcheques", "Text5",
                             "Text3", "Text2"}) {
        auto *box = get<QLineEdit>(name);
        box->clear();
        desktopType(box, "50000");
        EXPECT_EQ(box->text(), "50000") << name;
        desktopType(box, ",5a");
        EXPECT_EQ(box->text(), "50000,5a") << name << ": any character gets in";
    }
    click("deposito");
    ASSERT_TRUE(shown("FrameDepositos"));
    get<QLineEdit>("txtdep")->setText("0,00");
    get<QLineEdit>("txtdep")->setFocus(Qt::MouseFocusReason);
    desktopType(focused(), "1234,5");
    get<QWidget>("depositar")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(text("txtdep"), "1.234,50");
    click("depositar");
    ASSERT_FALSE(stored().isEmpty());
    EXPECT_TRUE(stored().last().contains("|DEPOSITADO NO BANCO|1.234,50|DEP|")) << stored().last().toStdString();
}

} // namespace

namespace {
// Closing the first-run panel or the transfer panel hands the focus to the entry area, never to the
// reconciliation boxes that follow in line.
TEST_F(CashBookWindowTest, AClosingPanelLeavesTheFocusInTheEntryArea)
{
    open();
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    setText("Text3", "1.000,00");
    get<QWidget>("comecasaldo")->setFocus();
    click("comecasaldo");
    ASSERT_TRUE(shown("Frame4"));
    EXPECT_TRUE(get<QWidget>("Frame4")->isAncestorOf(QApplication::focusWidget()))
        << QApplication::focusWidget()->objectName().toStdString();

    click("deposito");
    get<QWidget>("sai")->setFocus();
    click("sai");
    EXPECT_TRUE(get<QWidget>("Frame4")->isAncestorOf(QApplication::focusWidget()))
        << QApplication::focusWidget()->objectName().toStdString();
}
} // namespace

namespace {

// The account list of a new entry, typed into as the treasurer types: an accent may come as its own
// dead key (with no text), or not at all.
class CashBookAccountTypingTest : public CashBookWindowTest {
protected:
    void SetUp() override
    {
        CashBookWindowTest::SetUp();
        openBook();
        for (const char *conta : {"13º SALÁRIO REV. JOÃO", "ÁGUA SEDE", "ALUGUEL", "SEGURO"})
            addAccount(QString::fromUtf8(conta), "D", "NÃO", "NÃO", "CAUSAS LOCAIS");
        open();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Letters and blanks with their own keys; "´" is the dead acute, "Á" the key of that letter.
    void type(const QString &keys)
    {
        auto *list = get<QComboBox>("CBNome");
        get<QWidget>("txtHistorico")->setFocus();
        list->setFocus(Qt::TabFocusReason);
        for (QChar c : keys) {
            if (c == u' ')
                desktopKeyEvent(list, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
            else if (c == u'´')
                desktopKeyEvent(list, Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
            else if (c == u'Á')
                desktopKeyEvent(list, Qt::Key_Aacute, QString(c), Qt::NoModifier);
            else
                desktopType(list, QString(c));
        }
    }
};

TEST_F(CashBookAccountTypingTest, TheAccountTypedIsFoundWithOrWithoutItsAccentAndNothingElseIs)
{
    struct Case {
        const char *typed;
        const char *picked; // empty: nothing picked
    } const cases[] = {
        {"ÁGUA SEDE", "ÁGUA SEDE"}, {"´AGUA SEDE", "ÁGUA SEDE"}, {"AGUA", "ÁGUA SEDE"},  {"agua sede", "ÁGUA SEDE"},
        {"AL", "ALUGUEL"},          {"AGUA SEDX", ""},           {"ÁGUA SEDEX", ""},    {"13", "13º SALÁRIO REV. JOÃO"},
        {"X", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        get<QComboBox>("CBNome")->setCurrentIndex(-1);
        type(QString::fromUtf8(c.typed));
        EXPECT_EQ(get<QComboBox>("CBNome")->currentText(), QString::fromUtf8(c.picked));
        EXPECT_FALSE(get<QComboBox>("CBNome")->view()->isVisible()) << "the blank opened the list";
    }
}

// What was typed is what is recorded, or nothing is.
TEST_F(CashBookAccountTypingTest, AnEntryGoesOnTheAccountTypedOrIsRefused)
{
    for (const char *typed : {"´AGUA SEDX", "´AGUA SEDE"}) {
        SCOPED_TRACE(typed);
        type(QString::fromUtf8(typed));
        setText("txtValor", QStringLiteral("10,00"));
        check("Option2");
        click("Cadastra");
    }
    EXPECT_EQ(newBoxes().value(0), QStringLiteral("Você precisa definir a conta."));
    EXPECT_EQ(scalar("SELECT group_concat(conta, '|') FROM TBCaixa").toString(), QStringLiteral("ÁGUA SEDE"));
}

} // namespace

namespace {

// The account list of a new entry with more accounts than its open list shows at once, all before the
// wanted ones and most starting with their first letter.
class CashBookAccountListTest : public CashBookWindowTest {
protected:
    void SetUp() override
    {
        CashBookWindowTest::SetUp();
        openBook();
        const QStringList wanted{QStringLiteral("ÁGUA SEDE"), QStringLiteral("ENERGIA ELÉTRICA SEDE")};
        for (const QString &conta : listtyping::fillers(QStringLiteral("ABÔNO DIA PASTOR")) + wanted)
            addAccount(conta, "D", "NÃO", "NÃO", "CAUSAS LOCAIS");
        open();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

TEST_F(CashBookAccountListTest, TheAccountListFindsWhatIsTypedClosedOrOpen)
{
    const std::vector<listtyping::Case> cases = {
        {"agua s", "ÁGUA SEDE"}, {"energia e", "ENERGIA ELÉTRICA SEDE"}, {"agua x", ""}, {"energia eletrica x", ""}};
    listtyping::expectClosedListFinds(get<QComboBox>("CBNome"), cases);
    listtyping::expectOpenListFinds(get<QComboBox>("CBNome"), cases);
}

} // namespace
