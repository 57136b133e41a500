// The pastors', evangelists' and employees' windows driven by their controls: the checks of
// registering and changing, the titular options, a rename carried into the cash book, the delete,
// and the printed lists.
#include "StaffFixture.h"

#include "support/DesktopKeys.h"

#include "common/ImageButton.h"
#include "common/ListView.h"
#include "common/MaskedBox.h"
#include "registers/PastorTitular.h"
#include "registers/StaffRegisterWindow.h"

#include "common/WindowWidgets.h"
#include "common/report/ReportViewer.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <memory>

using namespace registers;

namespace {

// Every text of every page the viewer holds.
QStringList printedTexts(QDialog *dialog)
{
    // Pages are read only when the dialog is a ReportViewer. Any other dialog gives an empty list,
    // so the contains checks simply fail.
    QStringList texts;
    if (auto *viewer = qobject_cast<report::ReportViewer *>(dialog))
        for (const report::Page &page : viewer->pages().pages)
            for (const report::PageText &t : page.texts)
                texts << t.text;
    return texts;
}

class StaffWindowTest : public StaffTest {
protected:
    void SetUp() override
    {
        StaffTest::SetUp();
        // Two congregations are stored so that CBLocal accepts SEDE and VILA NOVA and refuses any
        // other name.
        for (const char *name : {"SEDE", "VILA NOVA"})
            exec(QStringLiteral("INSERT INTO \"TBCongregação\" (congregacao) VALUES (?)"), {QString::fromUtf8(name)});
    }
    template <typename Window>
    void open()
    {
        // Assigning a new window destroys the previous one, so every open starts with empty boxes
        // and no pick.
        window = std::make_unique<Window>();
    }
    template <typename T>
    T *get(const char *name)
    {
        // Controls are looked up by object name. A missing one records a failure naming it.
        T *found = window->findChild<T *>(QString::fromUtf8(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    void type(const char *nome, const char *campo)
    {
        // Only the edit text is set; no list item is chosen in either combo.
        get<QComboBox>("CBNome")->setEditText(QString::fromUtf8(nome));
        get<QComboBox>("CBLocal")->setEditText(QString::fromUtf8(campo));
    }
    void click(const char *button) { get<ImageButton>(button)->click(); }
    // Each window has one ListView, found by type rather than by name.
    ListView *list() { return window->findChild<ListView *>(); }
    void pick(const QString &nome)
    {
        // The second column holds the name. The matching row is made current and itemClicked is
        // emitted, as a mouse click would, so the window loads that person.
        for (int i = 0; i < list()->rowCount(); ++i)
            if (list()->rowTexts(i).value(1) == nome) {
                list()->setCurrentItem(list()->topLevelItem(i));
                Q_EMIT list()->itemClicked(list()->topLevelItem(i), 0);
                return;
            }
        ADD_FAILURE() << "no row " << nome.toStdString();
    }
    // Returns the text of the last box shown through the scripted boxes, or an empty string if
    // none was shown.
    QString lastBox() const { return scripted.boxes.isEmpty() ? QString() : scripted.boxes.last().request.text; }
    int countWhere(const QString &sql, const QVariantList &params = {}) { return scalar(sql, params).toInt(); }

    std::unique_ptr<QDialog> window;
};

} // namespace

TEST_F(StaffWindowTest, RegisterAndChangeRefuseWithTheSameTexts)
{
    // Two employees are registered first, so the duplicate case has a CIDA to clash with and the
    // change cases have a BETO to pick.
    open<USRCadastro_de_Funcionarios>();
    type("BETO", "SEDE");
    click("Cadastra");
    type("CIDA", "VILA NOVA");
    click("Cadastra");
    ASSERT_EQ(count(QStringLiteral("TBFuncionarios")), 2);
    struct Case {
        const char *nome;
        const char *campo;
        const char *message;
    } const cases[] = {
        {"", "SEDE", "Você deve informar o nome do Funcionario!"},
        {"   ", "SEDE", "Você deve informar o nome do Funcionario!"},
        {"EVA", " ", "Você deve informar o Campo em que o Funcionario vai trabalhar!"},
        {"EVA", "LUGAR NENHUM", "A Congregação LUGAR NENHUM não está cadastrada. Escolha a Congregação na lista."},
        {"CIDA", "SEDE", "Já existe um Funcionario cadastrado com este nome."},
    };
    // Each case is tried as a new register and as a change of BETO in a freshly opened window.
    // Both must show the same text, and BETO must stay unchanged at SEDE. A name of spaces only
    // counts as empty, and so does a congregation of one space.
    for (const Case &c : cases) {
        open<USRCadastro_de_Funcionarios>();
        type(c.nome, c.campo);
        click("Cadastra");
        EXPECT_EQ(lastBox(), QString::fromUtf8(c.message)) << "register " << c.nome;
        open<USRCadastro_de_Funcionarios>();
        pick(QStringLiteral("BETO"));
        type(c.nome, c.campo);
        click("Altera");
        EXPECT_EQ(lastBox(), QString::fromUtf8(c.message)) << "change " << c.nome;
        EXPECT_EQ(countWhere(QStringLiteral("SELECT COUNT(*) FROM TBFuncionarios WHERE Funcionario = 'BETO' "
                                            "AND Local = 'SEDE'")),
                  1);
    }
    // The refusals added nothing: the count is still the two from setup.
    EXPECT_EQ(count(QStringLiteral("TBFuncionarios")), 2);
}

// The refusal of a second titular sends the treasurer to "Alterar", which passes the titular on.
TEST_F(StaffWindowTest, AnAuxiliaryIsMadeTitularThroughAlterarWhileAnotherIsTitular)
{
    // ANA is titular of SEDE; RUI, registered with no option, is stored as NÃO.
    open<USRCadastro_de_Pastores>();
    type("ANA", "SEDE");
    get<QRadioButton>("Option1")->setChecked(true);
    click("Cadastra");
    type("RUI", "VILA NOVA");
    click("Cadastra");
    ASSERT_EQ(scalar(QStringLiteral("SELECT titular FROM TBPastores WHERE Pastor = 'RUI'")).toString(),
              QStringLiteral("NÃO"));
    // Only the boxes shown from here on are compared, leaving out the register messages.
    const qsizetype before = scripted.boxes.size();

    pick(QStringLiteral("RUI"));
    // RUI is made titular through Altera while ANA is titular. The change is accepted where a
    // register would refuse.
    get<QRadioButton>("Option1")->setChecked(true);
    click("Altera");

    // The change shows only the success box, with no refusal.
    EXPECT_EQ(scripted.boxTexts().mid(before), QStringList{QStringLiteral("Alteração efetuada com sucesso.")});
    // The rows are read in Codigo order: both now store SIM.
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(Pastor || '=' || titular, ' ') FROM (SELECT Pastor, titular "
                                    "FROM TBPastores ORDER BY Codigo)"))
                  .toString(),
              QStringLiteral("ANA=SIM RUI=SIM"));
    EXPECT_EQ(titularPastor(db()), QStringLiteral("RUI"));
    // ANA, made auxiliary in turn, leaves RUI the only titular.
    pick(QStringLiteral("ANA"));
    // Option6 is the auxiliar option: it comes back checked for RUI and stores NÃO.
    get<QRadioButton>("Option6")->setChecked(true);
    click("Altera");
    EXPECT_EQ(scalar(QStringLiteral("SELECT titular FROM TBPastores WHERE Pastor = 'ANA'")).toString(),
              QStringLiteral("NÃO"));
}

TEST_F(StaffWindowTest, APastorsLifeFromRegisteringToDeleting)
{
    open<USRCadastro_de_Pastores>();
    type("ANA", "SEDE");
    click("Cadastra");
    // A SEDE pastor with no option checked is refused until one is chosen.
    EXPECT_EQ(lastBox(), QStringLiteral("Você deve informar se o Pastor da Sede é TITULAR ou AUXILIAR!"));
    get<QRadioButton>("Option1")->setChecked(true);
    click("Cadastra");
    EXPECT_EQ(lastBox(), QStringLiteral("Cadastro do Pastor ANA efetuado com sucesso."));
    // After a successful register the option is cleared for the next entry.
    EXPECT_FALSE(get<QRadioButton>("Option1")->isChecked());

    // A second titular is refused; with no option the new pastor is an auxiliary.
    type("RUI", "VILA NOVA");
    get<QRadioButton>("Option1")->setChecked(true);
    click("Cadastra");
    EXPECT_EQ(lastBox(), QStringLiteral("Já existe o Pastor ANA cadastrado como titular.\r\n"
                                        "Para alterar o titular use o comando alterar!"));
    // The refused second titular added no row.
    EXPECT_EQ(count(QStringLiteral("TBPastores")), 1);
    // With the group cleared the choice is None. Because a titular exists, RUI is stored as an
    // auxiliary (NÃO).
    clearOptions(window->findChild<QButtonGroup *>());
    click("Cadastra");
    EXPECT_EQ(rows(QStringLiteral("SELECT Pastor, titular, Ativo FROM TBPastores ORDER BY Codigo")).size(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT titular FROM TBPastores WHERE Pastor = 'RUI'")).toString(),
              QStringLiteral("NÃO"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ativo FROM TBPastores WHERE Pastor = 'RUI'")).toString(),
              QStringLiteral("SIM"));
    // Each register also adds a row to TBPastorPermanente, and the delete later leaves both rows
    // in place.
    EXPECT_EQ(count(QStringLiteral("TBPastorPermanente")), 2);
    EXPECT_EQ(countWhere(QStringLiteral("SELECT COUNT(*) FROM TBContas WHERE conta LIKE '% RUI'")), 13);
    EXPECT_EQ(list()->rowCount(), 2);

    // Renamed with the entries: the cash book follows, the history row does not.
    exec(QStringLiteral("INSERT INTO TBCaixa (Data, conta, Historico, valor) VALUES ('2026-03-05', "
                        "'DEVOLUÇÃO EMPRÉSTIMOS RUI', 'DEVOLUÇÃO EMPRÉSTIMOS RUI', '10,00')"));
    pick(QStringLiteral("RUI"));
    // Picking RUI loads his stored NÃO as the auxiliar option.
    EXPECT_TRUE(get<QRadioButton>("Option6")->isChecked());
    get<QComboBox>("CBNome")->setEditText(QStringLiteral("RUI BARBOSA"));
    // The Yes answer is for the carry question, so the cash entry takes the new name.
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("Altera");
    EXPECT_EQ(lastBox(), QStringLiteral("Alteração efetuada com sucesso."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT conta FROM TBCaixa")).toString(),
              QStringLiteral("DEVOLUÇÃO EMPRÉSTIMOS RUI BARBOSA"));
    EXPECT_EQ(countWhere(QStringLiteral("SELECT COUNT(*) FROM TBContas WHERE conta LIKE '% RUI BARBOSA'")), 13);
    // After a change, Altera stays disabled until another row is picked.
    EXPECT_FALSE(get<ImageButton>("Altera")->isEnabled());

    // Deleted: the confirmation names the stored name, the owned accounts go, the shared class of
    // VILA NOVA goes with its only pastor, the unowned health plan and the history stay.
    pick(QStringLiteral("RUI BARBOSA"));
    // The name box is changed before the delete, yet the confirmation below still shows the stored
    // name.
    get<QComboBox>("CBNome")->setEditText(QStringLiteral("OUTRO NOME"));
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("Exclui");
    // The confirmation is the next-to-last box; the success message is the last.
    EXPECT_EQ(scripted.boxes[scripted.boxes.size() - 2].request.text,
              QStringLiteral("Confirma exclusão?\r\nRUI BARBOSA"));
    EXPECT_EQ(lastBox(), QStringLiteral("Exclusão do Pastor RUI BARBOSA efetuada com sucesso."));
    // Of RUI BARBOSA's accounts only the unowned health plan remains.
    EXPECT_EQ(countWhere(QStringLiteral("SELECT COUNT(*) FROM TBContas WHERE conta LIKE '% RUI BARBOSA'")), 1);
    EXPECT_EQ(countWhere(QStringLiteral("SELECT COUNT(*) FROM TBSubContas WHERE subconta = 'SUSTENTO PASTORAL VILA NOVA'")),
              0);
    // The SEDE class stays because ANA still holds SEDE.
    EXPECT_EQ(countWhere(QStringLiteral("SELECT COUNT(*) FROM TBSubContas WHERE subconta = 'SUSTENTO PASTORAL SEDE'")), 1);
    EXPECT_EQ(count(QStringLiteral("TBPastorPermanente")), 2);
    EXPECT_EQ(list()->rowCount(), 1);
}

// Each window opens on its first control and Tab walks its own path, passing over the buttons that
// are disabled until a pick; the pastors' option group is one stop.
TEST_F(StaffWindowTest, TabWalksEachWindowsOwnPath)
{
    // Each case opens a window and lists the object names that should take focus, in Tab order,
    // before returning to the first.
    struct Case {
        std::function<void()> open;
        QStringList path;
    } const cases[] = {
        {[this] { open<USRCadastro_de_Pastores>(); },
         {"Cadastra", "CBNome", "txtendereco", "txtbairro", "txttelefone", "txtcelular", "txtemail", "txtcidade",
          "CBUF", "CBLocal", "Option1", "Limpa", "Imprimir", "LstPastores"}},
        {[this] { open<USRCadastro_de_Evangelistas>(); },
         {"CBNome", "txtendereco", "txtbairro", "txttelefone", "txtcelular", "txtemail", "txtcidade", "CBUF",
          "CBLocal", "Cadastra", "Limpa", "Imprimir", "LstEvangelistas"}},
        {[this] { open<USRCadastro_de_Funcionarios>(); },
         {"CBNome", "txtbairro", "txtcelular", "txttelefone", "txtemail", "txtcidade", "CBLocal", "Cadastra",
          "txtendereco", "Limpa", "Imprimir", "LstFuncionarios", "cbuf"}},
    };
    for (const Case &c : cases) {
        c.open();
        // The window must be shown and active for key presses to move focus.
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QStringList walked;
        // The loop runs path.size() + 1 times, recording focus and then pressing Tab, so the last
        // name recorded must be the first again. For the pastors this means 15 records ending in
        // "Cadastra".
        for (qsizetype i = 0; i <= c.path.size(); ++i) {
            QWidget *focused = QApplication::focusWidget();
            ASSERT_TRUE(focused);
            // Focus can land on an unnamed inner widget, such as a combo's editor, so the nearest
            // named ancestor is recorded instead.
            while (focused->objectName().isEmpty() && focused->parentWidget())
                focused = focused->parentWidget();
            walked << focused->objectName();
            desktopKey(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(walked, c.path + QStringList{c.path.first()});
        window->close();
    }
}

TEST_F(StaffWindowTest, TheEvangelistsWindowSaysItsChangeOnlyWhenTheEntriesKeepTheOldName)
{
    // With only SEDE stored, the location combo opens on it.
    exec(QStringLiteral("DELETE FROM \"TBCongregação\" WHERE congregacao = 'VILA NOVA'"));
    open<USRCadastro_de_Evangelistas>();
    EXPECT_EQ(get<QComboBox>("CBLocal")->currentText(), QStringLiteral("SEDE")); // the one congregation
    type("LIA", "SEDE");
    click("Cadastra");
    struct Case {
        const char *newName;
        MsgAnswer answer;
        const char *message; // empty: none after the question
    } const cases[] = {
        {"LIA", MsgAnswer::No, ""}, // unchanged: no question
        {"LIA M", MsgAnswer::Yes, ""},
        {"LIA N", MsgAnswer::No, "Alteração cadastral de LIA N efetuada com sucesso."},
    };
    for (const Case &c : cases) {
        // The name is read from the list before each case, since the previous case renamed the
        // person.
        const QString stored = list()->rowTexts(0).value(1);
        pick(stored);
        get<QComboBox>("CBNome")->setEditText(QString::fromUtf8(c.newName));
        // A name that is unchanged asks no question, so an answer is queued only when the name
        // differs.
        if (stored != QString::fromUtf8(c.newName))
            scripted.answers.enqueue(c.answer);
        const qsizetype before = scripted.boxes.size();
        click("Altera");
        QStringList shown;
        // The carry question starts with "Deseja" and is left out. With Yes no message follows;
        // with No the change message is shown.
        for (qsizetype i = before; i < scripted.boxes.size(); ++i)
            if (!scripted.boxes[i].request.text.startsWith(QStringLiteral("Deseja")))
                shown << scripted.boxes[i].request.text;
        EXPECT_EQ(shown, *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList()) << c.newName;
        // In every case the list shows the name just typed.
        EXPECT_EQ(list()->rowTexts(0).value(1), QString::fromUtf8(c.newName));
    }
}

TEST_F(StaffWindowTest, EachRegisterPrintsTheListItShowsInItsOwnTable)
{
    // The church row gives the report its header data.
    exec(QStringLiteral("INSERT INTO TBIgreja (igreja, sinodo, presbiterio) VALUES ('IGREJA CENTRAL', 'SÍNODO SUL', "
                        "'PRESBITÉRIO LESTE')"));
    add(StaffKind::Pastor, QStringLiteral("ANA"), QStringLiteral("SEDE"), QStringLiteral("SIM"));
    exec(QStringLiteral("UPDATE TBPastores SET Email = 'ana@igreja.org', Celular = '(11)98888-7777'"));
    add(StaffKind::Evangelista, QStringLiteral("LIA"), QStringLiteral("SEDE"));
    add(StaffKind::Funcionario, QStringLiteral("DITO"), QStringLiteral("VILA NOVA"));
    struct Case {
        std::function<void()> open;
        const char *table;
        int rows;
        const char *title;
        const char *caption;
    } const cases[] = {
        {[this] { open<USRCadastro_de_Pastores>(); }, "TBRelPastores", 13, "RELAÇÃO DE PASTORES", "Pastores"},
        {[this] { open<USRCadastro_de_Evangelistas>(); }, "TBRelEvangelistas", 12, "RELAÇÃO DE EVANGELISTAS",
         "RELAÇÃO DE EVANGELISTAS"},
        {[this] { open<USRCadastro_de_Funcionarios>(); }, "TBRelFuncionarios", 12, "RELAÇÃO DE FUNCIONARIOS",
         "Cadastro de Funcionários"},
    };
    for (const Case &c : cases) {
        c.open();
        QStringList printed;
        QString caption;
        // The handler runs while the viewer is open as a modal dialog. It captures the caption and
        // the page texts before the dialog closes.
        scripted.modalHandlers.enqueue([&](QDialog *dialog) {
            caption = dialog->windowTitle();
            printed = printedTexts(dialog);
        });
        click("Imprimir");
        // Each window fills its own report table before printing, with the row count expected for
        // that table.
        EXPECT_EQ(count(QString::fromUtf8(c.table)), c.rows) << c.table;
        EXPECT_TRUE(printed.contains(QString::fromUtf8(c.title))) << c.table;
        EXPECT_EQ(caption, QString::fromUtf8(c.caption));
    }
    // The pastors' page: name, congregation and mobile; the e-mail is stored but not printed.
    open<USRCadastro_de_Pastores>();
    QStringList printed;
    scripted.modalHandlers.enqueue([&](QDialog *dialog) { printed = printedTexts(dialog); });
    click("Imprimir");
    for (const char *text : {"PASTORES DA IGREJA", "ANA", "SEDE", "(11)98888-7777", "PASTOR", "CAMPO", "CELULAR"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text;
    // The e-mail is written to the report table but does not appear on the page.
    EXPECT_FALSE(printed.contains(QStringLiteral("ana@igreja.org")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBRelPastores WHERE Email = 'ana@igreja.org'")).toInt(), 1);

    // An empty list prints nothing.
    exec(QStringLiteral("DELETE FROM TBFuncionarios"));
    open<USRCadastro_de_Funcionarios>();
    // The number of modal windows before the click; an empty list must open no viewer.
    const int viewers = int(scripted.modalWindows.size());
    click("Imprimir");
    EXPECT_EQ(lastBox(), QStringLiteral("Não há relatório na lista. ."));
    EXPECT_EQ(scripted.modalWindows.size(), viewers);
}

// The list's row is picked from the keys as by a click: the boxes take the person, "Alterar" waits.
TEST_F(StaffWindowTest, ReturnOnARowOfTheEvangelistsListPicksIt)
{
    open<USRCadastro_de_Evangelistas>();
    for (const char *nome : {"ANA", "BETO"}) {
        type(nome, "SEDE");
        click("Cadastra");
    }
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The list gets focus with its first row current, and Down moves to the second row.
    list()->setFocus();
    list()->setCurrentItem(list()->topLevelItem(0));
    desktopKey(list(), Qt::Key_Down);
    const QString current = list()->currentItem()->text(1);
    // Altera stays disabled until a row is actually picked.
    ASSERT_FALSE(get<ImageButton>("Altera")->isEnabled());
    // Return on the current row picks it as a click would: the name box is filled and Altera is
    // enabled.
    desktopKey(list(), Qt::Key_Return);
    EXPECT_EQ(get<QComboBox>("CBNome")->currentText(), current);
    EXPECT_TRUE(get<ImageButton>("Altera")->isEnabled());
}
