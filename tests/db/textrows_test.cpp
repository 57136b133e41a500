/*
 * Checks that textRows, which returns each result row as a list of texts, agrees with storedText
 * applied to the values query returns for the same SQL, and that it keeps the bound parameters and
 * the row order of the query.
 */
#include "db/Module1.h"
#include "support/TestDatabase.h"

namespace {
class TextRowsTest : public DatabaseTest {};

// The long lists read their rows as texts; each must be the text the row layer gives the same value.
TEST_F(TextRowsTest, EveryKindOfValueReadsAsTheRowLayerReadsIt)
{
    // One column per kind of literal: integers, reals up to 1e300, NULL, an empty text, texts with
    // comma decimals and non-ASCII letters, a date-shaped text, a blob and the largest 64-bit
    // integer.
    const char *values[] = {"12", "-7", "2.5", "1e300", "NULL", "''", "'1.234,56'", "'São João'", "'2024-02-29'",
                            "X'41'", "9223372036854775807"};
    QStringList columns;
    for (const char *v : values)
        columns << QString::fromUtf8(v);
    const QString sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "));
    ConnectDB();
    const Rows rows = GlobalConnection().query(sql);
    const QList<QStringList> texts = GlobalConnection().textRows(sql, {}, 2);
    FechaDB();
    ASSERT_EQ(texts.size(), 1);
    ASSERT_EQ(texts[0].size(), columns.size());
    // The extra argument 2 obliges textRows to leave each row's list with room for at least two
    // entries beyond its columns.
    EXPECT_GE(texts[0].capacity(), columns.size() + 2);
    for (qsizetype i = 0; i < columns.size(); ++i)
        EXPECT_EQ(texts[0][i], storedText(rows[0].values()[i])) << values[i];
    // Index 3 is the 1e300 literal, index 4 is NULL, which must read as a null QString, and index
    // 7 is the accented text, which must survive UTF-8 intact.
    EXPECT_EQ(texts[0][3], storedText(QVariant(1e300)));
    EXPECT_EQ(texts[0][4], QString());
    EXPECT_EQ(texts[0][7], QStringLiteral("São João"));
}

TEST_F(TextRowsTest, RowsComeInTheQuerysOrderWithItsParametersBound)
{
    // The expected order, CAIO then ANA, relies on Codigo growing with each insert; BIA is left
    // out through the bound parameter, not through text in the SQL.
    for (const char *who : {"ANA", "BIA", "CAIO"})
        exec("INSERT INTO TBAcessos (Dia, Quem) VALUES ('2026-12-15', ?)", {QString::fromLatin1(who)});
    ConnectDB();
    const QList<QStringList> texts = GlobalConnection().textRows(
        QStringLiteral("SELECT Quem, Dia FROM TBAcessos WHERE Quem <> ? ORDER BY Codigo DESC"), {QStringLiteral("BIA")});
    FechaDB();
    EXPECT_EQ(texts, (QList<QStringList>{{"CAIO", "2026-12-15"}, {"ANA", "2026-12-15"}}));
}
} // namespace
