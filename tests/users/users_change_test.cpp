/*
 * Tests "Alterar" in the users window in its two modes: Option2 changes the password after
 * checking the previous one, and Option3 rewrites the rights from the check boxes. Each test picks
 * a user, drives the mode and boxes, clicks Altera, then compares the scripted message boxes and
 * the TBSenha row. Refusals keep the mode and the pick, while a success or Limpa resets the
 * window.
 */
#include "UsersWindowTestSupport.h"

#include "common/Password.h"
#include "common/Rights.h"

namespace {

const QString PasswordChanged = QStringLiteral("Senha alterada com sucesso.");
const QString RightsChanged = QStringLiteral("Acessos alterados com sucesso.");

class UsersChangeTest : public UsersWindowTest {
protected:
    // The senha column as stored, either clear or protected.
    QString storedOf(const QString &name) { return userRow(name)["senha"]; }
    void changePassword(const QString &previous, const QString &password, const QString &confirmation)
    {
        // The mode comes first because the previous-password box stays hidden until Option2 is
        // chosen.
        find<QRadioButton>("Option2")->click();
        type("txtsenhaanterior", previous);
        type("txtsenha", password);
        type("txtconfirmasenha", confirmation);
        click("Altera");
    }
    // The box of the error report shows the procedure; success boxes never appear with it.
    bool errorReportShownFor(const QString &procedure)
    {
        // The title separates the error report from any other single box.
        return scripted.boxes.size() == 1 && scripted.boxes[0].title() == "DUNVARRICK SISTEMAS!"
               && scripted.boxes[0].request.text.contains("Procedimento:\t" + procedure);
    }
    bool noModeChosen()
    {
        return !find<QRadioButton>("Option1")->isChecked() && !find<QRadioButton>("Option2")->isChecked()
               && !find<QRadioButton>("Option3")->isChecked();
    }
};

TEST_F(UsersChangeTest, PasswordChangeChecksThePreviousOneAndStoresTheNewOneProtected)
{
    open();
    pick(TestFirstUser);
    EXPECT_TRUE(box("txtsenhaanterior")->isHidden());
    find<QRadioButton>("Option2")->click();
    EXPECT_FALSE(box("txtsenhaanterior")->isHidden());
    // TestFirstPassword comes from the base fixture and is matched as the previous password.
    changePassword(TestFirstPassword, "Nova Senha", "Nova Senha");

    EXPECT_EQ(scripted.boxTexts(), QStringList{PasswordChanged});
    // Success uses the information icon; the refusals below use none or critical.
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Information);
    const QString stored = storedOf(TestFirstUser);
    EXPECT_TRUE(isProtectedPassword(stored));
    EXPECT_TRUE(passwordMatches("Nova Senha", stored));
    EXPECT_FALSE(passwordMatches(TestFirstPassword, stored));
    // The rights are left as they were.
    for (const QString &right : rightColumns())
        EXPECT_EQ(userRow(TestFirstUser)[right], "SIM") << right.toStdString();

    // Afterwards: no mode, nothing picked, boxes empty and hidden, "Alterar" still enabled.
    EXPECT_TRUE(noModeChosen());
    EXPECT_TRUE(box("txtsenhaanterior")->isHidden());
    for (const char *name : {"txtsenhaanterior", "txtsenha", "txtconfirmasenha"})
        EXPECT_EQ(box(name)->text(), "") << name;
    // The name list is emptied too, so a second change needs a new pick.
    EXPECT_EQ(nameBox()->currentText(), "");
    EXPECT_TRUE(find<QAbstractButton>("Altera")->isEnabled());
}

