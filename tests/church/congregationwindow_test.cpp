// The congregations register as the treasurer uses it, and its printed list.
#include "ChurchTestSupport.h"
#include "church/USRCadastro_de_Congregacoes.h"
#include "common/ListView.h"
#include "common/MaskedBox.h"
#include "common/report/ReportViewer.h"
#include "db/FaultInjection.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QHeaderView>

using namespace churchtest;

namespace {

class CongregationWindowTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Creates and shows the window. The fixture owns it through the unique_ptr.
        window = shown<USRCadastro_de_Congregacoes>();
    }
    void TearDown() override
    {
        // Destroys the window before the base teardown runs, so nothing the window does on
        // destruction happens after it.
        window.reset();
        DatabaseTest::TearDown();
    }

    // Each lookup goes by objectName and yields null when no child of that type and name exists.
    QWidget *control(const QString &name) { return window->findChild<QWidget *>(name); }
    MaskedBox *masked(const QString &name) { return window->findChild<MaskedBox *>(name); }
    QAbstractButton *button(const QString &name) { return window->findChild<QAbstractButton *>(name); }
    ListView *list() { return window->findChild<ListView *>("LstCongegacoes"); }
    void click(const QString &name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Clicks the centre of the first row whose column 1 equals the name, so the window's own click
    // handling loads that row.
    void pick(const QString &name)
    {
        for (int i = 0; i < list()->rowCount(); ++i) {
            ListItem *item = list()->topLevelItem(i);
            if (item->text(1) == name) {
                QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(item).center());
                return;
            }
        }
        // This is a non-fatal failure, so the test goes on with nothing picked.
        ADD_FAILURE() << "not listed: " << name.toStdString();
    }
    // Types a congregation in as the user would and registers it.
    void registerTyped(const QString &name, const QString &city = QStringLiteral("campinas"))
    {
        fill(control("CBNome"), name);
        fill(control("txtendereco"), QStringLiteral("rua são bento, 12"));
        fill(control("txtcidade"), city);
        // The phone is entered as keystrokes into the masked box, so the mask places the digits.
        enter(masked("txttelefone"));
        typeKeys("1932324545");
        fill(control("txtemail"), QStringLiteral("Secretaria@Igreja.org"));
        click("Cadastra");
    }
    qint64 count(const QString &sql, const QVariantList &params = {}) { return scalar(sql, params).toLongLong(); }
    QStringList listedNames()
    {
        QStringList names;
        // Column 1 of each list row holds the congregation name.
        for (int i = 0; i < list()->rowCount(); ++i)
            names << list()->rowTexts(i).value(1);
        return names;
    }

    std::unique_ptr<USRCadastro_de_Congregacoes> window;
};

} // namespace

TEST_F(CongregationWindowTest, RegisterTypedAsTheUserDoes)
{
    registerTyped(QStringLiteral("jardim d'oeste"));

    // The success message repeats the name in upper case.
    ASSERT_EQ(scripted.boxTexts(), QStringList{"Cadastro da Congregação JARDIM D'OESTE efetuado com sucesso."});
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Exclamation);
    const Rows stored = rows("SELECT * FROM \"TBCongregação\"");
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]["congregacao"], "JARDIM D'OESTE");
    EXPECT_EQ(stored[0]["endereco"], QStringLiteral("RUA SÃO BENTO, 12"));
    // The lower-case city is stored in upper case.
    EXPECT_EQ(stored[0]["Cidade"], "CAMPINAS");
    EXPECT_EQ(stored[0]["telefone"], "(19)3232-4545");
    // The cellphone box was never typed into, so the stored value is its mask text.
    EXPECT_EQ(stored[0]["Celular"], "(__)_____-____");
    EXPECT_EQ(stored[0]["Email"], "secretaria@igreja.org");
    // Registering through the window also writes the 37 default accounts.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas WHERE vinculo = ?", {QStringLiteral("JARDIM D'OESTE")}), 37);

    // The boxes are cleared, e-mail included, and the list shows the new row.
    EXPECT_EQ(textOf(control("CBNome")), "");
    EXPECT_EQ(textOf(control("txtemail")), "");
    // After clearing, the phone box shows its mask again.
    EXPECT_EQ(masked("txttelefone")->text(), "(__)____-____");
    EXPECT_EQ(listedNames(), QStringList{"JARDIM D'OESTE"});
    // The window goes back to new-entry mode: register is enabled and alter is disabled.
    EXPECT_TRUE(button("Cadastra")->isEnabled());
    EXPECT_FALSE(button("Altera")->isEnabled());
}

