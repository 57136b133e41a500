/*
 * Tests the USRCadastro_de_SubConta window against the database that AccountsTest sets up. Each
 * test seeds rows with addClass or addAccount, opens the window and drives it through controls
 * looked up by object name. It then checks the list, the name combo, which buttons are enabled,
 * the message boxes captured in scripted.boxes and the rows in TBSubContas. The helpers look up
 * controls on every call, so they work only after open(). Answers to confirmation boxes must be
 * queued in scripted.answers before the click that raises them.
 */
#include "AccountsFixture.h"

#include "accounts/USRCadastro_de_SubConta.h"
#include "common/ListView.h"

#include <QRadioButton>

#include <memory>

namespace {

class ClassesWindowTest : public AccountsTest {
protected:
    // The window is destroyed before AccountsTest::TearDown runs, so it never outlives what the
    // base fixture set up.
    void TearDown() override
    {
        window.reset();
        AccountsTest::TearDown();
    }
    // Each call builds a new window and destroys the previous one, so rows must be seeded before
    // calling it.
    void open() { window = std::make_unique<USRCadastro_de_SubConta>(); }
    QComboBox *name() { return control<QComboBox>(*window, QStringLiteral("CBNome")); }
    QRadioButton *option(const QString &n) { return control<QRadioButton>(*window, n); }
    QAbstractButton *button(const QString &n) { return control<QAbstractButton>(*window, n); }
    ListView *list() { return control<ListView>(*window, QStringLiteral("LstEnquadramento")); }
    // An empty type clicks no radio option, which leaves the pair as it was. Cadastra is clicked
    // in every case, so a refusal shows up only as the text of lastBox().
    void registerClass(const QString &typed, const QString &type)
    {
        typeInto(name(), typed);
        if (!type.isEmpty())
            option(type)->click();
        button("Cadastra")->click();
    }
    // Rows are matched on column 1, the class name. setCurrentItem does not emit itemClicked, so
    // the signal is emitted by hand. When no row matches, the test records a failure and goes on.
    void pickRow(const QString &subconta)
    {
        for (int row = 0; row < list()->rowCount(); ++row)
            if (ListItem *item = list()->topLevelItem(row); item->text(1) == subconta) {
                list()->setCurrentItem(item);
                Q_EMIT list()->itemClicked(item, 1);
                return;
            }
        ADD_FAILURE() << "no row " << subconta.toStdString();
    }
    // Takes column 1 of each row in list order, because column 0 is hidden.
    QStringList listNames()
    {
        QStringList names;
        for (int row = 0; row < list()->rowCount(); ++row)
            names << list()->rowTexts(row)[1];
        return names;
    }
    // Returns an empty string when no message box has been shown yet.
    QString lastBox() const { return scripted.boxes.isEmpty() ? QString() : scripted.boxes.last().request.text; }

