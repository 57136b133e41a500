/*
 * Drives the sign-in window (UsrLogin) against a test database that already lists TestFirstUser,
 * and each test starts with a church registered. A test adds TBSenha rows, opens the window, picks
 * a name in Combo5, types into txtSenha and presses cmdLogin. It then checks whether mainWindow()
 * was created, along with the boxes, URLs and exit that the scripted services recorded and the
 * TBAcessos and TBBloqueio rows. Any main window created is deleted explicitly, in the loop or in
 * TearDown, before the login window is reset.
 */
#include "app/UsrLogin.h"
#include "app/USRPrincipal.h"
#include "common/Password.h"
#include "db/FaultInjection.h"
#include "support/TestDatabase.h"

#include "BuildSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
class SignInTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A church is registered so that the main window's load opens nothing.
        exec("INSERT INTO TBIgreja (igreja) VALUES ('IGREJA CENTRAL')");
    }
    void TearDown() override
    {
        // A successful sign-in leaves a main window behind, and it is deleted here before the
        // login window goes.
        if (login && login->mainWindow())
            delete login->mainWindow();
        login.reset();
        DatabaseTest::TearDown();
    }
    void addUser(const QString &name, const QString &stored)
    {
        // Of the rights, only caixa is set; the stored password is written as given, either
        // protected or clear.
        exec("INSERT INTO TBSenha (Usuario, senha, caixa) VALUES (?, ?, 'SIM')", {name, stored});
    }
    void open() { login = std::make_unique<UsrLogin>(); }
    void pick(const QString &name)
    {
        auto *combo = login->findChild<QComboBox *>("Combo5");
        // findText returns -1 when the name is not listed, which stops the test.
        const int i = combo->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        combo->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to run
        // the window's reaction to a user's pick.
        Q_EMIT combo->activated(i);
    }
    void type(const QString &password) { login->findChild<QLineEdit *>("txtSenha")->setText(password); }
    void press() { login->findChild<QPushButton *>("cmdLogin")->click(); }
    int accessRows() { return scalar("SELECT count(*) FROM TBAcessos").toInt(); }

    std::unique_ptr<UsrLogin> login;
};

TEST_F(SignInTest, ListsEveryUserInStoredOrderWithNoNamePicked)
{
    addUser("BIA", "x");
    // An empty name is still listed, after BIA, so the list keeps stored order and skips no row.
    addUser("", "y");
    open();
    auto *combo = login->findChild<QComboBox *>("Combo5");
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), TestFirstUser);
    EXPECT_EQ(combo->itemText(1), "BIA");
    EXPECT_EQ(combo->itemText(2), "");
    // No index is current at open, so a sign-in needs a pick first.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(login->windowTitle(), "Bressomirel Gerenciador Financeiro - LOGIN");
    EXPECT_EQ(login->findChild<QLineEdit *>("txtSenha")->echoMode(), QLineEdit::Password);
}

TEST_F(SignInTest, PasswordMustMatchExactly)
{
    const QString accented = QStringLiteral("Ação Çedilha ñ");
    const QString longOne(200, QChar(u'x'));
    addUser("ACENTO", protectPassword(accented));
    addUser("LONGA", protectPassword(longOne));
    addUser("VAZIA", "");
    struct Case {
        QString user, typed;
        bool accepted;
    };
    // The cases cover a change of case, a trailing space, empty input, stripped accents and one
    // character short of 200; VAZIA has an empty stored password and is refused even when nothing
    // is typed.
    const QList<Case> cases = {
        {TestFirstUser, TestFirstPassword, true},
        {TestFirstUser, QString(TestFirstPassword).toUpper(), false},
        {TestFirstUser, QString(TestFirstPassword) + " ", false},
        {TestFirstUser, "", false},
        {"ACENTO", accented, true},
        {"ACENTO", QStringLiteral("Acao Cedilha n"), false},
        {"LONGA", longOne, true},
        {"LONGA", longOne.left(199), false},
        {"VAZIA", "", false},
    };
    for (const Case &c : cases) {
        // Boxes are cleared for each case so the single-box check counts only this attempt.
        scripted.boxes.clear();
        open();
        pick(c.user);
        type(c.typed);
        press();
        EXPECT_EQ(login->mainWindow() != nullptr, c.accepted) << c.user.toStdString() << " / " << c.typed.toStdString();
        if (!c.accepted) {
            ASSERT_EQ(scripted.boxes.size(), 1);
            EXPECT_EQ(scripted.boxes[0].request.text, "Senha incorreta.");
            EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
            EXPECT_EQ(scripted.boxes[0].title(), "DUNVARRICK SISTEMAS");
            // A refusal also empties the password box.
            EXPECT_EQ(login->findChild<QLineEdit *>("txtSenha")->text(), "");
        }
        // An accepted case creates a main window, deleted here so the next case starts with none.
        if (login->mainWindow())
            delete login->mainWindow();
    }
}

