/*
 * Drives the chart-of-accounts window as a user would, by its controls' object names, and checks
 * both what it shows and what it writes to TBContas. Each test opens a fresh window over a chart
 * seeded with one congregation, a credit class, a debit class and two accounts. Message boxes are
 * answered from scripted.answers and recorded in scripted.boxes, and the tests read from there the
 * last message, its icon and its buttons. Helpers in the fixture class pick list rows, fill the
 * registration fields in the order the window enables them, and report which option is ticked in a
 * frame.
 */
#include "AccountsFixture.h"

#include "accounts/USRCadastro_de_Contas.h"
#include "common/ListView.h"
#include "db/FaultInjection.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace {

const QString Sede = QStringLiteral("SEDE");
const QString Receitas = QStringLiteral("RECEITAS DIZIMÁVEIS SEDE");
const QString Concessionarias = QStringLiteral("CONCESSIONÁRIAS SEDE");

class AccountsWindowTest : public AccountsTest {
protected:
    // The window opens on five accounts: the two seeded here and the three others listed in the
    // first test. Counts such as 5 + 13 start from that five.
    void SetUp() override
    {
        AccountsTest::SetUp();
        addCongregation(Sede);
        addClass(Receitas, "C", Sede);
        addClass(Concessionarias, "D", Sede);
        addAccount(QStringLiteral("DIZIMOS SEDE"), "C", Receitas, "DIZIMOS", "D");
        addAccount(QStringLiteral("ÁGUA SEDE"), "D", Concessionarias, "CAUSAS LOCAIS");
    }
    void TearDown() override
    {
        // The window is destroyed first, so it is gone before the database fixture is torn down.
        window.reset();
        AccountsTest::TearDown();
    }
    USRCadastro_de_Contas &open()
    {
        // Each call replaces any window already open, so a loop of cases can start each case from
        // a fresh window.
        window = std::make_unique<USRCadastro_de_Contas>();
        return *window;
    }
    QComboBox *box(const QString &name) { return control<QComboBox>(*window, name); }
    QRadioButton *option(const QString &name) { return control<QRadioButton>(*window, name); }
    QAbstractButton *button(const QString &name) { return control<QAbstractButton>(*window, name); }
    ListView *list() { return control<ListView>(*window, QStringLiteral("LstContas")); }
    QStringList listColumn(int column)
    {
        QStringList texts;
        for (int row = 0; row < list()->rowCount(); ++row)
            texts << list()->rowTexts(row)[column];
        return texts;
    }
    // Finds the row by the account name in column 1 and emits itemClicked by hand, since
    // setCurrentItem alone does not emit it.
    void pickRow(const QString &conta)
    {
        for (int row = 0; row < list()->rowCount(); ++row) {
            ListItem *item = list()->topLevelItem(row);
            if (item->text(1) == conta) {
                list()->setCurrentItem(item);
                Q_EMIT list()->itemClicked(item, 1);
                return;
            }
        }
        ADD_FAILURE() << "no row " << conta.toStdString();
    }
    // Name, type, category and class as the user gives them, then "Cadastrar".
    void registerAccount(const QString &name, const QString &type, const QString &category, const QString &klass)
    {
        // The name goes first because the type options stay disabled while the name is empty. The
        // type goes before the class because the class list follows the ticked type.
        typeInto(box("CBNome"), name);
        option(type)->click();
        option(category)->click();
        pickText(box("CBSubConta"), klass);
        button("Cadastra")->click();
    }
    QString checkedIn(const QString &frame)
    {
        // Returns the object name of the ticked radio button in the group box, or an empty string
        // when none is ticked.
        for (QRadioButton *b : control<QGroupBox>(*window, frame)->findChildren<QRadioButton *>())
            if (b->isChecked())
                return b->objectName();
        return QString();
    }

    std::unique_ptr<USRCadastro_de_Contas> window;
};

