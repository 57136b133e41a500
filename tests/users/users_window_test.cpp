/*
 * Checks the users window through its widgets, covering what it shows on opening, how adding
 * stores a user in TBSenha, which inputs adding refuses, what picking or typing a name does to the
 * right boxes and the list, and how the list sorts. Tests act through fixture helpers such as
 * open, typeName, type, check, click and pick. They read the outcome from the database with rows,
 * scalar and userCount, and from the message boxes recorded in scripted.boxes. Each test starts
 * with TestFirstUser as the only stored user.
 */
#include "UsersWindowTestSupport.h"

#include "common/Password.h"
#include "common/Rights.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include <algorithm>
#include <functional>
#include <QHeaderView>
#include <QLabel>

namespace {

// This is the success message. Tests compare whole sequences of recorded boxes against it, one
// entry per user added.
const QString AddedOk = QStringLiteral("Usuário cadastrado com sucesso.");

// Returns the right columns holding exactly "SIM", in rightColumns() order, and fails the test on
// any column holding neither "SIM" nor "NÃO". For example, a row with caixa and Senhas at SIM and
// every other right at NÃO gives {"caixa", "Senhas"}, while a NULL right is reported as a failure.
QStringList rightsGranted(const Row &row)
{
    QStringList granted;
    for (const QString &right : rightColumns())
        if (row[right] == "SIM")
            granted << right;
        else
            EXPECT_EQ(row[right], QStringLiteral("NÃO")) << right.toStdString();
    return granted;
}

TEST_F(UsersWindowTest, OpensInAddModeWithEveryUserAndOneBoxPerRight)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Cadastro de Senhas");
    EXPECT_TRUE(find<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("Option2")->isChecked());
    EXPECT_TRUE(find<QAbstractButton>("Cadastra")->isEnabled());
    EXPECT_FALSE(find<QAbstractButton>("Altera")->isEnabled());
    EXPECT_TRUE(box("txtsenhaanterior")->isHidden());
    EXPECT_TRUE(find<QLabel>("Label2")->isHidden());
    for (const char *name : {"txtsenhaanterior", "txtsenha", "txtconfirmasenha"})
        EXPECT_EQ(box(name)->echoMode(), QLineEdit::Password) << name;

    // No one is picked on opening: the list holds only the first user's name, and the edit text is
    // empty.
    ASSERT_EQ(nameBox()->count(), 1);
    EXPECT_EQ(nameBox()->itemText(0), TestFirstUser);
    EXPECT_EQ(nameBox()->currentText(), "");
    ASSERT_EQ(list()->rowCount(), 1);
    const QStringList first = list()->rowTexts(0);
    // The row has 24 cells, with the key first and the name second, yet every column from 1 to 23
    // is hidden and column 0 carries the heading USUARIO.
    EXPECT_EQ(first.size(), 24);
    EXPECT_EQ(first[0], scalar("SELECT Codigo FROM TBSenha").toString());
    EXPECT_EQ(first[1], TestFirstUser);
    EXPECT_FALSE(first.contains(scalar("SELECT senha FROM TBSenha").toString())) << "no cell holds the password";
    EXPECT_EQ(list()->headerItem()->text(0), "USUARIO");
    for (int c = 1; c < 24; ++c)
        EXPECT_TRUE(list()->isColumnHidden(c)) << c;

    const auto frames = window->findChildren<QGroupBox *>();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0]->title(), "Acessos permitidos ");
    const auto boxes = frames[0]->findChildren<QCheckBox *>();
    // The frame has one check box per right column, and all of them start unticked.
    EXPECT_EQ(boxes.size(), rightColumns().size());
    for (QCheckBox *b : boxes)
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(check("ChkEnquadramentos")->text(), "Cadastro Enquadramentos");
    EXPECT_EQ(check("ChkDizimistas")->text(), "Cadastros Dizimistas");
}

TEST_F(UsersWindowTest, AddStoresTheNameAsTypedAProtectedPasswordAndTheTickedRights)
{
    open();
    typeName("Bia Souza");
    type("txtsenha", "Abc 123");
    type("txtconfirmasenha", "Abc 123");
    check("ChkCaixa")->setChecked(true);
    check("ChkSenhas")->setChecked(true);
    click("Cadastra");

    EXPECT_EQ(scripted.boxTexts(), QStringList{AddedOk});
    // The Information icon marks success; every refusal in the next test uses Critical.
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Information);
    const Row stored = userRow("Bia Souza");
    EXPECT_EQ(stored["Usuario"], "Bia Souza");
    // The stored value passes isProtectedPassword, and passwordMatches compares case by case, so
    // "Abc 123" matches while "abc 123" does not.
    EXPECT_TRUE(isProtectedPassword(stored["senha"]));
    EXPECT_TRUE(passwordMatches("Abc 123", stored["senha"]));
    EXPECT_FALSE(passwordMatches("abc 123", stored["senha"]));
    EXPECT_EQ(rightsGranted(stored), (QStringList{"caixa", "Senhas"}));
    EXPECT_EQ(stored["Administrador"], "SIM");
    EXPECT_EQ(stored["Todos"], QStringLiteral("NÃO"));
    EXPECT_EQ(stored["Ativo"], "SIM");

    // The window is cleared for the next user, and lists the new one.
    EXPECT_EQ(nameBox()->currentText(), "");
    EXPECT_EQ(box("txtsenha")->text(), "");
    EXPECT_EQ(box("txtconfirmasenha")->text(), "");
    EXPECT_FALSE(check("ChkCaixa")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("Option1")->isChecked());
    // There are two names, the first user and Bia Souza, both in the name box and in the list.
    EXPECT_EQ(nameBox()->count(), 2);
    EXPECT_EQ(list()->rowCount(), 2);
}