TEST_F(SignInTest, NoNamePickedIsRefusedAndNothingIsWritten)
{
    open();
    type(TestFirstPassword);
    // With no pick, even the first user's password is refused with the same text as a wrong one,
    // and no access row is written.
    press();
    EXPECT_EQ(login->mainWindow(), nullptr);
    EXPECT_EQ(scripted.boxTexts(), QStringList{"Senha incorreta."});
    EXPECT_EQ(accessRows(), 0);
}

TEST_F(SignInTest, SuccessLogsTheEntryWritesTheCurrentUserAndOpensTheMainWindow)
{
    // Two extra OUTRO rows are added; the check expects three rows afterwards, each holding the
    // signed-in name, so none keeps OUTRO.
    exec("INSERT INTO TBBloqueio (Usuario) VALUES ('OUTRO')");
    exec("INSERT INTO TBBloqueio (Usuario) VALUES ('OUTRO')");
    // The clock is fixed just before midnight, and the entry's Dia and Hora are taken from it.
    scripted.fixedNow = QDateTime(QDate(2026, 12, 15), QTime(23, 59, 58));
    open();
    login->show();
    pick(TestFirstUser);
    type(TestFirstPassword);
    // Return in the password box signs in without clicking cmdLogin; the window is shown so the
    // key reaches it.
    QTest::keyClick(login->findChild<QLineEdit *>("txtSenha"), Qt::Key_Return);
    ASSERT_NE(login->mainWindow(), nullptr);
    // On success, the login window hides.
    EXPECT_FALSE(login->isVisible());
    const Rows log = rows("SELECT * FROM TBAcessos");
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0]["Dia"], "2026-12-15");
    EXPECT_EQ(log[0]["Hora"], "23:59:58");
    EXPECT_EQ(log[0][QStringLiteral("movimentação")], "Entrada no Sistema Bressomirel");
    EXPECT_EQ(log[0]["Formulario"], QStringLiteral("Início"));
    EXPECT_EQ(log[0]["Quem"], TestFirstUser);
    EXPECT_EQ(scalar("SELECT group_concat(Usuario) FROM TBBloqueio").toString(),
              QString("%1,%1,%1").arg(TestFirstUser));
}

TEST_F(SignInTest, ClearPasswordOfAnOlderVersionSignsInOnceAndIsReplacedByItsHash)
{
    // A stored clear password is accepted and then replaced by its protected form, which still
    // matches the same text.
    addUser("ANTIGO", "velha");
    open();
    pick("ANTIGO");
    type("velha");
    press();
    ASSERT_NE(login->mainWindow(), nullptr);
    const QString stored = scalar("SELECT senha FROM TBSenha WHERE Usuario = 'ANTIGO'").toString();
    EXPECT_TRUE(isProtectedPassword(stored));
    EXPECT_TRUE(passwordMatches("velha", stored));
}