TEST_F(AccountsWindowTest, OpensWithTheWholeChartInNameOrderAndRegistering)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Cadastro de Contas do Caixa"));
    EXPECT_EQ(listColumn(1), (QStringList{"ÁGUA SEDE", "DIZIMOS AO SUPREMO CONCÍLIO", "DIZIMOS SEDE",
                                          "SALDO ANO ANTERIOR", "VERBA PRESBITERIAL"}));
    QStringList shown;
    for (int c = 0; c < list()->columnCount(); ++c)
        if (!list()->isColumnHidden(c))
            shown << list()->headerItem()->text(c);
    EXPECT_EQ(shown, (QStringList{"CONTA", "ENQUADRAMENTO", "D/C"}));
    // Row 2 in name order is DIZIMOS SEDE; all nine columns hold its values even though only three
    // are shown.
    EXPECT_EQ(list()->rowTexts(2), (QStringList{account("DIZIMOS SEDE")["Codigo"], "DIZIMOS SEDE", Receitas, "", "C", "NÃO",
                                                "DIZIMOS", "D", ""}));
    EXPECT_FALSE(option("Option1")->isEnabled());
    EXPECT_FALSE(option("Option2")->isEnabled());
    EXPECT_FALSE(button("Altera")->isEnabled());
    EXPECT_FALSE(button("Exclui")->isEnabled());
    EXPECT_TRUE(button("Cadastra")->isEnabled());
    EXPECT_TRUE(control<QComboBox>(*window, "Combo1")->isHidden());
    EXPECT_TRUE(control<QLabel>(*window, "LabelPastor")->isHidden());
    // The name list in stored order, the class list sorted.
    EXPECT_EQ(itemsOf(box("CBNome")).last(), QStringLiteral("ÁGUA SEDE"));
    EXPECT_EQ(itemsOf(box("CBSubConta")).first(), QStringLiteral("AÇÃO SOCIAL"));
    EXPECT_TRUE(box("CBNome")->currentText().isEmpty());

    // Typed lower-case letters come out upper-case, and a non-empty name enables the type pair.
    typeInto(box("CBNome"), QStringLiteral("luz"));
    EXPECT_EQ(box("CBNome")->currentText(), QStringLiteral("LUZ"));
    EXPECT_TRUE(option("Option1")->isEnabled());
    box("CBNome")->lineEdit()->clear();
    EXPECT_FALSE(option("Option1")->isEnabled()) << "an empty name disables the type pair again";
    EXPECT_FALSE(option("Option2")->isEnabled());
}

