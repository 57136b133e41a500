/*
 * Drives the main window (USRPrincipal) against a test database. Each test seeds church and user
 * rows, then opens the window for a user code and name. It clicks buttons by object name and
 * checks the TBAcessos rows, message boxes and modal windows that the scripted services record.
 * Rights come from the TBSenha row of the given code, and each right column is granted only by the
 * exact text SIM. With no church row, a module asks for the church before anything else.
 */
#include "common/ModuleTable.h"
#include "app/Session.h"
#include "app/USRPrincipal.h"
#include "common/Rights.h"
#include "db/FaultInjection.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QAbstractButton>

#include <memory>

namespace {
class MainWindowTest : public DatabaseTest {
protected:
    // The window is destroyed first, so it goes before the base teardown runs.
    void TearDown() override
    {
        main.reset();
        DatabaseTest::TearDown();
    }
    // A user holding exactly the given rights ("SIM"), the others "NÃO".
    qint64 addUser(const QString &name, const QStringList &granted, const QString &flag = "SIM")
    {
        // Columns and values grow in step: the name first, then one value per right column in
        // rightColumns() order, so each placeholder lines up with its value.
        QStringList columns{"Usuario"};
        QVariantList values{name};
        for (const QString &right : rightColumns()) {
            columns << right;
            // flag lets a test grant a right with a text other than SIM, such as "sim", to check
            // that only the exact word counts.
            values << (granted.contains(right) ? flag : QStringLiteral("NÃO"));
        }
        // One ? is built per column; for example, Usuario plus three rights gives four
        // placeholders, bound to values in the same order.
        exec(QString("INSERT INTO TBSenha (%1) VALUES (%2)")
                 .arg(columns.join(','), QStringList(columns.size(), "?").join(',')),
             values);
        // The new row's code is what openAs hands to the window, and the rights are read by that
        // code rather than by name.
        return scalar("SELECT last_insert_rowid()").toLongLong();
    }
    void registerChurch() { exec("INSERT INTO TBIgreja (igreja) VALUES ('IGREJA CENTRAL')"); }
    void openAs(qint64 codigo, const QString &name)
    {
        // Replacing main destroys any window a previous call opened, so loops that open one window
        // per user keep only the latest.
        main = std::make_unique<USRPrincipal>(codigo, name);
    }
    // The lookup is by object name, the button field of a moduleTable or loggedModules entry.
    void click(const QString &button) { main->findChild<QAbstractButton *>(button)->click(); }
    // Ordered by Codigo, so index 0 is the first access written.
    Rows accessLog() { return rows("SELECT * FROM TBAcessos ORDER BY Codigo"); }

