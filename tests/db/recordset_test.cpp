/*
 * Tests the Recordset returned by GlobalRecordset() over the global connection. openTable and
 * openQuery position it on the first row, and field reads every value as text, matching names
 * regardless of case. Changes made with setField are stored by update() or by moveNext(). Reading
 * mode, a missing field and a closed recordset throw DbError for the uses they refuse.
 */
#include "db/DbError.h"
#include "db/Module1.h"
#include "support/TestDatabase.h"

namespace {
class RecordsetTest : public DatabaseTest {
protected:
    // One shared recordset; FechaDB closes it too, as the last-but-one test shows.
    Recordset &rs = GlobalRecordset();
    void addAccess(const QString &who, const QString &form)
    {
        // The form and the user are bound in that order, matching the two placeholders.
        exec("INSERT INTO TBAcessos (Dia, Hora, \"movimentação\", Formulario, Quem) VALUES ('2026-12-15', '09:00:00', 'x', ?, ?)",
             {form, who});
    }
};

TEST_F(RecordsetTest, AppendedRowIsStoredOnSaveWithDatesAsIsoText)
{
    ConnectDB();
    rs.openTable(GlobalConnection(), "TBAcessos", OpenMode::Writing);
    // An empty table opens already at eof.
    EXPECT_TRUE(rs.eof());
    rs.addNew();
    rs.setField("Dia", QDate(2026, 12, 15));
    rs.setField("Hora", QTime(9, 5, 7));
    rs.setField(QStringLiteral("movimentação"), QStringLiteral("Entrada no Sistema Bressomirel"));
    rs.setField("formulario", QStringLiteral("Início")); // names ignore case
    rs.setField("Quem", "ANA");
    rs.update();
    FechaDB();
    const Rows stored = rows("SELECT * FROM TBAcessos");
    ASSERT_EQ(stored.size(), 1);
    // Dates and times are stored as ISO text: 2026-12-15 and 09:05:07.
    EXPECT_EQ(stored[0]["Dia"], "2026-12-15");
    EXPECT_EQ(stored[0]["Hora"], "09:05:07");
    EXPECT_EQ(stored[0]["Formulario"], QStringLiteral("Início"));
    EXPECT_EQ(stored[0]["Quem"], "ANA");
}

TEST_F(RecordsetTest, AssignedFieldsAreStoredWhenMovingToTheNextRow)
{
    addAccess("ANA", "A");
    addAccess("BIA", "B");
    ConnectDB();
    rs.openTable(GlobalConnection(), "TBAcessos", OpenMode::Writing);
    // No update() call: each moveNext stores the change made to the row it leaves.
    while (!rs.eof()) {
        rs.setField("Quem", rs.field("Quem") + "!");
        rs.moveNext();
    }
    FechaDB();
    const Rows stored = rows("SELECT Quem FROM TBAcessos ORDER BY Codigo");
    EXPECT_EQ(stored[0]["Quem"], "ANA!");
    EXPECT_EQ(stored[1]["Quem"], "BIA!");
}

TEST_F(RecordsetTest, NullReadsAsEmptyTextAndEveryValueAsText)
{
    exec("INSERT INTO TBAcessos (Quem) VALUES (NULL)");
    ConnectDB();
    rs.openQuery(GlobalConnection(), "SELECT Quem, Codigo FROM TBAcessos");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.field("Quem"), "");
    // The integer key reads as "1", and "codigo" finds Codigo.
    EXPECT_EQ(rs.field("codigo"), "1");
    EXPECT_THROW(rs.field("NaoExiste"), DbError);
}

TEST_F(RecordsetTest, WhereConditionTakesBoundParametersSoQuotesAreJustText)
{
    addAccess("D'ÁVILA", "A");
    addAccess("X' OR '1'='1", "B");
    ConnectDB();
    // 'd'ávila' matches 'D'ÁVILA' through the case-folding comparison, and the bound value keeps
    // the second row's quoted text from acting as SQL.
    rs.openTable(GlobalConnection(), "TBAcessos", OpenMode::Reading, "Quem = ?", {QStringLiteral("d'ávila")});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.field("Formulario"), "A");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
}

TEST_F(RecordsetTest, DeleteRemovesTheCurrentRowOnly)
{
    addAccess("ANA", "A");
    addAccess("BIA", "B");
    addAccess("CAIO", "C");
    ConnectDB();
    rs.openTable(GlobalConnection(), "TBAcessos", OpenMode::Writing);
    rs.moveNext();
    // After deleteCurrent there is no current row until moveNext reaches CAIO.
    rs.deleteCurrent();
    EXPECT_THROW(rs.field("Quem"), DbError);
    rs.moveNext();
    EXPECT_EQ(rs.field("Quem"), "CAIO");
    FechaDB();
    EXPECT_EQ(scalar("SELECT group_concat(Quem) FROM TBAcessos").toString(), "ANA,CAIO");
}

TEST_F(RecordsetTest, ReadingModeRefusesChangesAndAClosedRecordsetRefusesEverything)
{
    addAccess("ANA", "A");
    ConnectDB();
    rs.openTable(GlobalConnection(), "TBAcessos", OpenMode::Reading);
    EXPECT_THROW(rs.setField("Quem", "X"), DbError);
    EXPECT_THROW(rs.deleteCurrent(), DbError);
    EXPECT_THROW(rs.addNew(), DbError);
    FechaDB();
    // Even eof() throws once the recordset is closed.
    EXPECT_THROW(rs.eof(), DbError);
    EXPECT_EQ(scalar("SELECT Quem FROM TBAcessos").toString(), "ANA");
}

TEST_F(RecordsetTest, ChangingARowThatIsGoneIsAFailureNotASuccess)
{
    addAccess("ANA", "A");
    ConnectDB();
    rs.openTable(GlobalConnection(), "TBAcessos", OpenMode::Writing);
    // The row is deleted behind the recordset; update must then throw rather than succeed.
    exec("DELETE FROM TBAcessos");
    rs.setField("Quem", "X");
    EXPECT_THROW(rs.update(), DbError);
}
}