// Every category option, chosen as a user does, and the columns its account is stored with.
TEST_F(AccountsWindowTest, EachCategoryOptionStoresItsColumns)
{
    // A pastor must exist for Option15's pastor list to offer REV. PAULO.
    addPastor(QStringLiteral("REV. PAULO"), Sede);
    struct Case {
        const char *option;
        QString Classificacao;
        QVariant ID;
        QString dizimos;
    };
    const QVariant none;
    // Each row gives the option, then the Classificacao, ID and dizimos it must store; none is a
    // null QVariant, matching the NULL an unset ID reads back as. Option10 and Option12 store the
    // same columns.
    const QList<Case> credit = {
        {"Option3", "DIZIMOS", "D", "SIM"},          {"Option4", "DIZIMOS", "O", "SIM"},
        {"Option5", "NDIZIMOS", "OM", "SIM"},        {"Option6", "NDIZIMOS", "OE", "SIM"},
        {"Option7", "RECUPERAÇÃO DE DESPESAS", none, "NÃO"}, {"Option8", "OUTRAS RECEITAS", none, "NÃO"},
    };
    const QList<Case> debit = {
        {"Option9", "PATRIMONIO", none, "NÃO"},   {"Option10", "CAUSAS LOCAIS", none, "NÃO"},
        {"Option11", "AÇÃO SOCIAL", none, "NÃO"}, {"Option12", "CAUSAS LOCAIS", none, "NÃO"},
        {"Option13", "OUTRAS DESPESAS", none, "NÃO"}, {"Option14", "MISSOES", none, "NÃO"},
    };
    open();
    auto check = [&](const Case &c, const QString &name, const QString &tipo, const QString &subconta,
                     const QString &pastor) {
        const Row r = account(name);
        ASSERT_TRUE(r.has("conta")) << c.option << " stored nothing";
        EXPECT_EQ(r["tipo"], tipo) << c.option;
        EXPECT_EQ(r["subconta"], subconta) << c.option;
        EXPECT_EQ(r["vinculo"], Sede) << c.option;
        EXPECT_EQ(r["Classificacao"], c.Classificacao) << c.option;
        EXPECT_EQ(r.value("ID"), c.ID) << c.option;
        EXPECT_EQ(r["dizimos"], c.dizimos) << c.option;
        EXPECT_EQ(r["Pastor"], pastor) << c.option;
    };
    // Each credit option is registered on the credit class and each debit option on the debit
    // class, under a name built from the option so the rows stay apart.
    for (const Case &c : credit) {
        const QString name = QStringLiteral("CONTA ") + c.option;
        registerAccount(name, "Option2", c.option, Receitas);
        check(c, name, "C", Receitas, "NÃO");
    }
    for (const Case &c : debit) {
        const QString name = QStringLiteral("CONTA ") + c.option;
        registerAccount(name, "Option1", c.option, Concessionarias);
        check(c, name, "D", Concessionarias, "NÃO");
    }
    // Option15 is registered apart because it needs a pastor picked from Combo1; the expected
    // class comes from the pastor's congregation, and the class box is never picked here.
    typeInto(box("CBNome"), QStringLiteral("SUSTENTO REV. PAULO"));
    option("Option1")->click();
    option("Option15")->click();
    pickText(box("Combo1"), QStringLiteral("REV. PAULO"));
    button("Cadastra")->click();
    check({"Option15", "SUSTENTO PASTORAL", "CX", "NÃO"}, QStringLiteral("SUSTENTO REV. PAULO"), "D",
          QStringLiteral("SUSTENTO PASTORAL SEDE"), QStringLiteral("REV. PAULO"));
    // Five accounts before, then six credit, six debit and one pastoral-support account: 5 + 13.
    EXPECT_EQ(count("TBContas"), 5 + 13);
}

TEST_F(AccountsWindowTest, AnOptionLeftInTheDisabledFrameDoesNotLeak)
{
    open();
    typeInto(box("CBNome"), QStringLiteral("DÍZIMOS EXTRA"));
    option("Option1")->click();
    option("Option12")->click();
    // Ticking credit disables the debit frame but leaves Option12 ticked inside it.
    option("Option2")->click();
    EXPECT_FALSE(control<QGroupBox>(*window, "Frame3")->isEnabled());
    EXPECT_TRUE(option("Option12")->isChecked());
    option("Option3")->click();
    pickText(box("CBSubConta"), Receitas);
    // The stored row carries only the credit option's columns, so the tick left in the disabled
    // debit frame is ignored.
    button("Cadastra")->click();
    const Row r = account(QStringLiteral("DÍZIMOS EXTRA"));
    EXPECT_EQ(r["Classificacao"], "DIZIMOS");
    EXPECT_EQ(r["ID"], "D");
    EXPECT_EQ(r["dizimos"], "SIM");
    EXPECT_EQ(r["tipo"], "C");
}

