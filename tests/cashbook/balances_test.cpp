#include "CashBookFixture.h"

#include "cashbook/CashBookBalances.h"
#include "cashbook/CashBookIndexes.h"
#include "common/AppError.h"
#include "db/Connection.h"

#include <limits>

namespace {
struct Expected {
    const char *total, *cash, *bank;
};

class BalancesTest : public CashBookTest {
protected:
    CashBookBalances balances(const BalanceScope &scope) { return cashBookBalances(db(), scope); }
    void expectBalances(const BalanceScope &scope, const Expected &e, const char *what)
    {
        const CashBookBalances b = balances(scope);
        EXPECT_EQ(b.total.toText(), e.total) << what;
        EXPECT_EQ(b.cash.toText(), e.cash) << what;
        EXPECT_EQ(b.bank.toText(), e.bank) << what;
    }

    // One book that exercises every sum: each row says where it must count.
    void writeBook()
    {
        // The total is stored, not derived: 200,00 more than cash plus bank.
        setOpening("1.000,00", "300,00", "500,00", "2024-03-01");
        addEntry("2024-02-29", "C", "DINHEIRO", "1,00");      // before the opening date
        addEntry("2024-03-01", "C", "DINHEIRO", "1234,5");    // opening day; stored by an older version
        addEntry("2024-03-31", "D", "BANCO", "20,00");        // the selected day
        addEntry("2024-04-01", "C", "BANCO", "4,00");         // the day after
        addEntry("2024-03-10", "C", "BANCO", "0");
        addEntry("2024-03-10", "D", "DINHEIRO", "30,00");
        addEntry("2024-03-11", "C", "CHEQUE", "7,00");        // neither cash nor bank: the total only
        addEntry("2024-03-12", "D", "", "3,00");              // the same
        addEntry("2024-03-15", "DEP", "DINHEIRO", "100,00");  // cash to bank
        addEntry("2024-03-16", "SAQ", "BANCO", "40,00");      // bank to cash
        addEntry("2024-03-17", "DEP", "BANCO", "500,00");     // a transfer in the wrong pairing counts nowhere
        addEntry("2024-03-18", "SAQ", "DINHEIRO", "600,00");  // the same
        addEntry("2024-03-19", "c", "dinheiro", "2,00");      // compared as names are: counts as C in cash
        addEntry("2024-03-20", "D", "BANCO", "-10,00");       // an older negative is summed as it is
        addEntry("2024-03-21", "X", "DINHEIRO", "9.999,00");  // no kind of movement
        addTithe("2024-03-05", "DINHEIRO", "50,00");
        addTithe("2024-03-31", "BANCO", "50,00");             // the selected day
        addTithe("2024-02-28", "DINHEIRO", "11,00");          // before the opening date
        addTithe("2024-03-06", "CHEQUE", "13,00");            // a tithe of no known origin counts nowhere
        addTithe("2024-04-02", "BANCO", "17,00");             // after the selected day
    }
};

TEST_F(BalancesTest, CountEveryFormulaWithItsBoundaries)
{
    writeBook();
    const QDate opening(2024, 3, 1), selected(2024, 3, 31);
    // Once as the tables come, once with the indexes the cash book adds (another query plan).
    for (const bool indexed : {false, true}) {
        if (indexed)
            ensureCashBookIndexes(db());
        SCOPED_TRACE(indexed ? "indexed" : "plain");
        // Receipts 1.243,50 and payments 43,00 in the period; tithes 50,00 in cash and 50,00 in the
        // bank; deposit 100,00 and withdrawal 40,00.
        expectBalances(BalanceScope::between(opening, selected), {"2.300,50", "1.496,50", "600,00"},
                       "from the opening date to the selected date");
        // Every row, also those before the opening date and after the selected date.
        expectBalances(BalanceScope::everyRow(), {"2.333,50", "1.508,50", "621,00"}, "every row");
        expectBalances(BalanceScope::between(selected, selected), {"1.030,00", "300,00", "530,00"}, "one day");
        expectBalances(BalanceScope::between(opening, QDate(2024, 2, 29)), {"1.000,00", "300,00", "500,00"},
                       "a selected date before the opening date");
        expectBalances(BalanceScope::between(QDate(), selected), {"1.000,00", "300,00", "500,00"},
                       "no opening date");
    }
}

TEST_F(BalancesTest, TransfersMoveMoneyBetweenCashAndBankOnly)
{
    setOpening("1.000,00", "400,00", "600,00", "2024-01-01");
    const QDate day(2024, 1, 10);
    addEntry("2024-01-10", "DEP", "DINHEIRO", "100,00");
    expectBalances(BalanceScope::between(day, day), {"1.000,00", "300,00", "700,00"}, "after a deposit");
    addEntry("2024-01-10", "SAQ", "BANCO", "250,00");
    expectBalances(BalanceScope::between(day, day), {"1.000,00", "550,00", "450,00"}, "after a withdrawal");
    addTithe("2024-01-10", "BANCO", "50,00");
    expectBalances(BalanceScope::between(day, day), {"1.050,00", "550,00", "500,00"}, "after a bank tithe");
}

TEST_F(BalancesTest, DeliveredDatabaseShowsZeroAndAnEmptyBankPartCountsAsZero)
{
    expectBalances(BalanceScope::everyRow(), {"0,00", "0,00", "0,00"}, "delivered");
    setOpening("800,00", "800,00", QVariant(), "2024-01-01");
    expectBalances(BalanceScope::between(QDate(2024, 1, 1), QDate(2024, 12, 31)), {"800,00", "800,00", "0,00"},
                   "null bank part");
}

TEST_F(BalancesTest, AnAmountThatIsNotAnAmountRaisesInsteadOfCountingAsZero)
{
    struct Case {
        const char *table;
        QVariant valor;
        const char *day;
        bool dated;
        bool raises;
    };
    const Case cases[] = {
        {"TBCaixa", "abc", "2024-03-10", true, true},
        {"TBCaixa", "", "2024-03-10", true, true},
        {"TBCaixa", "1.23,00", "2024-03-10", true, true},
        {"TBCaixa", "12,3,4", "2024-03-10", false, true},
        {"TBDizimos", "R$ 5,00", "2024-03-10", true, true},
        {"TBDizimos", "5.00", "2024-03-10", false, true},
        // Outside the period no sum reads it; with every row it is read.
        {"TBCaixa", "abc", "2024-02-01", true, false},
        {"TBCaixa", "abc", "2024-02-01", false, true},
        {"TBDizimos", "abc", "2024-05-01", true, false},
        // A missing amount is no amount to add.
        {"TBCaixa", QVariant(), "2024-03-10", true, false},
    };
    setOpening("1.000,00", "500,00", "500,00", "2024-03-01");
    for (const Case &c : cases) {
        exec("DELETE FROM TBCaixa");
        exec("DELETE FROM TBDizimos");
        if (QString::fromLatin1(c.table) == "TBCaixa")
            exec("INSERT INTO TBCaixa (Data, tipo, origem, valor) VALUES (?, 'C', 'DINHEIRO', ?)", {c.day, c.valor});
        else
            exec("INSERT INTO TBDizimos (Data, origem, valor) VALUES (?, 'DINHEIRO', ?)", {c.day, c.valor});
        const BalanceScope scope = c.dated ? BalanceScope::between(QDate(2024, 3, 1), QDate(2024, 3, 31))
                                           : BalanceScope::everyRow();
        const std::string what = std::string(c.table) + " " + c.valor.toString().toStdString() + " " + c.day;
        if (c.raises) {
            EXPECT_THROW(balances(scope), AppError) << what;
        } else {
            EXPECT_EQ(balances(scope).total.toText(), "1.000,00") << what;
        }
    }
}

TEST_F(BalancesTest, AnOpeningAmountThatIsNotAnAmountRaises)
{
    setOpening("1.000,00", "mil", "0,00", "2024-03-01");
    EXPECT_THROW(balances(BalanceScope::everyRow()), AppError);
}

TEST_F(BalancesTest, GateLooksAtTheLastRowsTotalAsText)
{
    struct Case {
        QList<QVariant> totals;
        bool missing;
    };
    const Case cases[] = {
        {{"0,00"}, true},
        {{"0"}, false},
        {{"0,00 "}, false},
        {{"1.500,00"}, false},
        {{QVariant()}, false},
        {{"1.000,00", "0,00"}, true},
        {{"0,00", "5,00"}, false},
        {{}, false},
    };
    for (const Case &c : cases) {
        exec("DELETE FROM TBSaldoInicial");
        for (const QVariant &total : c.totals)
            exec("INSERT INTO TBSaldoInicial (SaldoInicial, SaldoDinheiro, SaldoBanco) VALUES (?, '0,00', '0,00')",
                 {total});
        EXPECT_EQ(OpeningBalanceGate(db()), c.missing) << QVariant(c.totals).toStringList().join('|').toStdString();
    }
}

TEST_F(BalancesTest, OpeningDateIsTheLastRowsDate)
{
    EXPECT_FALSE(openingBalanceDate(db()).has_value()) << "the delivered row has none";
    exec("INSERT INTO TBSaldoInicial (SaldoInicial, Data) VALUES ('5,00', '2023-07-01')");
    EXPECT_EQ(openingBalanceDate(db()), QDate(2023, 7, 1));
    exec("UPDATE TBSaldoInicial SET Data = 'ontem'");
    EXPECT_THROW(openingBalanceDate(db()), AppError);
}
}

namespace {
TEST(BalanceRuleTest, ABalanceBeyondTheIntegerCentavosIsRefusedNotWrapped)
{
    CashBookSums sums;
    sums.openingTotal = Money::fromCentavos(std::numeric_limits<qint64>::max() - 10);
    sums.entradasCaixa = Money::fromCentavos(20);
    EXPECT_THROW(balancesFrom(sums), AppError);
    sums.entradasCaixa = Money::fromCentavos(5);
    EXPECT_EQ(balancesFrom(sums).total.centavos(), std::numeric_limits<qint64>::max() - 5);
}
}