    std::unique_ptr<USRPrincipal> main;
};

// With no rights granted, the captions are read in moduleTable order; indices 8, 11 and 12 pin
// entries whose captions keep odd spacing and a hyphen break.
TEST_F(MainWindowTest, ButtonsStandInTheModuleTableOrderWithTheirCaptions)
{
    registerChurch();
    openAs(addUser("ANA", {}), "ANA");
    EXPECT_EQ(main->windowTitle(), "Bressomirel Gerenciador Financeiro");
    QStringList captions;
    for (const ModuleEntry &e : moduleTable())
        captions << main->findChild<QAbstractButton *>(e.button)->text();
    EXPECT_EQ(captions.first(), "Cadastro da Igreja");
    EXPECT_EQ(captions[8], "Cadastro Enquadra- mentos");
    EXPECT_EQ(captions[11], QStringLiteral("Lançamento Dízimos "));
    EXPECT_EQ(captions[12], QStringLiteral(" Usuário e Senha"));
    EXPECT_EQ(main->findChild<QAbstractButton *>("sair")->text(), "Sair");
}

// Each button, the right that gates it and the two texts of its access-log row.
struct LoggedModule {
    const char *button, *right, *movimentacao, *formulario;
};
// The right is the TBSenha column name, which can differ from the button name, as with congregação
// against Congregacoes.
const LoggedModule loggedModules[] = {
    {"igreja", "igreja", "Entrada no Cadastro da Igreja", "Cadastro de Igreja"},
    {"congregação", "Congregacoes", "Entrada no Cadastro de Congregações", "Cadastro de Congregações"},
    {"dizimistas", "dizimistas", "Entrada no Cadastro de Dizimistas", "Cadastro de Dizimistas"},
    {"pastores", "pastores", "Entrada no Cadastro de Pastores", "Cadastro de Pastores"},
    {"Evangelistas", "Evangelistas", "Entrada no Cadastro de Evangelistas", "Cadastro de Evangelistas"},
    {"Bolsistas", "Bolsistas", "Entrada no Cadastro de Bolsistas", "Cadastro de Bolsistas"},
    {"funcionarios", "funcionarios", "Entrada no Cadastro de Funcionários", "Cadastro de Funcionários"},
    {"conta", "Contas", "Entrada no Cadastro de Contas de Caixa", "Cadastro de Contas"},
    {"subconta", "SubContas", "Entrada no Cadastro de Enquadramentos", "Cadastro de Enquadramentos"},
    {"orçamento", "Orcamento", "Entrada em Lançamentos de Orçamento", "Lançamento de Orçamentos"},
    {"caixa", "caixa", "Entrada no Livro Caixa", "Entrada no Livro Caixa"},
    {"dizimos", "dizimos", "Lançamentos de Dízimos", "Lançamento de Dízimos"},
    {"senha", "Senhas", "Entrada no Cadastro de Senhas", "Cadastro de Senhas"},
    {"RelAcessos", "Acessos", "Entrada no Relatório de Acessos", "Relatório de Acessos"},
    {"relatórios", "Relatorios", "Entrada nos Relatórios", "Relatórios"},
};

TEST_F(MainWindowTest, EachButtonOpensOnlyWithItsOwnRightAndLogsItsTexts)
{
    registerChurch();
    // For each module, a fresh user holding only its right clicks all fifteen buttons once;
    // exactly one log row proves the other fourteen open nothing for that user.
    for (const LoggedModule &module : loggedModules) {
        const QString button = QString::fromUtf8(module.button);
        // Clearing the log per module keeps each check to the rows this user's clicks wrote.
        exec("DELETE FROM TBAcessos");
        // The user name is built from the right, so each pass adds a distinct TBSenha row.
        const QString user = "U_" + QString::fromUtf8(module.right);
        openAs(addUser(user, {QString::fromUtf8(module.right)}), user);
        for (const LoggedModule &other : loggedModules)
            click(QString::fromUtf8(other.button));
        const Rows log = accessLog();
        ASSERT_EQ(log.size(), 1) << module.button;
        EXPECT_EQ(log[0][QStringLiteral("movimentação")], QString::fromUtf8(module.movimentacao)) << module.button;
        EXPECT_EQ(log[0]["Formulario"], QString::fromUtf8(module.formulario)) << module.button;
        EXPECT_EQ(log[0]["Quem"], user);
        EXPECT_EQ(log[0]["Dia"], "2026-12-15");
        EXPECT_EQ(log[0]["Hora"], "09:30:00");
        // The access-log viewer's module filter offers exactly these texts.
        EXPECT_EQ(scalar("SELECT count(*) FROM TBFormulario WHERE Formulario = ?", {log[0]["Formulario"]}).toInt(), 1)
            << module.button;
    }
}

// Every row of a run carries the main window's opening time; only the day follows the clock.
TEST_F(MainWindowTest, EveryAccessOfARunLogsTheOpeningTimeAndTheDayOfTheAccess)
{
    registerChurch();
    // The clock is set before openAs because the logged Hora is the time the window was built:
    // here 23:50:00, while the clicks come at 23:58:10 and at 00:20:00 the next day.
    scripted.fixedNow = QDateTime(QDate(2026, 12, 15), QTime(23, 50, 0));
    openAs(addUser("ANA", {"Contas", "SubContas"}), "ANA");
    scripted.fixedNow = QDateTime(QDate(2026, 12, 15), QTime(23, 58, 10));
    click("conta");
    scripted.fixedNow = QDateTime(QDate(2026, 12, 16), QTime(0, 20, 0));
    click("subconta");
    const Rows log = accessLog();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0]["Dia"], "2026-12-15");
    EXPECT_EQ(log[0]["Hora"], "23:50:00");
    EXPECT_EQ(log[1]["Dia"], "2026-12-16");
    EXPECT_EQ(log[1]["Hora"], "23:50:00");
}

TEST_F(MainWindowTest, AFailedChurchUpgradeIsReportedAndTheButtonsStillWork)
{
    registerChurch();
    const qint64 ana = addUser("ANA", {"Contas"});
    // The upgrade's first look at the schema fails, as on a file another program holds.
    FaultInjection::failStatement(2);
    openAs(ana, "ANA");
    // The failure during Form_Load yields a single error box that names the procedure and its
    // line, and the window still opens.
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Procedimento:\tForm_Load"));
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Linha:\t\t20"));
    // A click afterwards logs normally, so the failed upgrade leaves the buttons working.
    click("conta");
    ASSERT_EQ(accessLog().size(), 1);
    EXPECT_EQ(accessLog()[0]["Formulario"], "Cadastro de Contas");
}

TEST_F(MainWindowTest, OnlyTheExactWordSimGrantsARight)
{
    registerChurch();
    int n = 0;
    // Each variant differs from SIM only by case or spaces, or is empty; each gets its own user so
    // that no earlier grant carries over.
    for (const char *flag : {"sim", " SIM", "SIM ", "Sim", ""}) {
        // Only caixa is granted, with the variant text; every other right column holds NÃO.
        openAs(addUser(QString("USER%1").arg(++n), {"caixa"}, QString::fromUtf8(flag)), "X");
        click("caixa");
    }
    // An empty log after five clicks shows that none of the variants opened the cash book.
    EXPECT_TRUE(accessLog().isEmpty());
}