TEST_F(AccountsWindowTest, RegistrationSuccessResetsTheWindow)
{
    open();
    registerAccount(QStringLiteral("LUZ D'ÁGUA SEDE"), "Option1", "Option12", Concessionarias);
    EXPECT_EQ(scripted.boxes.last().request.text,
              QStringLiteral("Cadastro da Conta LUZ D'ÁGUA SEDE efetuado com sucesso."));
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Exclamation);
    EXPECT_EQ(account(QStringLiteral("LUZ D'ÁGUA SEDE"))["subconta"], Concessionarias);
    EXPECT_TRUE(listColumn(1).contains(QStringLiteral("LUZ D'ÁGUA SEDE")));
    // Five accounts at open, plus the new one.
    EXPECT_EQ(list()->rowCount(), 6);
    EXPECT_TRUE(itemsOf(box("CBNome")).contains(QStringLiteral("LUZ D'ÁGUA SEDE")));
    EXPECT_TRUE(box("CBNome")->currentText().isEmpty());
    EXPECT_TRUE(box("CBSubConta")->currentText().isEmpty());
    // After a success, the class list holds credit classes again, the type is unticked but
    // enabled, and both category frames are disabled.
    EXPECT_TRUE(itemsOf(box("CBSubConta")).contains(Receitas)) << "the class list holds both types again";
    EXPECT_FALSE(option("Option1")->isChecked());
    EXPECT_TRUE(option("Option1")->isEnabled());
    EXPECT_FALSE(control<QGroupBox>(*window, "Frame3")->isEnabled());
    EXPECT_FALSE(control<QGroupBox>(*window, "Frame4")->isEnabled());
}

TEST_F(AccountsWindowTest, DuplicateNameShowsThatAccountAndCanBeRegisteredOnceGone)
{
    open();
    registerAccount(QStringLiteral("ÁGUA SEDE"), "Option1", "Option12", Concessionarias);
    EXPECT_EQ(scripted.boxes.last().request.text, QStringLiteral("Já existe um conta cadastrada com este nome!"));
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Critical);
    // A duplicate refusal filters the list down to the account that already holds the name, and
    // nothing is written.
    EXPECT_EQ(listColumn(1), QStringList{"ÁGUA SEDE"});
    EXPECT_EQ(count("TBContas"), 5);

    pickRow(QStringLiteral("ÁGUA SEDE"));
    // The answer is queued before the click, because the confirmation is answered from the queue
    // when it is shown.
    scripted.answers.enqueue(MsgAnswer::Yes);
    button("Exclui")->click();
    // Once that account is deleted, the same name passes the duplicate check.
    registerAccount(QStringLiteral("ÁGUA SEDE"), "Option1", "Option12", Concessionarias);
    EXPECT_EQ(scripted.boxes.last().request.text, QStringLiteral("Cadastro da Conta ÁGUA SEDE efetuado com sucesso."));
    EXPECT_EQ(list()->rowCount(), 5) << "the whole chart again";
}

TEST_F(AccountsWindowTest, TypedClassThatDoesNotExistIsRefused)
{
    open();
    typeInto(box("CBNome"), QStringLiteral("TELEFONE SEDE"));
    option("Option1")->click();
    option("Option12")->click();
    // The typed text lacks the accent, so it matches no class, and the window shows its
    // typed-class message.
    typeInto(box("CBSubConta"), QStringLiteral("CONCESSIONARIAS SEDE"));
    button("Cadastra")->click();
    EXPECT_EQ(scripted.boxes.last().request.text,
              QStringLiteral("Provavelmente você digitou o nome do Enquadramento.\n"
                             "Volte para a lista de enquadramentos e SELECIONE o enquadramento desejado."));
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Critical);
    EXPECT_EQ(count("TBContas"), 5);
    EXPECT_EQ(list()->rowCount(), 5) << "a refused class leaves the list as it was";

    // Typed exactly, the class is found without a pick.
    typeInto(box("CBSubConta"), Concessionarias);
    button("Cadastra")->click();
    EXPECT_EQ(account(QStringLiteral("TELEFONE SEDE"))["vinculo"], Sede);
}

