#include "app/ModuleTable.h"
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
    void TearDown() override
    {
        main.reset();
        DatabaseTest::TearDown();
    }
    // A user holding exactly the given rights ("SIM"), the others "NÃO".
    qint64 addUser(const QString &name, const QStringList &granted, const QString &flag = "SIM")
    {
        QStringList columns{"Usuario"};
        QVariantList values{name};
        for (const QString &right : rightColumns()) {
            columns << right;
            values << (granted.contains(right) ? flag : QStringLiteral("NÃO"));
        }
        exec(QString("INSERT INTO TBSenha (%1) VALUES (%2)")
                 .arg(columns.join(','), QStringList(columns.size(), "?").join(',')),
             values);
        return scalar("SELECT last_insert_rowid()").toLongLong();
    }
    void registerChurch() { exec("INSERT INTO TBIgreja (igreja) VALUES ('IGREJA CENTRAL')"); }
    void openAs(qint64 codigo, const QString &name)
    {
        main = std::make_unique<USRPrincipal>(codigo, name);
    }
    void click(const QString &button) { main->findChild<QAbstractButton *>(button)->click(); }
    Rows accessLog() { return rows("SELECT * FROM TBAcessos ORDER BY Codigo"); }

    std::unique_ptr<USRPrincipal> main;
};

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

TEST_F(MainWindowTest, EachButtonOpensOnlyWithItsOwnRightAndLogsItsTexts)
{
    registerChurch();
    for (const ModuleEntry &entry : moduleTable()) {
        exec("DELETE FROM TBAcessos");
        const QString user = "U_" + entry.right;
        openAs(addUser(user, {entry.right}), user);
        for (const ModuleEntry &other : moduleTable())
            click(other.button);
        const Rows log = accessLog();
        ASSERT_EQ(log.size(), 1) << entry.button.toStdString();
        EXPECT_EQ(log[0][QStringLiteral("movimentação")], entry.movimentacao);
        EXPECT_EQ(log[0]["Formulario"], entry.formulario);
        EXPECT_EQ(log[0]["Quem"], user);
        EXPECT_EQ(log[0]["Dia"], "2026-12-15");
        EXPECT_EQ(log[0]["Hora"], "09:30:00");
    }
    EXPECT_EQ(moduleEntry("caixa").movimentacao, "Entrada no Livro Caixa");
    EXPECT_EQ(moduleEntry("caixa").formulario, "Entrada no Livro Caixa");
    EXPECT_EQ(moduleEntry("dizimos").movimentacao, QStringLiteral("Lançamentos de Dízimos"));
    EXPECT_EQ(moduleEntry("dizimos").formulario, QStringLiteral("Lançamento de Dízimos"));
}

TEST_F(MainWindowTest, OnlyTheExactWordSimGrantsARight)
{
    registerChurch();
    int n = 0;
    for (const char *flag : {"sim", " SIM", "SIM ", "Sim", ""}) {
        openAs(addUser(QString("USER%1").arg(++n), {"caixa"}, QString::fromUtf8(flag)), "X");
        click("caixa");
    }
    EXPECT_TRUE(accessLog().isEmpty());
}

TEST_F(MainWindowTest, RightsComeFromTheSignedInRowNotFromTheCurrentUserRegister)
{
    registerChurch();
    addUser("CHEFE", rightColumns());
    exec("UPDATE TBBloqueio SET Usuario = 'CHEFE'");
    openAs(addUser("ANA", {}), "ANA");
    click("caixa");
    EXPECT_TRUE(accessLog().isEmpty());
}

TEST_F(MainWindowTest, AUserWithoutARowOpensNothing)
{
    registerChurch();
    openAs(9999, "NINGUEM");
    for (const ModuleEntry &e : moduleTable())
        click(e.button);
    EXPECT_TRUE(accessLog().isEmpty());
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

TEST_F(MainWindowTest, FirstRunWithTheChurchRightLogsTheChurchEntryAndOpensItsWindow)
{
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
    openAs(addUser("ANA", {"caixa"}), "ANA");
    EXPECT_TRUE(accessLog().isEmpty());
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
}

TEST_F(MainWindowTest, ChurchGateStopsEveryModuleUntilAChurchIsRegistered)
{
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
    FaultInjection::failWritesTo("TBAcessos");
    click("caixa");
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Procedimento:\tcaixa_Click"));
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Linha:\t\t80"));
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
}

TEST_F(MainWindowTest, SairAsksAndEndsOnlyOnYes)
{
    registerChurch();
    openAs(addUser("ANA", {}), "ANA");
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
    EXPECT_EQ(main->churchNameBox()->text(), "SEGUNDA");
    EXPECT_TRUE(main->churchNameBox()->isHidden());
}
}
