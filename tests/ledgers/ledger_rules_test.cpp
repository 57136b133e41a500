/*
 * Tests the payroll ledger rules apart from any window: checkLedgerEntry and ledgerAmount on typed
 * text, ledgerTotals over rows, and the database writes recordLedgerRow, replaceLedgerRow and
 * deleteLedgerRow, along with registeredNames and activePastorNames. Advances pairs the ledger
 * table with its name register. Texts supplies three distinct refusal messages, so each case shows
 * which check refused.
 */
#include "LedgerFixture.h"

#include "common/AppError.h"
#include "payroll/PayrollLedgerRules.h"

using namespace payroll;

namespace {

const LedgerMessages Texts{QStringLiteral("sem nome"), QStringLiteral("sem valor"), QStringLiteral("sem tipo")};
const LedgerTables Advances{QStringLiteral("TBAdiantamentos"), QStringLiteral("TBCreditados")};

TEST(LedgerChecks, RefuseInTheOrderTheUserIsToldOfThem)
{
    struct Case {
        const char *nome, *valor, *tipo;
        std::optional<QString> refusal;
    };
    // The first failing check wins, so an empty name hides the other gaps. Amounts use comma
    // decimals of at most two digits and dots only between groups of three, and they cannot be
    // negative: "1,234", "1.2.3" and "-5,00" are refused, while "1.234,5" is accepted.
    const Case cases[] = {
        {"", "", "", Texts.noName},           {"A", "", "", Texts.noAmount},      {"A", "12A", "C", Texts.noAmount},
        {"A", "1.2.3", "C", Texts.noAmount},  {"A", "-5,00", "D", Texts.noAmount}, {"A", "1,234", "C", Texts.noAmount},
        {"A", ",", "C", Texts.noAmount},      {"A", "5,00", "", Texts.noKind},    {"A", "5,00", "X", Texts.noKind},
        {"A", "0,00", "C", std::nullopt},     {"A", "1.234,5", "D", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(checkLedgerEntry({c.nome, c.valor, c.tipo}, Texts), c.refusal) << c.nome << " " << c.valor << " " << c.tipo;
    EXPECT_EQ(ledgerAmount("12"), "12,00");
    // ledgerAmount pads to two decimals and groups thousands, so 1234,5 becomes 1.234,50.
    EXPECT_EQ(ledgerAmount("1234,5"), "1.234,50");
}

TEST(LedgerTotals, CountCreditsAndDebitsOnlyAndRefuseAnUnreadableAmount)
{
    const QDate day(2024, 1, 10);
    // Rows 4 and 5 have kinds other than C and D, so their amounts, even the unreadable lixo, are
    // not counted.
    QList<LedgerRow> rows{{1, day, "A", "", "100,00", "C"}, {2, day, "A", "", "50,00", "C"},
                          {3, day, "B", "", "30,00", "D"},  {4, day, "B", "", "999,00", ""},
                          {5, day, "B", "", "lixo", "X"}};
    const LedgerTotals totals = ledgerTotals(rows);
    EXPECT_EQ(totals.creditos.toText(), "150,00");
    EXPECT_EQ(totals.debitos.toText(), "30,00");
    // Saldo is creditos minus debitos: 150,00 - 30,00 = 120,00.
    EXPECT_EQ(totals.saldo().toText(), "120,00");
    EXPECT_EQ(ledgerTotals({{1, day, "A", "", "100,00", "C"}, {2, day, "A", "", "250,00", "D"}}).saldo().toText(),
              "-150,00");
    EXPECT_EQ(ledgerTotals({}).saldo().toText(), "0,00");

    // An empty amount on a D row is read and refused, and the error names the row's date in
    // dd/MM/yyyy and its name.
    rows.append({6, day, "B", "", "", "D"});
    try {
        ledgerTotals(rows);
        FAIL() << "an empty amount on a debit was counted";
    } catch (const AppError &e) {
        EXPECT_EQ(e.description(), "O lançamento de 10/01/2024 de B tem o valor \"\", que não é um valor.");
    }
}

class LedgerWritesTest : public LedgerTest {};

TEST_F(LedgerWritesTest, ANameJoinsTheRegisterOnceAndOnlyWithItsEntry)
{
    const LedgerRow row{0, QDate(2024, 5, 2), "JOÃO D'ÁVILA", "EMPRÉSTIMO", "10,00", "D"};
    // Recording the same row twice adds two entries but only one register name; the double space
    // makes a distinct name, so names are compared as exact text.
    recordLedgerRow(Advances, row);
    recordLedgerRow(Advances, row);
    recordLedgerRow(Advances, {0, QDate(2024, 5, 2), "JOÃO  D'ÁVILA", "", "1,00", "C"});
    EXPECT_EQ(registeredNames("TBCreditados"), (QStringList{"JOÃO D'ÁVILA", "JOÃO  D'ÁVILA"}));
    // ledgerRows filters by exact name: the two rows match, and the one with the double space does
    // not.
    EXPECT_EQ(ledgerRows(Advances, QStringLiteral("JOÃO D'ÁVILA")).size(), 2);

    // A failed entry leaves no name behind.
    FaultInjection::failWritesTo("TBAdiantamentos");
    // Three failing writes follow (an injected fault, a 61-character name, a 61-character
    // history), and none of them leaves a register name or a row behind.
    EXPECT_THROW(recordLedgerRow(Advances, {0, QDate(2024, 5, 3), "MARIA", "", "1,00", "C"}), AppError);
    FaultInjection::reset();
    const QString tooLong(61, u'X');
    EXPECT_THROW(recordLedgerRow(Advances, {0, QDate(2024, 5, 3), tooLong, "", "1,00", "C"}), AppError);
    EXPECT_THROW(recordLedgerRow(Advances, {0, QDate(2024, 5, 3), "MARIA", tooLong, "1,00", "C"}), AppError);
    EXPECT_EQ(registeredNames("TBCreditados").size(), 2);
    EXPECT_EQ(stored("TBAdiantamentos").size(), 3);
}

TEST_F(LedgerWritesTest, AReplacementTakesANewKeyOrLeavesTheRowAsItWas)
{
    const qint64 old = addRow("TBAdiantamentos", "2024-05-02", "MARIA", "10,00", "C", "VELHO");
    const QStringList before = stored("TBAdiantamentos");

    // The new row cannot be written: the old one stays.
    EXPECT_THROW(replaceLedgerRow(Advances, old, {0, QDate(2024, 6, 1), "MARIA", QString(61, u'X'), "2,00", "D"}),
                 AppError);
    // The failed replacement left the old row with its key and every field unchanged.
    EXPECT_EQ(stored("TBAdiantamentos"), before);

    // On success the new key comes back, different from the old one, and the row takes every field
    // of the replacement.
    const std::optional<qint64> replacement =
        replaceLedgerRow(Advances, old, {0, QDate(2024, 6, 1), "JOSÉ", "NOVO", "2,00", "D"});
    ASSERT_TRUE(replacement);
    EXPECT_NE(*replacement, old);
    EXPECT_EQ(stored("TBAdiantamentos"), QStringList{QString::number(*replacement) + "|2024-06-01|JOSÉ|NOVO|2,00|D"});
    EXPECT_TRUE(registeredNames("TBCreditados").isEmpty()) << "a change registers no name";

    // The row is gone: nothing is written.
    EXPECT_FALSE(replaceLedgerRow(Advances, old, {0, QDate(2024, 6, 1), "ANA", "", "3,00", "C"}));
    EXPECT_FALSE(deleteLedgerRow(Advances, old));
    EXPECT_EQ(stored("TBAdiantamentos").size(), 1);
}

TEST_F(LedgerWritesTest, TheFundOffersTheActivePastorsInStoredOrder)
{
    addPastor("PASTOR B");
    addPastor("PASTOR INATIVO", "NÃO");
    addPastor("PASTOR A");
    addPastor("PASTOR MINÚSCULO", "sim");
    // Only an Ativo of exactly SIM counts: lower-case sim is left out, and insertion order is kept
    // rather than alphabetical order.
    EXPECT_EQ(activePastorNames(), (QStringList{"PASTOR B", "PASTOR A"}));
}

} // namespace