TEST_F(AccountsWindowTest, ThePickedClassDecidesBetweenSameNamedClasses)
{
    addCongregation(QStringLiteral("VILA NOVA"));
    addClass(QStringLiteral("MATERIAL DE CONSUMO"), "D", QStringLiteral("VILA NOVA"));
    addClass(QStringLiteral("MATERIAL DE CONSUMO"), "D", Sede);
    open();
    typeInto(box("CBNome"), QStringLiteral("LIMPEZA"));
    option("Option1")->click();
    option("Option12")->click();
    // The two same-named classes sit next to each other in the sorted class list; the test expects
    // the earlier item to be the VILA NOVA class.
    const int first = box("CBSubConta")->findText(QStringLiteral("MATERIAL DE CONSUMO"));
    ASSERT_EQ(box("CBSubConta")->itemText(first + 1), QStringLiteral("MATERIAL DE CONSUMO"));
    pickItem(box("CBSubConta"), first);
    button("Cadastra")->click();
    EXPECT_EQ(account(QStringLiteral("LIMPEZA"))["vinculo"], QStringLiteral("VILA NOVA"));

    // Name, type and category are given again because a successful registration resets the window.
    typeInto(box("CBNome"), QStringLiteral("LIMPEZA SEDE"));
    option("Option1")->click();
    option("Option12")->click();
    pickItem(box("CBSubConta"), first + 1);
    button("Cadastra")->click();
    EXPECT_EQ(account(QStringLiteral("LIMPEZA SEDE"))["vinculo"], Sede);
}

TEST_F(AccountsWindowTest, PastoralSupportNeedsAPastorAndTakesHisCongregation)
{
    addCongregation(QStringLiteral("VILA NOVA"));
    // REV. PAULO is marked inactive and bound to VILA NOVA. The test expects him still to be
    // offered, and his congregation to decide the class.
    addPastor(QStringLiteral("REV. PAULO"), QStringLiteral("VILA NOVA"), QStringLiteral("NÃO"));
    addPastor(QStringLiteral("REV. ANDRÉ"), Sede);
    open();
    typeInto(box("CBNome"), QStringLiteral("SUSTENTO REV. PAULO"));
    option("Option1")->click();
    pickText(box("CBSubConta"), Concessionarias);
    option("Option15")->click();
    // The notice shown on ticking Option15 is the last box at this point, so its index is taken
    // before anything else is shown.
    const qsizetype noticeAt = scripted.boxes.size() - 1;
    EXPECT_EQ(scripted.boxes[noticeAt].request.text,
              QStringLiteral("Os lançamentos nesta conta deverão ser feitos diretamente no LIVRO CAIXA. "
                             "Não consta do formulário SUSTENTO PASTORAL"));
    EXPECT_EQ(scripted.boxes[noticeAt].request.icon, MsgIcon::Exclamation);
    // Ticking Option15 also puts SUSTENTO PASTORAL into the class box and shows the pastor list.
    EXPECT_EQ(box("CBSubConta")->currentText(), QStringLiteral("SUSTENTO PASTORAL"));
    EXPECT_FALSE(box("Combo1")->isHidden());
    option("Option15")->click();
    EXPECT_EQ(itemsOf(box("Combo1")), (QStringList{"REV. ANDRÉ", "REV. PAULO"})) << "each pastor once, sorted";

    button("Cadastra")->click();
    EXPECT_EQ(scripted.boxes.last().request.text, QStringLiteral("Você deve definir o Pastor."));
    EXPECT_EQ(count("TBContas"), 5);

    pickText(box("Combo1"), QStringLiteral("REV. PAULO"));
    // The class box is set back to the debit class before registering, yet the stored class is
    // built from the pastor's congregation: SUSTENTO PASTORAL VILA NOVA.
    pickText(box("CBSubConta"), Concessionarias);
    button("Cadastra")->click();
    const Row r = account(QStringLiteral("SUSTENTO REV. PAULO"));
    EXPECT_EQ(r["subconta"], QStringLiteral("SUSTENTO PASTORAL VILA NOVA"));
    EXPECT_EQ(r["vinculo"], QStringLiteral("VILA NOVA"));
    EXPECT_EQ(r["Pastor"], QStringLiteral("REV. PAULO"));

    // The registration hides the pastor list and unticks its option with it: the pastor picked then
    // is not taken again, and no pastor is asked for where none can be picked.
    EXPECT_TRUE(box("Combo1")->isHidden());
    EXPECT_EQ(checkedIn("Frame3"), "");
    typeInto(box("CBNome"), QStringLiteral("OUTRO SUSTENTO"));
    option("Option1")->click();
    // Typing the pastoral class name does not tick Option15 again, so the form lacks a debit
    // category.
    typeInto(box("CBSubConta"), QStringLiteral("SUSTENTO PASTORAL"));
    button("Cadastra")->click();
    EXPECT_EQ(scripted.boxes.last().request.text, QStringLiteral("Você deve definir o tipo da conta de DÉBITO."));
}