TEST_F(SignInTest, PickingAnotherNameKeepsTheTypedPasswordAndChecksItAgainstThatName)
{
    addUser("BIA", protectPassword(TestFirstPassword));
    addUser("CAIO", protectPassword("outra"));
    open();
    pick("CAIO");
    type(TestFirstPassword);
    // Switching the pick does not clear txtSenha, and the check runs against BIA, whose hash
    // matches, not against CAIO.
    pick("BIA");
    EXPECT_EQ(login->findChild<QLineEdit *>("txtSenha")->text(), TestFirstPassword);
    press();
    ASSERT_NE(login->mainWindow(), nullptr);
    EXPECT_EQ(rows("SELECT Quem FROM TBAcessos")[0]["Quem"], "BIA");
}

TEST_F(SignInTest, AFailedAccessLogWriteShowsTheErrorReportAndOpensNothing)
{
    // With access-log writes failing, the sign-in stops at the log insert; the error box's title
    // differs from the wrong-password box by a trailing exclamation mark.
    FaultInjection::failWritesTo("TBAcessos");
    open();
    pick(TestFirstUser);
    type(TestFirstPassword);
    press();
    EXPECT_EQ(login->mainWindow(), nullptr);
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_EQ(scripted.boxes[0].title(), "DUNVARRICK SISTEMAS!");
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Procedimento:\tcmdLogin_Click"));
    EXPECT_EQ(accessRows(), 0);
}

TEST_F(SignInTest, ExitAndTheTwoVendorLinks)
{
    open();
    login->findChild<QPushButton *>("CommandWhats")->click();
    // Label14 is a plain widget, so it is clicked with the mouse; the URLs are recorded in click
    // order, and neither link ends the program.
    QTest::mouseClick(login->findChild<QWidget *>("Label14"), Qt::LeftButton);
    EXPECT_EQ(scripted.openedUrls,
              (QStringList{QString::fromUtf8(BuildSettings::SupportChatUrl), QString::fromUtf8(BuildSettings::DownloadUrl)}));
    EXPECT_FALSE(scripted.exited());
    login->findChild<QPushButton *>("cmdSair")->click();
    EXPECT_TRUE(scripted.exited());
    EXPECT_EQ(accessRows(), 0);
}

TEST_F(SignInTest, ThePasswordShowsOneStarPerCharacter)
{
    open();
    auto *box = login->findChild<QLineEdit *>("txtSenha");
    // The space counts as a character too: four typed characters show four stars.
    QTest::keyClicks(box, "ab c");
    EXPECT_EQ(box->text(), "ab c");
    EXPECT_EQ(box->displayText(), "****");
}

TEST_F(SignInTest, EnterPressesTheFocusedButtonAndOtherwiseSignsIn)
{
    open();
    login->show();
    pick(TestFirstUser);
    type(TestFirstPassword);
    // Return on a focused button clicks that button: CommandWhats opens the chat link and cmdSair
    // exits, and neither signs in even though a name and password are ready.
    for (const char *button : {"CommandWhats", "cmdSair"}) {
        auto *b = login->findChild<QPushButton *>(button);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
    }
    EXPECT_EQ(scripted.openedUrls, QStringList{QString::fromUtf8(BuildSettings::SupportChatUrl)});
    EXPECT_TRUE(scripted.exited());
    EXPECT_EQ(login->mainWindow(), nullptr) << "Enter on \"Sair\" does not sign in";
    EXPECT_EQ(accessRows(), 0);
}

TEST_F(SignInTest, TheStatusBarFollowsTheClock)
{
    scripted.fixedNow = QDateTime(QDate(2026, 12, 15), QTime(23, 59, 30));
    open();
    auto *day = login->findChild<QLabel *>("Panel2");
    auto *time = login->findChild<QLabel *>("Panel3");
    // The status bar shows the day and the time without seconds.
    EXPECT_EQ(day->text() + " " + time->text(), "15/12/2026 23:59");
    scripted.fixedNow = QDateTime(QDate(2026, 12, 16), QTime(0, 1, 0));
    // Waits up to three seconds for the time label to refresh after the clock passes midnight; the
    // day label then shows the next day.
    EXPECT_TRUE(QTest::qWaitFor([&] { return time->text() == "00:01"; }, 3000));
    EXPECT_EQ(day->text(), "16/12/2026");
}
}