TEST_F(UsersWindowTest, AddRefusesWhatItCannotStoreAndWritesNothing)
{
    struct Case {
        const char *label;
        QString name, password, confirmation;
        QString message;
        QString focused;          // the box given the focus
        // When the confirmation is the problem (empty or divergent), the window empties it and
        // leaves the password as typed; in every other case both boxes stay as they were.
        QString confirmationLeft; // the confirmation box afterwards
    };
    const QList<Case> cases = {
        {"empty name", "", "x", "x", "Você deve definir o nome do Usuário.", "CBNome", "x"},
        {"empty password", "NOVO", "", "x", "Você deve definir a senha.", "txtsenha", "x"},
        {"empty confirmation", "NOVO", "x", "", "Você deve confirmar a senha.", "txtconfirmasenha", ""},
        {"case differs", "NOVO", "senha", "Senha", "Senhas divergentes.", "txtconfirmasenha", ""},
        {"trailing blank", "NOVO", "senha", "senha ", "Senhas divergentes.", "txtconfirmasenha", ""},
        {"name taken in other letters", "admin", "x", "x", "Já existe um Usuário cadastrado com este nome.", "CBNome",
         "x"},
        {"accented name taken", QStringLiteral("joão"), "x", "x", "Já existe um Usuário cadastrado com este nome.",
         "CBNome", "x"},
    };
    // JOÃO is stored so that "joão", which differs only in case, collides with it; userCount is 2
    // in every case, the first user plus JOÃO.
    insertUser(QStringLiteral("JOÃO"), "velha");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        scripted.boxes.clear();
        // The window is shown anew for each case so the focus given to the offending box can be
        // read back.
        openShown();
        typeName(c.name);
        type("txtsenha", c.password);
        type("txtconfirmasenha", c.confirmation);
        click("Cadastra");
        ASSERT_EQ(scripted.boxTexts(), QStringList{c.message});
        EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
        EXPECT_EQ(focusedName(), c.focused);
        EXPECT_EQ(box("txtconfirmasenha")->text(), c.confirmationLeft);
        EXPECT_EQ(box("txtsenha")->text(), c.password);
        EXPECT_EQ(userCount(), 2);
    }
}

// This contrasts with the refusals above: "admin" and "joão" are refused as taken because case is
// ignored, but a name of blanks only, the first user's name with a trailing blank, and JOAO beside
// JOÃO are all accepted.
TEST_F(UsersWindowTest, NamesThatTheCollationTellsApartAreAdded)
{
    // Blanks count, accents count: each of these is a user of its own.
    const QStringList names = {"   ", QString(TestFirstUser) + " ", QStringLiteral("JOAO")};
    insertUser(QStringLiteral("JOÃO"), "velha");
    open();
    for (const QString &name : names) {
        typeName(name);
        type("txtsenha", "x");
        type("txtconfirmasenha", "x");
        click("Cadastra");
    }
    EXPECT_EQ(scripted.boxTexts(), QStringList(names.size(), AddedOk));
    for (const QString &name : names)
        EXPECT_EQ(scalar("SELECT count(*) FROM TBSenha WHERE Usuario = ?", {name}).toInt(), 1)
            << '"' << name.toStdString() << '"';
}