// "Sustento Pastoral" is ticked exactly while its pastor list shows, whatever hid the list.
TEST_F(AccountsWindowTest, ThePastorListGoesWithItsOption)
{
    addPastor(QStringLiteral("REV. PAULO"), Sede);
    addAccount(QStringLiteral("SUSTENTO REV. PAULO"), "D", QStringLiteral("SUSTENTO PASTORAL SEDE"),
               QStringLiteral("SUSTENTO PASTORAL"), QStringLiteral("CX"));
    struct Case {
        const char *label;
        std::function<void()> hide;
        QString debitLeft; // the option the debit frame keeps
    };
    // debitLeft is the option each way of hiding the list leaves ticked. Limpar after the pastoral
    // row leaves nothing ticked, Limpar after ÁGUA SEDE keeps that row's Option12, and choosing
    // Patrimônio ticks Option9 in place of Option15.
    const QList<Case> cases = {
        {"a pastoral-support row picked, then Limpar",
         [this] {
             pickRow(QStringLiteral("SUSTENTO REV. PAULO"));
             EXPECT_TRUE(option("Option15")->isChecked()) << "the picked account's category";
             button("Limpa")->click();
         },
         ""},
        {"another row picked, then Limpar",
         [this] {
             pickRow(QStringLiteral("ÁGUA SEDE"));
             button("Limpa")->click();
         },
         "Option12"},
        {"Limpar alone", [this] { button("Limpa")->click(); }, ""},
        {"Patrimônio chosen", [this] { option("Option9")->click(); }, "Option9"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        open();
        typeInto(box("CBNome"), QStringLiteral("NOVA CONTA"));
        option("Option1")->click();
        option("Option15")->click();
        ASSERT_FALSE(box("Combo1")->isHidden());
        c.hide();
        EXPECT_TRUE(box("Combo1")->isHidden());
        EXPECT_TRUE(control<QLabel>(*window, "LabelPastor")->isHidden());
        EXPECT_EQ(checkedIn("Frame3"), c.debitLeft);

        // Boxes are cleared so the last box belongs to this registration. The second round ticks
        // no category, so it succeeds only when the debit frame still holds one.
        scripted.boxes.clear();
        typeInto(box("CBNome"), QStringLiteral("NOVA CONTA"));
        option("Option1")->click();
        pickText(box("CBSubConta"), Concessionarias);
        button("Cadastra")->click();
        ASSERT_FALSE(scripted.boxes.isEmpty());
        EXPECT_EQ(scripted.boxes.last().request.text,
                  c.debitLeft.isEmpty() ? QStringLiteral("Você deve definir o tipo da conta de DÉBITO.")
                                        : QStringLiteral("Cadastro da Conta NOVA CONTA efetuado com sucesso."));
        // The account is deleted so that the next case can register the same name.
        exec(QStringLiteral("DELETE FROM TBContas WHERE conta = 'NOVA CONTA'"));
    }
}

TEST_F(AccountsWindowTest, RowPickFillsTheFieldsAndTicksTheOptions)
{
    addAccount(QStringLiteral("SALÁRIOS SEDE"), "D", Concessionarias, "CAUSAS LOCAIS");
    addAccount(QStringLiteral("REMESSA MISSÕES"), "D", "MISSOES", "MISSOES");
    // SEM TIPO has an empty type and class; the cases expect it to tick the credit type and
    // Option8.
    addAccount(QStringLiteral("SEM TIPO"), "", "", "OUTRAS RECEITAS");
    addAccount(QStringLiteral("RECUPERAÇÃO SEDE"), "C", Receitas, "RECUPERAÇÃO DE DESPESAS");
    open();
    struct Case {
        QString conta;
        QString type;   // ticked type option, empty for none
        QString credit; // option ticked in the credit frame after the pick
        QString debit;
    };
    // Picked one after the other: each frame keeps its option until the pick ticks another one.
    const QList<Case> cases = {
        {"ÁGUA SEDE", "Option1", "", "Option12"},
        {"DIZIMOS SEDE", "Option2", "Option3", "Option12"},
        {"SALÁRIOS SEDE", "Option1", "Option3", "Option12"},
        {"REMESSA MISSÕES", "Option1", "Option3", "Option14"},
        {"RECUPERAÇÃO SEDE", "Option2", "Option7", "Option14"},
        {"SEM TIPO", "Option2", "Option8", "Option14"},
    };
    // For example, SALÁRIOS SEDE is a debit account, and it leaves the credit frame on the Option3
    // ticked by DIZIMOS SEDE just before.
    for (const Case &c : cases) {
        pickRow(c.conta);
        EXPECT_EQ(box("CBNome")->currentText(), c.conta);
        EXPECT_EQ(box("CBCodigo")->currentText(), account(c.conta)["Codigo"]) << c.conta.toStdString();
        EXPECT_EQ(box("CBSubConta")->currentText(), account(c.conta)["subconta"]) << c.conta.toStdString();
        EXPECT_EQ(option("Option1")->isChecked(), c.type == "Option1") << c.conta.toStdString();
        EXPECT_EQ(option("Option2")->isChecked(), c.type == "Option2") << c.conta.toStdString();
        EXPECT_EQ(checkedIn("Frame4"), c.credit) << c.conta.toStdString();
        EXPECT_EQ(checkedIn("Frame3"), c.debit) << c.conta.toStdString();
        // A picked row switches the window from registering to changing: Cadastra is disabled, and
        // Altera and Exclui are enabled.
        EXPECT_FALSE(button("Cadastra")->isEnabled());
        EXPECT_TRUE(button("Altera")->isEnabled());
        EXPECT_TRUE(button("Exclui")->isEnabled());
    }
    // The last type ticked was credit: the frames and the class list follow it.
    EXPECT_TRUE(control<QGroupBox>(*window, "Frame4")->isEnabled());
    EXPECT_FALSE(control<QGroupBox>(*window, "Frame3")->isEnabled());
    pickRow(QStringLiteral("ÁGUA SEDE"));
    EXPECT_FALSE(itemsOf(box("CBSubConta")).contains(Receitas)) << "only debit classes after picking a debit account";
    EXPECT_TRUE(itemsOf(box("CBSubConta")).contains(Concessionarias));
    // Five accounts at open plus the four added here: 9.
    EXPECT_EQ(count("TBContas"), 9) << "the pick writes nothing";
}

TEST_F(AccountsWindowTest, RenameChecksTheNameAndChangesOnlyTheName)
{
    open();
    pickRow(QStringLiteral("ÁGUA SEDE"));
    // Renaming to another account's name is refused, then an empty name is refused, and the stored
    // name stays the old one.
    typeInto(box("CBNome"), QStringLiteral("DIZIMOS SEDE"));
    button("Altera")->click();
    EXPECT_EQ(scripted.boxes.last().request.text, QStringLiteral("Já existe um conta cadastrada com este nome!"));
    box("CBNome")->lineEdit()->clear();
    button("Altera")->click();
    EXPECT_EQ(scripted.boxes.last().request.text, QStringLiteral("Você deve informar o nome da Conta!"));
    EXPECT_EQ(account(QStringLiteral("ÁGUA SEDE"))["conta"], QStringLiteral("ÁGUA SEDE"));

    typeInto(box("CBNome"), QStringLiteral("ÁGUA E ESGOTO SEDE"));
    button("Altera")->click();
    EXPECT_EQ(scripted.boxes.last().request.text, QStringLiteral("Conta alterada com sucesso."));
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Information);
    const Row r = account(QStringLiteral("ÁGUA E ESGOTO SEDE"));
    EXPECT_EQ(r["subconta"], Concessionarias);
    EXPECT_EQ(r["Classificacao"], "CAUSAS LOCAIS");
    EXPECT_TRUE(listColumn(1).contains(QStringLiteral("ÁGUA E ESGOTO SEDE")));
    EXPECT_FALSE(listColumn(1).contains(QStringLiteral("ÁGUA SEDE")));
    EXPECT_TRUE(itemsOf(box("CBNome")).contains(QStringLiteral("ÁGUA SEDE"))) << "the name list is refilled later";
    EXPECT_FALSE(button("Altera")->isEnabled());
    // After the rename the pick is dropped: Altera is disabled and the key box is empty.
    EXPECT_TRUE(box("CBCodigo")->currentText().isEmpty());
}