TEST_F(UsersChangeTest, PasswordChangeRefusals)
{
    struct Case {
        const char *label;
        QString previous, password, confirmation;
        QString message;
        MsgIcon icon;
        QString emptied;
    };
    // Comparisons are exact, so a case difference or a trailing blank each refuse. A wrong
    // previous password or confirmation empties that box without an icon; an empty new password
    // gives a critical box and empties nothing.
    const QList<Case> cases = {
        {"previous in other letters", QString(TestFirstPassword).toUpper(), "n", "n", "Senha anterior não confere.",
         MsgIcon::None, "txtsenhaanterior"},
        {"previous with a trailing blank", QString(TestFirstPassword) + " ", "n", "n", "Senha anterior não confere.",
         MsgIcon::None, "txtsenhaanterior"},
        {"previous empty", "", "n", "n", "Senha anterior não confere.", MsgIcon::None, "txtsenhaanterior"},
        {"new password empty", TestFirstPassword, "", "", "Você deve definir a senha.", MsgIcon::Critical, ""},
        {"confirmation in other letters", TestFirstPassword, "nova", "NOVA", "Confirmação de senha não confere.",
         MsgIcon::None, "txtconfirmasenha"},
        {"confirmation with a trailing blank", TestFirstPassword, "nova", "nova ",
         "Confirmação de senha não confere.", MsgIcon::None, "txtconfirmasenha"},
    };
    // Read once; no case may change it.
    const QString before = storedOf(TestFirstUser);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Boxes outlive each window, so they are emptied for each case.
        scripted.boxes.clear();
        open();
        pick(TestFirstUser);
        changePassword(c.previous, c.password, c.confirmation);
        ASSERT_EQ(scripted.boxTexts(), QStringList{c.message});
        EXPECT_EQ(scripted.boxes[0].request.icon, c.icon);
        if (!c.emptied.isEmpty()) {
            EXPECT_EQ(box(c.emptied)->text(), "");
        }
        // The refusal keeps the mode and the pick, so the user can correct and go on.
        EXPECT_TRUE(find<QRadioButton>("Option2")->isChecked());
        EXPECT_EQ(nameBox()->currentText(), TestFirstUser);
        EXPECT_EQ(storedOf(TestFirstUser), before);
    }
}

TEST_F(UsersChangeTest, AClearPasswordOfAnOlderVersionMustBeTypedExactlyAndIsReplacedByItsHash)
{
    // "Velha" is stored clear, as insertUser writes it.
    insertUser("ANTIGO", "Velha");
    open();
    pick("ANTIGO");
    // Lowercase "velha" is refused against the clear "Velha", and the row is kept.
    changePassword("velha", "nova", "nova");
    EXPECT_EQ(scripted.boxTexts(), QStringList{"Senha anterior não confere."});
    EXPECT_EQ(storedOf("ANTIGO"), "Velha");

    scripted.boxes.clear();
    pick("ANTIGO");
    changePassword("Velha", "nova", "nova");
    EXPECT_EQ(scripted.boxTexts(), QStringList{PasswordChanged});
    // After the exact match the clear text is gone, replaced by a protected value that the new
    // password matches.
    EXPECT_TRUE(isProtectedPassword(storedOf("ANTIGO")));
    EXPECT_TRUE(passwordMatches("nova", storedOf("ANTIGO")));
}

TEST_F(UsersChangeTest, RightsChangeWritesEveryBoxAndLeavesThePassword)
{
    insertUser("CAIO", "x", {"Congregacoes", "Senhas", "caixa"});
    exec("UPDATE TBSenha SET Administrador = 'SIM', Todos = 'SIM', Ativo = NULL WHERE Usuario = 'CAIO'");
    open();
    pick("CAIO");
    find<QRadioButton>("Option3")->click();
    EXPECT_TRUE(box("txtsenhaanterior")->isHidden());
    check("ChkCongregacoes")->setChecked(false);
    check("ChkSenhas")->setChecked(false);
    check("ChkRelatorios")->setChecked(true);
    click("Altera");

    EXPECT_EQ(scripted.boxTexts(), QStringList{RightsChanged});
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Information);
    const Row stored = userRow("CAIO");
    // caixa was granted and stays checked, Relatorios is newly checked, and Congregacoes and
    // Senhas are unchecked, so only caixa and Relatorios read SIM.
    for (const QString &right : rightColumns())
        EXPECT_EQ(stored[right], right == "caixa" || right == "Relatorios" ? "SIM" : QStringLiteral("NÃO"))
            << right.toStdString();
    EXPECT_EQ(stored["Administrador"], QStringLiteral("NÃO"));
    EXPECT_EQ(stored["Todos"], QStringLiteral("NÃO"));
    EXPECT_EQ(stored["Ativo"], "SIM");
    EXPECT_EQ(stored["senha"], "x");
    EXPECT_TRUE(noModeChosen());
    // A successful change empties the check boxes.
    EXPECT_FALSE(check("ChkCaixa")->isChecked());
    // Another user is untouched.
    EXPECT_EQ(userRow(TestFirstUser)["Congregacoes"], "SIM");
}

