/*
 * Tests the name collation and the SQL functions for amounts. sameName and compareNames fold case
 * but keep accents and blanks, and nameSortKey gives byte keys that order exactly as compareNames
 * does. Queries on names use the same order and equality. CENTAVOS reads amount text as integer
 * centavos and VALORTEXTO writes them back, and each text Money::parse rejects must make a query
 * throw DbError.
 */
#include "common/Money.h"
#include "db/Collation.h"
#include "db/DbError.h"
#include "db/Module1.h"
#include "support/TestDatabase.h"

#include <optional>

namespace {
TEST(Collation, FoldsCaseKeepsAccentsAndSortsInPortugueseOrder)
{
    EXPECT_TRUE(sameName(QStringLiteral("ção"), QStringLiteral("ÇÃO")));
    EXPECT_TRUE(sameName("Dizimos", "DIZIMOS"));
    EXPECT_FALSE(sameName(QStringLiteral("MISSÕES"), "MISSOES"));
    EXPECT_FALSE(sameName("SEDE ", "SEDE"));
    EXPECT_LT(compareNames(" ANÔNIMOS", "ANA"), 0) << "a leading blank sorts first";
    // An unaccented word sorts before the same word accented, yet letters weigh first: ÁGUA still
    // sorts before AGULHA and Z.
    EXPECT_LT(compareNames("AGUA", QStringLiteral("ÁGUA")), 0);
    EXPECT_LT(compareNames(QStringLiteral("ÁGUA"), "AGULHA"), 0);
    EXPECT_LT(compareNames(QStringLiteral("ÁGUA"), "Z"), 0);
    // Digits compare as text, so 10 sorts before 9.
    EXPECT_LT(compareNames("10", "9"), 0);
}

TEST(Collation, SortKeysOrderAsTheCollationOrdersTheirTexts)
{
    // Plain and accented letters, case, blanks, a shorter text, full case folding (ß, ﬁ),
    // letters beyond 16 bits, a NUL and the highest ASCII character.
    const QStringList texts = {QString(), " A", "a", "A", "ab", "aB", QStringLiteral("á"), QStringLiteral("Á"),
                               QStringLiteral("áb"), "ss", "SS", QStringLiteral("ß"), QStringLiteral("Straße"),
                               "STRASSE", QStringLiteral("ﬁm"), "FIM", "casa", QStringLiteral("caça"),
                               QStringLiteral("CAÇA"), "AGUA", QStringLiteral("ÁGUA"), "AGULHA", "10", "9",
                               QStringLiteral("😀"), QStringLiteral("a😀"), QString(QChar(0)) + "a", "\x7F",
                               QStringLiteral("ÿ"), "z", "01/02/2024", "2024/02/01 10:00:00"};
    // Reduces any comparison result to -1, 0 or 1 so key order and compareNames can be matched.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const QString &a : texts)
        for (const QString &b : texts) {
            const QByteArray ka = nameSortKey(a), kb = nameSortKey(b);
            // Every ordered pair, each text with itself included, must get the same sign from the
            // key bytes and from compareNames.
            EXPECT_EQ(sign((ka > kb) - (ka < kb)), sign(compareNames(a, b))) << qPrintable(a) << " / " << qPrintable(b);
        }
}

class SqlFunctionsTest : public DatabaseTest {};

TEST_F(SqlFunctionsTest, QueriesCompareAndOrderNamesWithTheCollation)
{
    for (const char *name : {"ZECA", "água", "AGUA", "ÁGUA"})
        exec("INSERT INTO TBAcessos (Quem) VALUES (?)", {QString::fromUtf8(name)});
    ConnectDB();
    QStringList order;
    for (const Row &r : GlobalConnection().query("SELECT Quem FROM TBAcessos ORDER BY Quem, Codigo"))
        order << r["Quem"];
    // Inserted as ZECA 1, água 2, AGUA 3, ÁGUA 4: AGUA sorts before the accented forms, and água
    // and ÁGUA are the same name, so Codigo puts água first.
    EXPECT_EQ(order, (QStringList{"AGUA", QStringLiteral("água"), QStringLiteral("ÁGUA"), "ZECA"}));
    // Equality folds case but keeps accents: água and ÁGUA match, AGUA does not, so the count is
    // 2.
    EXPECT_EQ(GlobalConnection().scalar("SELECT count(*) FROM TBAcessos WHERE Quem = ?", {QStringLiteral("ÁGUA")}).toInt(), 2);
}

TEST_F(SqlFunctionsTest, AmountsAreSummedInCentavosAndABadAmountIsAnError)
{
    ConnectDB();
    Connection &c = GlobalConnection();
    // 123456 + 10 - 100 = 123366 centavos.
    EXPECT_EQ(c.scalar("SELECT SUM(CENTAVOS(v)) FROM (SELECT '1.234,56' AS v UNION ALL SELECT '0,10' UNION ALL SELECT '-1,00')").toLongLong(),
              123366);
    // 10 + 20 = 30 centavos, written back as 0,30.
    EXPECT_EQ(c.scalar("SELECT VALORTEXTO(SUM(CENTAVOS(v))) FROM (SELECT '0,10' AS v UNION ALL SELECT '0,20')").toString(), "0,30");
    // One bad row fails the whole query, and empty text is an error as well.
    EXPECT_THROW(c.scalar("SELECT SUM(CENTAVOS(v)) FROM (SELECT '1,00' AS v UNION ALL SELECT 'ABC')"), DbError);
    EXPECT_THROW(c.scalar("SELECT CENTAVOS('')"), DbError);
}
TEST_F(SqlFunctionsTest, CentavosReadsEveryStoredFormAsTheMoneyTypeDoes)
{
    // Forms older versions stored, blanks and a no-break space around, a text longer than any
    // amount the program writes, and texts that are not amounts.
    const QStringList texts = {"0,00", "1.234,56", "-1,00", "1234,5", "12", " 12,30 ", "12,345", "-0,005",
                               QStringLiteral("\u00A012,00\u00A0"), QString(28, u' ') + "7,25" + QString(8, u' '),
                               "999.999.999.999,99", "1,2,3", "ABC", QStringLiteral("12,3\u00B9"), "-", ",",
                               "\t1.234,56\r\n", "1.23,00", "1.2345,00", ".123,00", "12,", "+1,00", "--1,00",
                               "1 234,00", "0012,50"};
    ConnectDB();
    for (const QString &text : texts) {
        // Money::parse is the reference: every text it accepts must give the same centavos through
        // CENTAVOS, and every text it rejects must make the query throw.
        const std::optional<Money> money = Money::parse(text);
        if (money)
            EXPECT_EQ(GlobalConnection().scalar("SELECT CENTAVOS(?)", {text}).toLongLong(), money->centavos())
                << qPrintable(text);
        else
            EXPECT_THROW(GlobalConnection().scalar("SELECT CENTAVOS(?)", {text}), DbError) << qPrintable(text);
    }
}
}