TEST_F(UsersWindowTest, PickingANameShowsItsRightsAndTheChosenModeStays)
{
    insertUser("CAIO", "x", {"igreja", "Acessos"});
    // Lower-case 'sim', ' SIM' with a leading blank, and NULL all leave their boxes unticked,
    // because only exactly "SIM" ticks a box.
    exec("UPDATE TBSenha SET Contas = 'sim', Orcamento = ' SIM', dizimos = NULL WHERE Usuario = 'CAIO'");
    open();
    find<QRadioButton>("Option3")->click();
    // After a pick in Option3 mode, the mode stays, Altera is enabled, and the list narrows to
    // CAIO's row alone.
    pick("CAIO");
    EXPECT_EQ(nameBox()->currentText(), "CAIO");
    QStringList ticked;
    for (QCheckBox *b : window->findChildren<QCheckBox *>())
        if (b->isChecked())
            ticked << b->objectName();
    ticked.sort();
    EXPECT_EQ(ticked, (QStringList{"ChkAcessos", "ChkIgreja"}));
    ASSERT_EQ(list()->rowCount(), 1);
    EXPECT_EQ(list()->rowTexts(0)[1], "CAIO");
    EXPECT_TRUE(find<QRadioButton>("Option3")->isChecked());
    EXPECT_TRUE(find<QAbstractButton>("Altera")->isEnabled());
    // The stored password never reaches a widget.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        EXPECT_NE(edit->text(), "x") << edit->objectName().toStdString();
}

// A registered name typed in full is still typing: leaving the box or pressing Enter keeps the boxes
// the user ticked and the whole list, where a pick would show that user's rights alone.
TEST_F(UsersWindowTest, TypingARegisteredNameAndLeavingIsNoPick)
{
    insertUser("CAIO", "x", {"igreja"});
    struct Case {
        const char *how;
        std::function<void()> finish;
        bool leaves; // Enter ends the typing in place
    };
    const QList<Case> cases = {
        {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }, true},
        {"Shift+Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }, true},
        {"a click on a password box", [this] { box("txtsenha")->setFocus(Qt::MouseFocusReason); }, true},
        {"Enter", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        openShown();
        check("ChkCaixa")->setChecked(true);
        // The focus is given with a mouse reason, as a click would, so the key clicks that follow
        // land in the name box's line edit.
        nameBox()->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(nameBox()->lineEdit(), "CAIO");
        c.finish();
        // This delivers the pending focus events before the focus is checked.
        QApplication::processEvents();
        // Enter keeps the focus in the name box; Tab, Shift+Tab and a click elsewhere move it out.
        EXPECT_EQ(focusedName() == "CBNome", !c.leaves);
        EXPECT_TRUE(check("ChkCaixa")->isChecked());
        EXPECT_FALSE(check("ChkIgreja")->isChecked());
        // Both users are still listed, and CAIO's igreja right stays unticked, so neither leaving
        // nor Enter counted as a pick.
        EXPECT_EQ(list()->rowCount(), 2);
        EXPECT_EQ(nameBox()->currentText(), "CAIO");
    }
}

TEST_F(UsersWindowTest, ClickingTheHeaderSortsTheKeysAsTextThenReverses)
{
    // Keys 2 and 10 are added beside the first user's 1 so that numeric and text order differ. On
    // opening the keys read 1, 2, 10; one header click sorts them as text, 1, 10, 2; a second
    // click reverses that to 2, 10, 1.
    exec("INSERT INTO TBSenha (Codigo, Usuario) VALUES (10, 'DEZ'), (2, 'DOIS')");
    open();
    EXPECT_EQ(listKeys(), (QStringList{"1", "2", "10"}));
    Q_EMIT list()->header()->sectionClicked(0);
    EXPECT_EQ(listKeys(), (QStringList{"1", "10", "2"}));
    Q_EMIT list()->header()->sectionClicked(0);
    EXPECT_EQ(listKeys(), (QStringList{"2", "10", "1"}));
    // The sort stays in force for the next filling of the list.
    click("Limpa");
    EXPECT_EQ(listKeys(), (QStringList{"2", "10", "1"}));
}

TEST_F(UsersWindowTest, TheLastRightBoxesAreReportsPasswordsAndTheAccessLog)
{
    open();
    QWidget *frame = window->findChild<QCheckBox *>("ChkRelatorios")->parentWidget();
    QList<QCheckBox *> boxes = frame->findChildren<QCheckBox *>(QString(), Qt::FindDirectChildrenOnly);
    // Only boxes directly in the frame are counted: 15 of them.
    ASSERT_EQ(boxes.size(), 15);
    // In the order the layout places them: down the first column, then down the second.
    auto *grid = qobject_cast<QGridLayout *>(frame->layout());
    ASSERT_NE(grid, nullptr);
    auto place = [grid](QCheckBox *b) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(b), &row, &column, &rowSpan, &columnSpan);
        // Sorting on the (column, row) pair walks down the first column and then down the second,
        // so indices 12 to 14 are the last three boxes placed.
        return std::pair(column, row);
    };
    std::sort(boxes.begin(), boxes.end(), [&](QCheckBox *a, QCheckBox *b) { return place(a) < place(b); });
    QStringList last;
    for (qsizetype i = 12; i < 15; ++i)
        last << boxes[i]->text();
    EXPECT_EQ(last, (QStringList{QStringLiteral("Relatórios"), "Senhas", QStringLiteral("Relatório de Acessos")}));
}

} // namespace
