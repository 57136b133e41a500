/*
 * Drives the users window and then the sign-in window the way a user would, to check that a user
 * added, or a password changed, in the users window is exactly what sign-in accepts afterwards.
 * Each test first works in the users window and closes it with window.reset(). It then signs in
 * through signIn and reads the session, the TBAcessos and TBRelAcessos tables and the modal
 * windows recorded by the scripted fixture. The fixture holds one sign-in window at a time: signIn
 * replaces it, and TearDown deletes the main window it opened before dropping the sign-in and the
 * base fixture.
 */
#include "UsersWindowTestSupport.h"

#include "common/ModuleTable.h"
#include "app/Session.h"
#include "app/USRPrincipal.h"
#include "app/UsrLogin.h"

#include <QDialog>
#include "common/ListView.h"

namespace {

class NewUserSignInTest : public UsersWindowTest {
protected:
    void TearDown() override
    {
        // mainWindow() stays null when the last sign-in was refused, as the password test shows,
        // so only a successful sign-in leaves a window to delete here.
        if (login && login->mainWindow())
            delete login->mainWindow();
        login.reset();
        UsersWindowTest::TearDown();
    }
    void signIn(const QString &name, const QString &password)
    {
        // Every attempt gets a fresh sign-in window, so a refused attempt carries nothing into the
        // next one; callers delete the previous main window themselves first, as the first test
        // does before signing in again.
        login = std::make_unique<UsrLogin>();
        auto *combo = login->findChild<QComboBox *>("Combo5");
        const int i = combo->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        combo->setCurrentIndex(i);
        // In Qt, setCurrentIndex never emits activated, which fires only on user interaction, so
        // it is emitted by hand to run whatever the window does when a name is picked.
        Q_EMIT combo->activated(i);
        login->findChild<QLineEdit *>("txtSenha")->setText(password);
        login->findChild<QAbstractButton *>("cmdLogin")->click();
    }
    std::unique_ptr<UsrLogin> login;
};

TEST_F(NewUserSignInTest, AUserAddedHereSignsInAndOpensExactlyTheModulesTicked)
{
    exec("INSERT INTO TBIgreja (igreja) VALUES ('IGREJA CENTRAL')");
    open();
    typeName("Tesoureira");
    type("txtsenha", "livro 2026");
    type("txtconfirmasenha", "livro 2026");
    check("ChkCaixa")->setChecked(true);
    check("ChkAcessos")->setChecked(true);
    click("Cadastra");
    window.reset();

    // Only the caixa and Acessos boxes were ticked, so the session must hold those two rights and
    // no other column of rightColumns().
    signIn("Tesoureira", "livro 2026");
    ASSERT_NE(login->mainWindow(), nullptr);
    EXPECT_EQ(session().user, "Tesoureira");
    for (const QString &right : rightColumns())
        EXPECT_EQ(session().holds(right), right == "caixa" || right == "Acessos") << right.toStdString();

    // Emptying the log leaves only the rows written by the clicks below, so the list compared
    // afterwards is exactly the modules that actually opened.
    exec("DELETE FROM TBAcessos");
    // Every module button is clicked, but only the two ticked rights should get through and log an
    // entry under the name Tesoureira.
    for (const ModuleEntry &entry : moduleTable())
        login->mainWindow()->findChild<QAbstractButton *>(entry.button)->click();
    QStringList opened;
    for (const Row &r : rows("SELECT Formulario, Quem FROM TBAcessos ORDER BY Codigo")) {
        opened << r["Formulario"];
        EXPECT_EQ(r["Quem"], "Tesoureira");
    }
    EXPECT_EQ(opened, (QStringList{"Entrada no Livro Caixa", QStringLiteral("Relatório de Acessos")}));
    EXPECT_TRUE(scripted.modalWindows.contains("UsrRelAcessos"));
    EXPECT_FALSE(scripted.modalWindows.contains("USRCadastro_de_Senhas"));

    // The first user signs in again, reads today's log and prints it.
    delete login->mainWindow();
    signIn(TestFirstUser, TestFirstPassword);
    ASSERT_NE(login->mainWindow(), nullptr);
    scripted.modalWindows.clear();
    int listed = -1;
    // The handler runs when the log viewer opens modally: it chooses Option1, counts the listed
    // rows, then presses print, which is why ReportViewer is recorded second.
    scripted.modalHandlers.enqueue([&](QDialog *viewer) {
        viewer->findChild<QAbstractButton *>("Option1")->click();
        listed = viewer->findChild<ListView *>("LstAcessos")->topLevelItemCount();
        viewer->findChild<QAbstractButton *>("imprimiracessos")->click();
    });
    login->mainWindow()->findChild<QAbstractButton *>("RelAcessos")->click();
    EXPECT_EQ(scripted.modalWindows, (QStringList{"UsrRelAcessos", "ReportViewer"}));
    // Tesoureira's two entries, then the first user's sign-in and entry into the log viewer.
    EXPECT_EQ(listed, 4);
    EXPECT_EQ(scalar("SELECT count(*) FROM TBRelAcessos").toInt(), 12 + 4);
    EXPECT_EQ(scalar("SELECT Mov FROM TBRelAcessos WHERE Dia = '15/12/2026' ORDER BY rowid LIMIT 1").toString(),
              QStringLiteral("Entrada no Relatório de Acessos"));
}

TEST_F(NewUserSignInTest, APasswordChangedHereIsTheOneTheSignInAccepts)
{
    open();
    pick(TestFirstUser);
    find<QRadioButton>("Option2")->click();
    type("txtsenhaanterior", TestFirstPassword);
    type("txtsenha", "Trocada");
    type("txtconfirmasenha", "Trocada");
    click("Altera");
    window.reset();

    // The old password, and the new one in other letters, are both refused; only "Trocada" exactly
    // as stored opens the main window, so the comparison is case-sensitive.
    signIn(TestFirstUser, TestFirstPassword);
    EXPECT_EQ(login->mainWindow(), nullptr);
    signIn(TestFirstUser, "trocada");
    EXPECT_EQ(login->mainWindow(), nullptr);
    signIn(TestFirstUser, "Trocada");
    EXPECT_NE(login->mainWindow(), nullptr);
}

} // namespace