TEST_F(MainWindowTest, RightsComeFromTheSignedInRowNotFromTheCurrentUserRegister)
{
    registerChurch();
    // CHEFE holds every right and is written as the current user in TBBloqueio, yet ANA, opened
    // with her own code, still cannot open the cash book.
    addUser("CHEFE", rightColumns());
    exec("UPDATE TBBloqueio SET Usuario = 'CHEFE'");
    openAs(addUser("ANA", {}), "ANA");
    click("caixa");
    EXPECT_TRUE(accessLog().isEmpty());
}

TEST_F(MainWindowTest, AUserWithoutARowOpensNothing)
{
    registerChurch();
    // Code 9999 matches no TBSenha row here, so no click logs anything or shows a box.
    openAs(9999, "NINGUEM");
    for (const ModuleEntry &e : moduleTable())
        click(e.button);
    EXPECT_TRUE(accessLog().isEmpty());
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

TEST_F(MainWindowTest, FirstRunWithTheChurchRightLogsTheChurchEntryAndOpensItsWindow)
{
    // With no church row, opening the window with the igreja right logs the church entry during
    // the load and shows no box.
    openAs(addUser("ANA", {"igreja"}), "ANA");
    const Rows log = accessLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0][QStringLiteral("movimentação")], "Entrada no Cadastro da Igreja");
    EXPECT_EQ(log[0]["Formulario"], "Cadastro de Igreja");
    EXPECT_TRUE(scripted.boxes.isEmpty());
    // The full upgrade ran after it.
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name = 'TBFAP'").toInt(), 1);
}

TEST_F(MainWindowTest, FirstRunWithoutTheChurchRightDoesNothing)
{
    // Without the igreja right, the load opens no window and logs nothing, even though no church
    // exists.
    openAs(addUser("ANA", {"caixa"}), "ANA");
    EXPECT_TRUE(accessLog().isEmpty());
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
}

TEST_F(MainWindowTest, ChurchGateStopsEveryModuleUntilAChurchIsRegistered)
{
    // The gate is checked at each click: with no church, the click only shows the critical box;
    // after registerChurch, the same click opens the cash book and logs it.
    openAs(addUser("ANA", {"caixa"}), "ANA");
    click("caixa");
    EXPECT_EQ(scripted.boxTexts(), QStringList{QStringLiteral("Você precisa cadastrar a sua Igreja.")});
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
    EXPECT_TRUE(accessLog().isEmpty()) << "no right of the church: the church window is not opened";
    registerChurch();
    click("caixa");
    ASSERT_EQ(accessLog().size(), 1);
    EXPECT_EQ(accessLog()[0]["Formulario"], "Entrada no Livro Caixa");
}

TEST_F(MainWindowTest, ChurchGateTakesAUserWithTheChurchRightToTheChurchWindow)
{
    openAs(addUser("ANA", {"caixa", "igreja"}), "ANA");
    // The load has already logged a church entry for this user, so the log is cleared to count
    // only what the click writes.
    exec("DELETE FROM TBAcessos");
    click("caixa");
    EXPECT_EQ(scripted.boxTexts(), QStringList{QStringLiteral("Você precisa cadastrar a sua Igreja.")});
    const Rows log = accessLog();
    ASSERT_EQ(log.size(), 1) << "the church entry, not the cash book's";
    EXPECT_EQ(log[0]["Formulario"], "Cadastro de Igreja");
}

TEST_F(MainWindowTest, AFailedAccessLogWriteReportsAndOpensNothing)
{
    registerChurch();
    openAs(addUser("ANA", {"caixa"}), "ANA");
    // Writes to TBAcessos fail only from here, after the load, so the failure hits the click's log
    // insert.
    FaultInjection::failWritesTo("TBAcessos");
    click("caixa");
    ASSERT_EQ(scripted.boxes.size(), 1);
    // The error box names caixa_Click, and no modal window opens, so the failed log write stops
    // the click before the cash book.
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Procedimento:\tcaixa_Click"));
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Linha:\t\t80"));
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
}

TEST_F(MainWindowTest, SairAsksAndEndsOnlyOnYes)
{
    registerChurch();
    openAs(addUser("ANA", {}), "ANA");
    // Each click consumes one queued answer: No leaves the program running and Yes ends it, and
    // each click shows the same question.
    scripted.answers.enqueue(MsgAnswer::No);
    click("sair");
    EXPECT_FALSE(scripted.exited());
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("sair");
    EXPECT_TRUE(scripted.exited());
    ASSERT_EQ(scripted.boxes.size(), 2);
    EXPECT_EQ(scripted.boxes[0].request.text, "Deseja sair do programa?");
    EXPECT_EQ(scripted.boxes[0].request.buttons, MsgButtons::YesNo);
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::None);
}

TEST_F(MainWindowTest, ChurchNameBoxHoldsTheLastChurchRead)
{
    exec("INSERT INTO TBIgreja (igreja) VALUES ('PRIMEIRA')");
    exec("INSERT INTO TBIgreja (igreja) VALUES ('SEGUNDA')");
    openAs(addUser("ANA", {}), "ANA");
    // With two church rows, the box holds the second one inserted, the last read; it exists but
    // stays hidden.
    EXPECT_EQ(main->churchNameBox()->text(), "SEGUNDA");
    EXPECT_TRUE(main->churchNameBox()->isHidden());
}
}