    std::unique_ptr<USRCadastro_de_SubConta> window;
};

// Four classes are already stored when the window opens, so the one added here is row 4. The name
// combo lists the same names in the same order. Option1 starts enabled but unchecked.
TEST_F(ClassesWindowTest, OpensWithEveryClassInStoredOrder)
{
    addClass(QStringLiteral("RECEITAS DIZIMÁVEIS SEDE"), "C", QStringLiteral("SEDE"));
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Cadastro de Enquadramento Contábil"));
    EXPECT_EQ(listNames(), (QStringList{"IMOBILIZADO", "AÇÃO SOCIAL", "MISSOES", "OUTRAS RECEITAS",
                                        "RECEITAS DIZIMÁVEIS SEDE"}));
    // mid(1) drops the hidden column 0, which leaves name, type and binding.
    EXPECT_EQ(list()->rowTexts(4).mid(1), (QStringList{"RECEITAS DIZIMÁVEIS SEDE", "C", "SEDE"}))
        << "a congregation's class shows its binding";
    EXPECT_TRUE(list()->isColumnHidden(0));
    EXPECT_EQ(itemsOf(name()), listNames());
    EXPECT_TRUE(button("Cadastra")->isEnabled());
    EXPECT_FALSE(button("Exclui")->isEnabled());
    EXPECT_TRUE(option("Option1")->isEnabled());
    EXPECT_FALSE(option("Option1")->isChecked());
}

// The lower-case entry is stored upper-cased with one trailing blank. The message therefore shows
// two blanks before "efetuado". Option1 stores type "D", vinculo as an empty string and Pastor as
// NULL.
TEST_F(ClassesWindowTest, RegisteringStoresTheNameWithATrailingBlank)
{
    open();
    registerClass(QStringLiteral("despesas d'água"), "Option1");
    EXPECT_EQ(lastBox(), QStringLiteral("Cadastro do Enquadramento DESPESAS D'ÁGUA  efetuado com sucesso."));
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Exclamation);
    // Codigo in descending order with LIMIT 1 gives the newest row.
    const Rows stored = rows(QStringLiteral("SELECT * FROM TBSubContas ORDER BY Codigo DESC LIMIT 1"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]["subconta"], QStringLiteral("DESPESAS D'ÁGUA "));
    EXPECT_EQ(stored[0]["tipo"], "D");
    EXPECT_EQ(stored[0].value("vinculo"), QVariant(QString()));
    EXPECT_TRUE(stored[0].value("Pastor").isNull());
    EXPECT_EQ(list()->rowTexts(list()->rowCount() - 1).mid(1), (QStringList{"DESPESAS D'ÁGUA ", "D", ""}));
    EXPECT_TRUE(name()->currentText().isEmpty());
    EXPECT_FALSE(option("Option1")->isChecked());
    // The combo is not refilled after a registration, but the list is.
    EXPECT_FALSE(itemsOf(name()).contains(QStringLiteral("DESPESAS D'ÁGUA "))) << "the name list keeps its opening names";
}

// The refusals are checked in this order: empty name, name of blanks only, no type chosen, and a
// duplicate that differs only in case, first with Option1 and then with no option.
TEST_F(ClassesWindowTest, RegistrationRefusalsInOrder)
{
    addClass(QStringLiteral("CONCESSIONÁRIAS"), "D", QStringLiteral("SEDE"));
    open();
    // Stores "OFERTAS ", which the duplicate case then has to find in the new window.
    registerClass(QStringLiteral("OFERTAS"), "Option2");
    window.reset();
    open(); // the duplicate is found also after the window was opened again
    struct Case {
        QString typed;
        QString type;
        QString message;
        MsgIcon icon;
    };
    const QList<Case> cases = {
        {"", "", "Você deve informar o nome do Enquadramento!", MsgIcon::Critical},
        {"   ", "Option1", "Você deve informar o nome do Enquadramento!", MsgIcon::Critical},
        {"OFERTAS", "", "Você deve informar se o Enquadramento será a débito ou a crédito!", MsgIcon::Exclamation},
        {"ofertas", "Option1", "Já existe um Enquadramento cadastrado com este nome.", MsgIcon::Critical},
    };
    for (const Case &c : cases) {
        // Limpa runs before each case so that text or a checked option left by the previous case
        // does not carry over.
        button("Limpa")->click();
        registerClass(c.typed, c.type);
        EXPECT_EQ(lastBox(), c.message) << c.typed.toStdString();
        EXPECT_EQ(scripted.boxes.last().request.icon, c.icon) << c.typed.toStdString();
    }
    EXPECT_EQ(listNames(), QStringList{"OFERTAS "}) << "a refused duplicate lists the classes of that name";
    // Four classes were already stored, plus CONCESSIONÁRIAS seeded here and OFERTAS registered,
    // giving 6. No refused case added a row.
    EXPECT_EQ(count("TBSubContas"), 4 + 2);

    // A class stored without the trailing blank (a default chart's) is another name.
    button("Limpa")->click();
    // The seeded CONCESSIONÁRIAS has no trailing blank, so the registered "CONCESSIONÁRIAS " is
    // not a duplicate and both are listed.
    registerClass(QStringLiteral("CONCESSIONÁRIAS"), "Option1");
    EXPECT_EQ(lastBox(), QStringLiteral("Cadastro do Enquadramento CONCESSIONÁRIAS  efetuado com sucesso."));
    EXPECT_EQ(listNames().count(QStringLiteral("CONCESSIONÁRIAS ")), 1);
    EXPECT_EQ(listNames().count(QStringLiteral("CONCESSIONÁRIAS")), 1);
}