TEST_F(UsersChangeTest, TheLastUserWhoManagesUsersCannotLoseThatRight)
{
    insertUser("CAIO", "x", {"caixa"});
    open();
    pick(TestFirstUser);
    find<QRadioButton>("Option3")->click();
    // With CAIO holding only caixa, the first user is the only one with Senhas.
    check("ChkSenhas")->setChecked(false);
    click("Altera");
    ASSERT_EQ(scripted.boxes.size(), 1);
    // The refusal is a critical box naming Cadastro de Senhas, and the column keeps SIM.
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Cadastro de Senhas"));
    EXPECT_EQ(userRow(TestFirstUser)["Senhas"], "SIM");

    // Once another user holds it, the first user may give it up.
    exec("UPDATE TBSenha SET Senhas = 'SIM' WHERE Usuario = 'CAIO'");
    scripted.boxes.clear();
    // The window is neither reopened nor repicked, so the check counts holders in the table at
    // click time.
    find<QRadioButton>("Option3")->click();
    check("ChkSenhas")->setChecked(false);
    click("Altera");
    EXPECT_EQ(scripted.boxTexts(), QStringList{RightsChanged});
    // The right is written NÃO once another holder exists.
    EXPECT_EQ(userRow(TestFirstUser)["Senhas"], QStringLiteral("NÃO"));
}

// "Alterar" rewrites only the user picked and still shown; anything else ends in the error
// report with nothing written, and no success message.
TEST_F(UsersChangeTest, AChangeWithoutAShownPickOrWithAStaleKeyWritesNothing)
{
    struct Case {
        const char *label;
        std::function<void()> before; // after the pick, before "Alterar"
    };
    // Two cases leave the window without its pick, and two change the row behind the pick's key.
    const QList<Case> cases = {
        {"cleared after the pick", [this] { click("Limpa"); }},
        {"another name typed", [this] { typeName("OUTRO"); }},
        {"row deleted meanwhile", [this] { exec("DELETE FROM TBSenha WHERE Usuario = 'CAIO'"); }},
        {"row renumbered meanwhile", [this] { exec("UPDATE TBSenha SET Codigo = 99 WHERE Usuario = 'CAIO'"); }},
    };
    // Both modes run each case, eight runs in all.
    for (const bool passwordMode : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.label) + (passwordMode ? " (senha)" : " (acessos)"));
            // Each run starts from the first user alone.
            exec("DELETE FROM TBSenha WHERE Usuario <> ?", {TestFirstUser});
            // CAIO gets an empty clear password, so the empty previous password typed below would
            // match; only the lost pick can refuse the change.
            insertUser("CAIO", "", {"caixa"});
            scripted.boxes.clear();
            open();
            pick("CAIO");
            c.before();
            // The snapshot is taken after before(), so the deliberate delete or renumbering is
            // part of it and only Altera's writes would show.
            const Rows before = rows("SELECT * FROM TBSenha ORDER BY Codigo");
            if (passwordMode) {
                changePassword("", "nova", "nova");
            } else {
                find<QRadioButton>("Option3")->click();
                check("ChkIgreja")->setChecked(true);
                click("Altera");
            }
            EXPECT_TRUE(errorReportShownFor("Altera_Click")) << scripted.boxTexts().join(" | ").toStdString();
            const Rows after = rows("SELECT * FROM TBSenha ORDER BY Codigo");
            ASSERT_EQ(after.size(), before.size());
            for (qsizetype i = 0; i < after.size(); ++i)
                EXPECT_EQ(after[i].values(), before[i].values());
        }
    }
}

TEST_F(UsersChangeTest, ClearingReturnsToAddModeAndForgetsTheTypedTexts)
{
    open();
    pick(TestFirstUser);
    find<QRadioButton>("Option2")->click();
    type("txtsenhaanterior", "a");
    type("txtsenha", "b");
    check("ChkCaixa")->setChecked(true);
    click("Limpa");
    EXPECT_TRUE(find<QRadioButton>("Option1")->isChecked());
    EXPECT_TRUE(box("txtsenhaanterior")->isHidden());
    EXPECT_EQ(box("txtsenhaanterior")->text(), "");
    EXPECT_EQ(box("txtsenha")->text(), "");
    EXPECT_EQ(nameBox()->currentText(), "");
    EXPECT_FALSE(check("ChkCaixa")->isChecked());
    // Clearing leaves Alterar disabled, unlike a successful change, which leaves it enabled.
    EXPECT_FALSE(find<QAbstractButton>("Altera")->isEnabled());
    EXPECT_TRUE(find<QAbstractButton>("Cadastra")->isEnabled());
    // The list keeps its single row, and clearing writes nothing.
    EXPECT_EQ(list()->rowCount(), 1);
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

} // namespace