TEST_F(CongregationWindowTest, RefusedNamesWriteNothing)
{
    // SEDE is registered first so that "sede" collides with it.
    registerTyped("SEDE");
    const qint64 accounts = count("SELECT COUNT(*) FROM TBContas");
    struct Case {
        const char *name;
        const char *message;
    };
    const Case cases[] = {
        {"", "Você deve informar o nome da Congregação!"},
        {"   ", "Você deve informar o nome da Congregação!"},
        {"sede", " Já existe uma Congregação cadastrada com este nome."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes are cleared for each case so the size check counts only this attempt's
        // message.
        scripted.boxes.clear();
        fill(control("CBNome"), QString::fromUtf8(c.name));
        click("Cadastra");
        ASSERT_EQ(scripted.boxes.size(), 1);
        EXPECT_EQ(scripted.boxes[0].request.text, QString::fromUtf8(c.message));
        EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
        EXPECT_EQ(count("SELECT COUNT(*) FROM \"TBCongregação\""), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas"), accounts);
        // The name box shows the text in upper case and keeps it after the refusal. Since the name
        // rule itself compares exactly, "sede" is refused only because the box has already turned
        // it into SEDE.
        EXPECT_EQ(textOf(control("CBNome")), QString::fromUtf8(c.name).toUpper());
    }
}

TEST_F(CongregationWindowTest, RenameThroughTheWindowAndRenameOntoATakenNameRefused)
{
    registerTyped("SEDE");
    registerTyped("VILA NOVA");
    scripted.boxes.clear();

    pick("VILA NOVA");
    // Picking a row switches the window into edit mode and loads the row's fields, the phone
    // included.
    EXPECT_FALSE(button("Cadastra")->isEnabled());
    EXPECT_TRUE(button("Altera")->isEnabled());
    EXPECT_TRUE(button("Exclui")->isEnabled());
    EXPECT_EQ(masked("txttelefone")->text(), "(19)3232-4545");
    // Renaming onto a taken name is refused, and the list still shows both congregations
    // unchanged.
    fill(control("CBNome"), "sede");
    click("Altera");
    EXPECT_EQ(scripted.boxTexts(), QStringList{" Já existe uma Congregação cadastrada com este nome."});
    EXPECT_EQ(listedNames(), (QStringList{"SEDE", "VILA NOVA"}));

    scripted.boxes.clear();
    // The accepted rename refreshes the list and moves the 37 default accounts to the new name.
    // Afterwards the alter and delete buttons are disabled again.
    fill(control("CBNome"), "vila esperança");
    click("Altera");
    EXPECT_EQ(scripted.boxTexts(),
              QStringList{QStringLiteral("Alteração cadastral da Congregação VILA ESPERANÇA efetuada com sucesso")});
    EXPECT_EQ(listedNames(), (QStringList{"SEDE", QStringLiteral("VILA ESPERANÇA")}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas WHERE vinculo = 'VILA NOVA'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas WHERE vinculo = ?", {QStringLiteral("VILA ESPERANÇA")}), 37);
    EXPECT_FALSE(button("Altera")->isEnabled());
    EXPECT_FALSE(button("Exclui")->isEnabled());
}

TEST_F(CongregationWindowTest, DeleteAsksFirstAndDeletesThePickedRowNotTheTypedName)
{
    registerTyped("SEDE");
    registerTyped("VILA NOVA");
    scripted.boxes.clear();

    pick("VILA NOVA");
    // The queued answer is given to the next question box, so this confirmation is refused.
    scripted.answers.enqueue(MsgAnswer::No);
    click("Exclui");
    ASSERT_EQ(scripted.boxTexts(), QStringList{QStringLiteral("Confirma exclusão da Congregação?")});
    // The confirmation asks Yes or No and carries no icon.
    EXPECT_EQ(scripted.boxes[0].request.buttons, MsgButtons::YesNo);
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::None);
    EXPECT_EQ(listedNames(), (QStringList{"SEDE", "VILA NOVA"}));

    // A name typed after the pick changes nothing about what is deleted.
    fill(control("CBNome"), "SEDE");
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("Exclui");
    EXPECT_EQ(scripted.boxes.size(), 2);
    // Only two boxes have appeared, so a confirmed delete shows no further message.
    EXPECT_EQ(listedNames(), QStringList{"SEDE"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas WHERE vinculo = 'VILA NOVA'"), 0);
    // SEDE keeps its chart, which shows the delete used the picked row and not the name typed
    // afterwards.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas WHERE vinculo = 'SEDE'"), 37);
    EXPECT_FALSE(button("Exclui")->isEnabled());
    EXPECT_EQ(textOf(control("CBNome")), "");
}

TEST_F(CongregationWindowTest, AFailedRegisterShowsTheErrorReportAndLeavesNothing)
{
    // Every write to TBContas now fails, so the register fails while writing its chart.
    FaultInjection::failWritesTo("TBContas");
    registerTyped("VILA NOVA");

    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_EQ(scripted.boxes[0].title(), "DUNVARRICK SISTEMAS!");
    // The error report names the form and the click handler where the failure happened.
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Formulário USRCadastro_de_Congregacoes"));
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Cadastra_Click"));
    FaultInjection::reset();
    // The row, the anonymous tither and the classes are all absent, so the failed register left
    // nothing behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"TBCongregação\""), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBDizimistas"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBSubContas WHERE vinculo = 'VILA NOVA'"), 0);
    // The window stays as it was, ready to try again.
    EXPECT_EQ(textOf(control("CBNome")), "VILA NOVA");
    EXPECT_TRUE(list()->rowCount() == 0);
}

TEST_F(CongregationWindowTest, PrintingAnEmptyListRefuses)
{
    click("Imprimir");
    EXPECT_EQ(scripted.boxTexts(), QStringList{QStringLiteral("Não há relatório na lista.")});
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
    // No report viewer is opened and no report rows are written.
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBRelCongregacoes"), 0);
}

TEST_F(CongregationWindowTest, PrintedListFollowsTheOrderShownUnderTheChurchHeading)
{
    // This row supplies the heading that the printed list starts with.
    exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio) VALUES ('IGREJA CENTRAL', 'SÍNODO OESTE', 'PRESBITÉRIO SUL')");
    registerTyped("SEDE");
    registerTyped("ALVORADA", "sumaré");
    scripted.boxes.clear();
    // Sorted by the name column: ALVORADA before SEDE.
    list()->header()->sectionClicked(1);
    QStringList printed;
    // The handler receives the dialog when it is shown and collects the texts of its first page.
    // value(0) yields an empty page if there is none.
    scripted.modalHandlers.enqueue([&](QDialog *dialog) {
        auto *viewer = qobject_cast<report::ReportViewer *>(dialog);
        ASSERT_TRUE(viewer);
        for (const report::PageText &t : viewer->pages().pages.value(0).texts)
            printed << t.text;
    });
    click("Imprimir");

    // A successful print shows no message box.
    EXPECT_TRUE(scripted.boxes.isEmpty());
    const QString empty = "<Null>";
    QStringList table;
    // Ordering by rowid follows the order in which the report rows were written.
    for (const Row &r : rows("SELECT * FROM TBRelCongregacoes ORDER BY rowid")) {
        QStringList cells;
        for (const char *c : {"congregacao", "Email", "telefone", "Cidade"})
            cells << (r.value(c).isNull() ? empty : r[c]);
        table << cells.join(" | ");
    }
    // The expected rows are the synod, the presbytery and the church name, each in the congregacao
    // column, then a blank row and the column titles. After those come one rule of underscores per
    // column with lengths 37, 32, 31 and 32, the congregations in the order the list shows them,
    // and a closing blank row.
    const QStringList expected{
        QStringLiteral("SÍNODO OESTE | <Null> | <Null> | <Null>"),
        QStringLiteral("PRESBITÉRIO SUL | <Null> | <Null> | <Null>"),
        QStringLiteral("IGREJA CENTRAL | <Null> | <Null> | <Null>"),
        QStringLiteral(" | <Null> | <Null> | <Null>"),
        QStringLiteral("CONGREGAÇÃO | E.MAIL | TELEFONE | CIDADE"),
        QString(37, '_') + " | " + QString(32, '_') + " | " + QString(31, '_') + " | " + QString(32, '_'),
        QStringLiteral("ALVORADA | secretaria@igreja.org | (19)3232-4545 | SUMARÉ"),
        QStringLiteral("SEDE | secretaria@igreja.org | (19)3232-4545 | CAMPINAS"),
        QStringLiteral(" | <Null> | <Null> | <Null>"),
    };
    EXPECT_EQ(table, expected);
    EXPECT_EQ(scripted.modalWindows.size(), 1);
    EXPECT_TRUE(printed.contains("ALVORADA"));
    EXPECT_TRUE(printed.contains(QStringLiteral("SÍNODO OESTE")));
    // The printed page keeps the same order as the sorted list.
    EXPECT_LT(printed.indexOf("ALVORADA"), printed.indexOf("SEDE"));
}