TEST_F(ClassesWindowTest, PickAndDelete)
{
    // Type "X" is neither D nor C, and kept is its Codigo, used to check that this row survives.
    const qint64 kept = addClass(QStringLiteral("MATERIAL "), "X", QString());
    open();
    registerClass(QStringLiteral("VIAGENS"), "Option1");
    // Picking a row fills the combo and checks the option for its type. It also disables Cadastra
    // and enables Exclui.
    pickRow(QStringLiteral("VIAGENS "));
    EXPECT_EQ(name()->currentText(), QStringLiteral("VIAGENS "));
    EXPECT_TRUE(option("Option1")->isChecked());
    EXPECT_FALSE(button("Cadastra")->isEnabled());
    EXPECT_TRUE(button("Exclui")->isEnabled());

    option("Option2")->click();
    pickRow(QStringLiteral("MATERIAL "));
    EXPECT_TRUE(option("Option2")->isChecked()) << "a type that is neither D nor C leaves the pair as it was";

    pickRow(QStringLiteral("VIAGENS "));
    // Answers are queued before the click that asks. No leaves all 6 rows (the four stored
    // classes, MATERIAL and VIAGENS).
    scripted.answers.enqueue(MsgAnswer::No);
    button("Exclui")->click();
    EXPECT_EQ(lastBox(), QStringLiteral("Confirma exclusão?"));
    EXPECT_EQ(count("TBSubContas"), 6);

    scripted.answers.enqueue(MsgAnswer::Yes);
    button("Exclui")->click();
    // The stored name keeps its trailing blank, so the message again has two blanks before
    // "efetuada".
    EXPECT_EQ(lastBox(), QStringLiteral("Exclusão DO Enquadramento VIAGENS  efetuada com sucesso."));
    EXPECT_EQ(count("TBSubContas"), 5);
    // Only the picked row goes: MATERIAL, found by its Codigo, is still there and the count drops
    // to 5.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBSubContas WHERE Codigo = ?"), {kept}).toInt(), 1);
    EXPECT_FALSE(listNames().contains(QStringLiteral("VIAGENS ")));
    // After a deletion the buttons return to their state on opening.
    EXPECT_FALSE(button("Exclui")->isEnabled());
    EXPECT_TRUE(button("Cadastra")->isEnabled());
}

TEST_F(ClassesWindowTest, LimparForgetsThePick)
{
    open();
    pickRow(QStringLiteral("MISSOES"));
    button("Limpa")->click();
    EXPECT_TRUE(name()->currentText().isEmpty());
    EXPECT_FALSE(option("Option1")->isChecked());
    EXPECT_FALSE(button("Exclui")->isEnabled());
    EXPECT_TRUE(button("Cadastra")->isEnabled());
    // Limpa also empties the CBCodigo combo, not just the visible name.
    EXPECT_TRUE(control<QComboBox>(*window, "CBCodigo")->currentText().isEmpty());
}

// Deleting a class does not touch TBContas: an account filed under it keeps the class name in
// subconta.
TEST_F(ClassesWindowTest, DeletingAClassLeavesTheAccountsFiledUnderIt)
{
    const qint64 klass = addClass(QStringLiteral("GRÁFICA "), "D", QString());
    addAccount(QStringLiteral("IMPRESSOS"), "D", QStringLiteral("GRÁFICA "), "OUTRAS DESPESAS");
    open();
    pickRow(QStringLiteral("GRÁFICA "));
    scripted.answers.enqueue(MsgAnswer::Yes);
    button("Exclui")->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBSubContas WHERE Codigo = ?"), {klass}).toInt(), 0);
    EXPECT_EQ(account(QStringLiteral("IMPRESSOS"))["subconta"], QStringLiteral("GRÁFICA "));
}

} // namespace