TEST_F(AccountsWindowTest, DeleteAsksFirstAndThenForgetsThePick)
{
    open();
    pickRow(QStringLiteral("ÁGUA SEDE"));
    // No is queued first: the account stays, and the confirmation has Yes/No buttons and no icon.
    scripted.answers.enqueue(MsgAnswer::No);
    button("Exclui")->click();
    EXPECT_EQ(scripted.boxes.last().request.text, QStringLiteral("Confirma exclusão?"));
    EXPECT_EQ(scripted.boxes.last().request.buttons, MsgButtons::YesNo);
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::None);
    EXPECT_EQ(count("TBContas"), 5);

    scripted.answers.enqueue(MsgAnswer::Yes);
    button("Exclui")->click();
    EXPECT_EQ(scripted.boxes.last().request.text, QStringLiteral("Exclusão da Conta ÁGUA SEDE efetuada com sucesso."));
    EXPECT_EQ(count("TBContas"), 4);
    EXPECT_FALSE(itemsOf(box("CBNome")).contains(QStringLiteral("ÁGUA SEDE")));
    // The name list drops the deleted name, leaving four names for four accounts.
    EXPECT_EQ(itemsOf(box("CBNome")).size(), 4);
    EXPECT_EQ(list()->rowCount(), 4);
    EXPECT_FALSE(button("Exclui")->isEnabled());
    EXPECT_TRUE(button("Cadastra")->isEnabled());
}

