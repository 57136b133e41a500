/*
 * Tests changing, deleting, sorting and loading budget lines in the budget window, with two lines
 * seeded for 2026: tithes as a receipt under an old class and water as an expense. A test picks a
 * row, which loads the line into the entry boxes and leaves Altera and Exclui enabled and Cadastra
 * disabled, then edits and clicks, and compares stored lines, list contents and message-box texts.
 * ColourWatch takes the platform's place to record the difference box's colour while each message
 * is up, which a check after the message cannot see.
 */
#include "BudgetFixture.h"

#include "app/ModuleWindows.h"
#include "budget/BudgetRules.h"
#include "support/QtPrinters.h"

using namespace budget;
using budgettest::BudgetTest;

namespace {

// Records the difference box's text colour at the moment each message is shown.
class ColourWatch : public ScriptedPlatform {
public:
    QLineEdit *watched = nullptr;
    QList<QColor> colours;
    MsgAnswer messageBox(const MessageBoxRequest &request) override
    {
        // Recorded before the box is answered, so the colour is the one shown alongside the
        // message.
        colours << (watched ? watched->palette().color(QPalette::Text) : QColor());
        // Delegates so scripted answers and the list of shown boxes work as usual.
        return ScriptedPlatform::messageBox(request);
    }
};

class BudgetChangeTest : public BudgetTest {
protected:
    void SetUp() override
    {
        BudgetTest::SetUp();
        // CLASSE ANTIGA differs from the account's own class, so the tests can tell whether a
        // change keeps the line's class.
        dizimos = addLine(QStringLiteral("DIZIMOS SEDE"), "2026", "C", "1.000,00", QStringLiteral("CLASSE ANTIGA"));
        agua = addLine(QStringLiteral("ÁGUA SEDE"), "2026", "D", "900,00", budgettest::Concessionarias);
    }
    qint64 dizimos = 0;
    qint64 agua = 0;
};

TEST_F(BudgetChangeTest, ChangingTheAmountKeepsTheLinesClassAndTakesTheAccountsCurrentValues)
{
    // The account's vinculo is changed after the line was stored, to show that a change copies the
    // account's current value.
    exec(QStringLiteral("UPDATE TBContas SET vinculo = 'CONGREGAÇÃO A' WHERE conta = 'DIZIMOS SEDE'"));
    open();
    pickRow(QStringLiteral("DIZIMOS SEDE"));
    EXPECT_FALSE(button("Cadastra")->isEnabled());
    EXPECT_TRUE(button("Altera")->isEnabled());
    EXPECT_EQ(text("txtvalor"), QStringLiteral("1.000,00"));
    edit("txtvalor")->setText(QStringLiteral("1.100,00"));
    button("Altera")->click();
    EXPECT_EQ(lastBox(), QStringLiteral("Alteração do orçamento da Conta DIZIMOS SEDE do ano de  2026 efetuada com sucesso."));
    Row r = line("2026", "DIZIMOS SEDE");
    EXPECT_EQ(r.integer("Codigo"), dizimos);
    EXPECT_EQ(r["valor"], "1.100,00");
    EXPECT_EQ(r["subconta"], "CLASSE ANTIGA");
    EXPECT_EQ(r["vinculo"], "CONGREGAÇÃO A");
    EXPECT_EQ(r["ID"], "D");
    // 1.100,00 of receipts less 900,00 of expenses gives 200,00.
    EXPECT_EQ(text("txtresultado"), QStringLiteral("200,00"));
    EXPECT_FALSE(button("Altera")->isEnabled());
    EXPECT_TRUE(button("Cadastra")->isEnabled());
    EXPECT_TRUE(box("CBCodigo")->currentText().isEmpty()) << "nothing is picked after a change";

    pickRow(QStringLiteral("DIZIMOS SEDE"));
    box("CBAno")->setEditText(QStringLiteral("2030"));
    button("Limpa")->click();
    EXPECT_TRUE(box("CBCodigo")->currentText().isEmpty()) << "nothing is picked after Limpar";
    EXPECT_TRUE(box("CBNome")->currentText().isEmpty());
    EXPECT_TRUE(text("txtvalor").isEmpty());
    // Limpar clears the line's fields but keeps the year.
    EXPECT_EQ(box("CBAno")->currentText(), QStringLiteral("2030")) << "the year stays";
    EXPECT_FALSE(button("Exclui")->isEnabled());
    EXPECT_TRUE(button("Cadastra")->isEnabled());
    // Both 2026 lines stay listed; the list is not reloaded for the year typed.
    EXPECT_EQ(list()->rowCount(), 2);

    pickRow(QStringLiteral("DIZIMOS SEDE"));
    // Changing the account keeps the Codigo but takes OFERTAS SEDE's class, ID and vinculo instead
    // of the old line's.
    box("CBNome")->setEditText(QStringLiteral("OFERTAS SEDE"));
    button("Altera")->click();
    r = line("2026", "OFERTAS SEDE");
    EXPECT_EQ(r.integer("Codigo"), dizimos);
    EXPECT_EQ(r["subconta"], budgettest::Receitas) << "another account brings its own class";
    EXPECT_EQ(r["ID"], "O");
    EXPECT_EQ(r["vinculo"], "SEDE");
    // Still two lines: the change rewrote the tithes line rather than adding one.
    EXPECT_EQ(stored().size(), 2);
}

TEST_F(BudgetChangeTest, AChangeIsCheckedAsANewLineIsAndKeepsOneLinePerAccountAndYear)
{
    open();
    const QStringList before = stored();
    struct Case {
        QString ano, conta, valor, message;
    };
    // Each is refused before anything is written: a five-digit year, a name that is no account, an
    // empty amount, and water in 2026, which would make a second line for that account and year.
    const QList<Case> cases = {
        {"20265", "DIZIMOS SEDE", "1,00", Messages::NoYear},
        {"2026", "DIZIMO", "1,00", Messages::TypedAccount},
        {"2026", "DIZIMOS SEDE", "", Messages::NoAmount},
        {"2026", "ÁGUA SEDE", "1,00", QStringLiteral("Já existe um valor orçado de R$ 900,00 para esta Conta.")},
    };
    for (const Case &c : cases) {
        // Picked again each time so the change starts from the stored line.
        pickRow(QStringLiteral("DIZIMOS SEDE"));
        box("CBAno")->setEditText(c.ano);
        box("CBNome")->setEditText(c.conta);
        edit("txtvalor")->setText(c.valor);
        button("Altera")->click();
        EXPECT_EQ(lastBox(), c.message) << c.ano.toStdString() << c.conta.toStdString();
        EXPECT_EQ(box("CBNome")->currentText(), c.conta) << "a refused change keeps what was entered";
        EXPECT_TRUE(button("Altera")->isEnabled());
    }
    EXPECT_EQ(stored(), before);
    // Moving the line to a year where its account has none is a change like any other.
    box("CBAno")->setEditText(QStringLiteral("2027"));
    box("CBNome")->setEditText(QStringLiteral("ÁGUA SEDE"));
    edit("txtvalor")->setText(QStringLiteral("3,00"));
    button("Altera")->click();
    EXPECT_EQ(line("2027", "ÁGUA SEDE").integer("Codigo"), dizimos);
}

TEST_F(BudgetChangeTest, ALineRemovedMeanwhileIsReportedAndNothingIsWritten)
{
    open();
    pickRow(QStringLiteral("DIZIMOS SEDE"));
    // Deleted behind the window's back after the pick.
    exec(QStringLiteral("DELETE FROM TBOrcamento WHERE Codigo = ?"), {dizimos});
    edit("txtvalor")->setText(QStringLiteral("5,00"));
    button("Altera")->click();
    ASSERT_FALSE(scripted.boxes.isEmpty());
    EXPECT_TRUE(lastBox().contains(Messages::VanishedLine)) << lastBox().toStdString();
    EXPECT_TRUE(lastBox().contains(QStringLiteral("Altera_Click")));
    EXPECT_EQ(stored(), QStringList{"2026|ÁGUA SEDE|D|900,00"});
    // After the failure the list is reloaded and shows only the water line.
    EXPECT_EQ(listColumn(3), QStringList{"ÁGUA SEDE"}) << "the list shows what is stored";
    EXPECT_FALSE(button("Altera")->isEnabled());

    pickRow(QStringLiteral("ÁGUA SEDE"));
    exec(QStringLiteral("DELETE FROM TBOrcamento"));
    // Deleting a line already gone is reported with the handler's name and leaves the list empty.
    button("Exclui")->click();
    EXPECT_TRUE(lastBox().contains(QStringLiteral("Exclui_Click")));
    EXPECT_EQ(list()->rowCount(), 0);
}

TEST_F(BudgetChangeTest, ALineOfAnAccountGoneFromTheChartCanOnlyBeDeleted)
{
    // The line stays, but its account no longer exists, so a change is refused with TypedAccount
    // while a delete goes through.
    exec(QStringLiteral("DELETE FROM TBContas WHERE conta = 'ÁGUA SEDE'"));
    open();
    pickRow(QStringLiteral("ÁGUA SEDE"));
    button("Altera")->click();
    EXPECT_EQ(lastBox(), Messages::TypedAccount);
    // The answer goes to the confirmation box; No keeps both lines.
    scripted.answers.enqueue(MsgAnswer::No);
    button("Exclui")->click();
    EXPECT_EQ(stored().size(), 2) << "No keeps the line";
    scripted.answers.enqueue(MsgAnswer::Yes);
    button("Exclui")->click();
    // The box before the last is the confirmation, shown with no icon.
    EXPECT_EQ(scripted.boxes[scripted.boxes.size() - 2].request.text, QStringLiteral("Confirma exclusão?"));
    EXPECT_EQ(scripted.boxes[scripted.boxes.size() - 2].request.icon, MsgIcon::None);
    EXPECT_EQ(lastBox(), QStringLiteral("Exclusão do orçamento para a Conta ÁGUA SEDE efetuada com sucesso."));
    EXPECT_EQ(stored(), QStringList{"2026|DIZIMOS SEDE|C|1.000,00"});
    // With the water line gone, 1.000,00 of receipts less nothing gives 1.000,00.
    EXPECT_EQ(text("txtresultado"), QStringLiteral("1.000,00"));
}

// The message names the line deleted, not what was typed into the name box after the pick.
TEST_F(BudgetChangeTest, TheDeleteMessageNamesTheAccountOfTheLineDeleted)
{
    open();
    pickRow(QStringLiteral("ÁGUA SEDE"));
    // The name box now shows another account than the line picked.
    typeInto(box("CBNome"), QStringLiteral("DIZIMOS SEDE"));
    scripted.answers.enqueue(MsgAnswer::Yes);
    button("Exclui")->click();
    EXPECT_EQ(lastBox(), QStringLiteral("Exclusão do orçamento para a Conta ÁGUA SEDE efetuada com sucesso."));
    EXPECT_EQ(stored(), QStringList{"2026|DIZIMOS SEDE|C|1.000,00"});
}

TEST_F(BudgetChangeTest, ADeficitLeftByAChangeIsShownInRedThenInBlack)
{
    ColourWatch watch;
    // setPlatform returns the platform it replaces, which is put back at the end.
    Platform *previous = setPlatform(&watch);
    open();
    watch.watched = edit("txtresultado");
    pickRow(QStringLiteral("ÁGUA SEDE"));
    // Expenses of 1.000,01 against receipts of 1.000,00 leave -0,01.
    edit("txtvalor")->setText(QStringLiteral("1.000,01"));
    button("Altera")->click();
    // Two boxes: the change's own message, then the deficit warning.
    ASSERT_EQ(watch.boxTexts().size(), 2);
    EXPECT_EQ(watch.boxTexts()[1], Messages::Deficit);
    EXPECT_EQ(watch.boxes[1].request.icon, MsgIcon::Critical);
    // Red while the warning is up, then back to black once it is answered.
    EXPECT_EQ(watch.colours[1], QColor(255, 0, 0));
    EXPECT_EQ(text("txtresultado"), QStringLiteral("-0,01"));
    EXPECT_EQ(edit("txtresultado")->palette().color(QPalette::Text), QColor(Qt::black));

    // Receipts above expenses again: no warning.
    watch.answers.enqueue(MsgAnswer::Yes);
    pickRow(QStringLiteral("ÁGUA SEDE"));
    button("Exclui")->click();
    EXPECT_EQ(watch.boxTexts().size(), 4);
    EXPECT_NE(watch.boxTexts().last(), Messages::Deficit);
    // The window goes before the previous platform is put back and before watch, a local, goes out
    // of scope.
    window.reset();
    setPlatform(previous);
}

TEST_F(BudgetChangeTest, AmountsSortByTheirValueAndNamesByTheCollation)
{
    addLine(QStringLiteral("OFERTAS SEDE"), "2026", "C", "9,00");
    addLine(QStringLiteral("LUZ D'ÁGUA SEDE"), "2026", "D", "10,00");
    open();
    // Column 4 sorts by value: 9 < 10 < 900 < 1000, where as text "10,00" would sort before
    // "9,00".
    clickHeader(4);
    EXPECT_EQ(listColumn(4), (QStringList{"9,00", "10,00", "900,00", "1.000,00"}));
    clickHeader(4);
    EXPECT_EQ(listColumn(4), (QStringList{"1.000,00", "900,00", "10,00", "9,00"}));
    clickHeader(3);
    // ÁGUA comes first, so the accent is ignored; by plain code points Á would sort after O.
    EXPECT_EQ(listColumn(3), (QStringList{"ÁGUA SEDE", "DIZIMOS SEDE", "LUZ D'ÁGUA SEDE", "OFERTAS SEDE"}));
    clickHeader(3);
    // A second click on the same header reverses the order.
    EXPECT_EQ(listColumn(3).first(), QStringLiteral("OFERTAS SEDE"));
}

TEST_F(BudgetChangeTest, AStoredTextThatIsNoAmountIsReportedAndLeavesTheTotals)
{
    open();
    const QString before = text("txtReceitas");
    // Stored after the window opened, so only the reload for 2026 meets it.
    addLine(QStringLiteral("OFERTAS SEDE"), "2026", "C", "dez reais");
    pickYear(QStringLiteral("2026"));
    // The bad amount is reported from LoadOrcamento, yet all three rows are listed and the
    // receipts total stays as before.
    EXPECT_TRUE(lastBox().contains(QStringLiteral("LoadOrcamento")));
    EXPECT_EQ(list()->rowCount(), 3) << "the list is filled";
    EXPECT_EQ(text("txtReceitas"), before);
}

TEST_F(BudgetChangeTest, TheYearBoxTakesDigitsTheCommaAndBackspaceOnly)
{
    open();
    // Typed keys arrive at the list, as on a desktop.
    QComboBox *years = box("CBAno");
    QLineEdit *year = years->lineEdit();
    year->clear();
    // The letters and the spaces are dropped: "2a0b2,7 x" leaves "202,7".
    QTest::keyClicks(years, QStringLiteral("2a0b2,7 x"));
    EXPECT_EQ(year->text(), QStringLiteral("202,7"));
    QTest::keyClick(years, Qt::Key_Backspace);
    EXPECT_EQ(year->text(), QStringLiteral("202,"));
    // Delete, as a real desktop sends it, is a key that types nothing.
    QTest::keyClick(years, Qt::Key_Home);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(years, &del);
    // With the cursor at the start, Delete removes the "2", leaving "02,".
    EXPECT_EQ(year->text(), QStringLiteral("02,"));
    // Escape does not close the window.
    window->show();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(BudgetChangeTest, TheMainWindowsButtonOpensTheBudgetWindow)
{
    // The module is looked up by the name "orçamento"; a window of another type would make the
    // cast null.
    window.reset(qobject_cast<USROrcamento_Anual *>(createModuleWindow(QStringLiteral("orçamento"), nullptr)));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->objectName(), QStringLiteral("USROrcamento_Anual"));
}

} // namespace
