/*
 * Checks how an error raised inside a form action becomes the fixed-layout report shown in a
 * critical message box. errorReportText builds the text. trapErrors runs an action and lets it set
 * a step number through its int reference; when the action throws, it shows the report and closes
 * the global connection. The scripted fixture from DatabaseTest records the boxes, and
 * FaultInjection makes chosen statements or table writes fail, so the rollback of an open
 * Transaction can be observed.
 */
#include "common/AppError.h"
#include "common/ErrorReport.h"
#include "db/FaultInjection.h"
#include "db/Module1.h"
#include "support/TestDatabase.h"

#include "BuildSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
class ErrorReportTest : public DatabaseTest {};

TEST_F(ErrorReportTest, TextHasThirteenLinesInTheFixedLayout)
{
    // The Projeto line holds the running executable's base name, so the expected text derives it
    // the same way.
    const QString project = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
    // Every line ends in CRLF, and Data and Hora carry the same date-and-time text; the user and
    // description fields are empty here.
    const QString expected = QStringLiteral("!!! ATENÇÃO !!! Tire um print desta tela e envie para\r\n")
        + QString::fromUtf8(BuildSettings::VendorContactLine) + "\r\n"
        + "\r\n"
        + QStringLiteral("Usuário:\t\r\n")
        + "Data:\t15/12/2026 09:30:00\r\n"
        + "Hora:\t15/12/2026 09:30:00\r\n"
        + "Projeto:\t" + project + "\r\n"
        + "\r\n"
        + QStringLiteral("Módulo:\t\tFormulário USRPrincipal\r\n")
        + "Procedimento:\tForm_Load\r\n"
        + "Linha:\t\t40\r\n"
        + QStringLiteral("Número:\t\t-2147467259\r\n")
        + QStringLiteral("Descrição:\t\r\n");
    // The arguments are module label, procedure, number, description and step line, in that order;
    // the number is printed as given, minus sign included.
    EXPECT_EQ(errorReportText("Formulário USRPrincipal", "Form_Load", -2147467259, "", 40), expected);
}

TEST_F(ErrorReportTest, TrapReportsTheStepReachedAndClosesTheDatabase)
{
    ConnectDB();
    // The line reference is the step counter: the report must show the last value assigned before
    // the throw, 20, not the 10 set before the query.
    const bool finished = trapErrors(formLabel("USRLivro_Caixa"), "Lanca_Click", [](int &line) {
        line = 10;
        GlobalConnection().query("SELECT 1");
        line = 20;
        throw AppError(13, "Tipos incompatíveis");
    });
    // trapErrors returns false when the action threw.
    EXPECT_FALSE(finished);
    EXPECT_FALSE(GlobalConnection().isOpen());
    ASSERT_EQ(scripted.boxes.size(), 1);
    const auto &box = scripted.boxes[0];
    EXPECT_EQ(box.title(), "DUNVARRICK SISTEMAS!");
    EXPECT_EQ(box.request.icon, MsgIcon::Critical);
    EXPECT_TRUE(box.request.text.contains(QStringLiteral("Módulo:\t\tFormulário USRLivro_Caixa\r\n")));
    EXPECT_TRUE(box.request.text.contains("Procedimento:\tLanca_Click\r\n"));
    EXPECT_TRUE(box.request.text.contains("Linha:\t\t20\r\n"));
    EXPECT_TRUE(box.request.text.contains(QStringLiteral("Número:\t\t13\r\n")));
    EXPECT_TRUE(box.request.text.endsWith(QStringLiteral("Descrição:\tTipos incompatíveis\r\n")));
}

TEST_F(ErrorReportTest, AFailureHalfWayThroughAnActionLeavesNothingHalfWritten)
{
    // The third insert fails: the two before it must not stay.
    trapErrors(formLabel("X"), "Cadastra_Click", [](int &line) {
        line = 10;
        ConnectDB();
        Transaction transaction;
        line = 20;
        GlobalConnection().execute("INSERT INTO TBAcessos (Quem) VALUES ('A')");
        GlobalConnection().execute("INSERT INTO TBAcessos (Quem) VALUES ('B')");
        // Armed just before the third insert, so that insert throws while line is 30; the
        // uncommitted Transaction is destroyed during unwinding, and both earlier inserts must be
        // undone.
        FaultInjection::failStatement(1);
        line = 30;
        GlobalConnection().execute("INSERT INTO TBAcessos (Quem) VALUES ('C')");
        transaction.commit();
    });
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Linha:\t\t30\r\n"));
    // A count of zero shows the two earlier inserts were rolled back along with the failed one.
    EXPECT_EQ(scalar("SELECT count(*) FROM TBAcessos").toInt(), 0);
}

TEST_F(ErrorReportTest, WritesToATableCanBeMadeToFail)
{
    // Only writes to TBAcessos fail: an update of another table and a read of TBAcessos still
    // succeed, and reset() clears the fault again.
    FaultInjection::failWritesTo("TBAcessos");
    ConnectDB();
    EXPECT_THROW(GlobalConnection().execute("INSERT INTO TBAcessos (Quem) VALUES ('A')"), AppError);
    EXPECT_NO_THROW(GlobalConnection().execute("UPDATE TBBloqueio SET Usuario = 'A'"));
    EXPECT_NO_THROW(GlobalConnection().query("SELECT * FROM TBAcessos"));
    FaultInjection::reset();
    EXPECT_NO_THROW(GlobalConnection().execute("INSERT INTO TBAcessos (Quem) VALUES ('A')"));
}
}