TEST_F(AccountsWindowTest, LimparForgetsThePick)
{
    open();
    pickRow(QStringLiteral("ÁGUA SEDE"));
    button("Limpa")->click();
    // Limpar empties the key and name boxes, returns the buttons to registering, and leaves the
    // type options enabled but unticked.
    EXPECT_TRUE(box("CBCodigo")->currentText().isEmpty());
    EXPECT_TRUE(box("CBNome")->currentText().isEmpty());
    EXPECT_FALSE(button("Altera")->isEnabled());
    EXPECT_FALSE(button("Exclui")->isEnabled());
    EXPECT_TRUE(button("Cadastra")->isEnabled());
    EXPECT_TRUE(option("Option1")->isEnabled());
    EXPECT_FALSE(option("Option1")->isChecked());
}

TEST_F(AccountsWindowTest, AFailedWriteReachesTheErrorReportAndNoSuccessIsShown)
{
    open();
    // Every write to TBContas fails from here until reset.
    FaultInjection::failWritesTo("TBContas");
    registerAccount(QStringLiteral("LUZ SEDE"), "Option1", "Option12", Concessionarias);
    ASSERT_FALSE(scripted.boxes.isEmpty());
    // The error report names the handler and the form where the write failed.
    EXPECT_TRUE(scripted.boxes.last().request.text.contains(QStringLiteral("Cadastra_Click")));
    EXPECT_TRUE(scripted.boxes.last().request.text.contains(QStringLiteral("Formulário USRCadastro_de_Contas")));
    // No box shown at any point, before or after the report, may mention success.
    for (const auto &shown : scripted.boxes)
        EXPECT_FALSE(shown.request.text.contains(QStringLiteral("sucesso")));
    // Fault injection is reset before the count, and the count of five shows that nothing was
    // written.
    FaultInjection::reset();
    EXPECT_EQ(count("TBContas"), 5);
}

} // namespace
