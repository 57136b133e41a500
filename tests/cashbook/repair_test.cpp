/*
 * Tests three database-side cash book routines. repairMonthNames rewrites a bare month number in
 * the mes column of TBCaixa and TBDizimos as the month's name, changing both tables or neither,
 * and returns how many rows it changed. entryAccounts lists the accounts offered for entries.
 * ensureCashBookIndexes creates whichever of five named indexes are absent and returns how many it
 * made.
 */
#include "CashBookFixture.h"

#include "cashbook/CashBookIndexes.h"
#include "cashbook/CashBookLookups.h"
#include "cashbook/MonthNameRepair.h"
#include "common/AppError.h"
#include "db/Connection.h"
#include "db/FaultInjection.h"

namespace {
class RepairTest : public CashBookTest {
protected:
    QStringList months(const char *table)
    {
        QStringList out;
        // Ordering by Codigo gives back the values in the order writeMonths inserted them.
        for (const Row &r : rows(QStringLiteral("SELECT mes FROM %1 ORDER BY Codigo").arg(table)))
            out << r["mes"];
        return out;
    }
    void writeMonths(const QStringList &stored)
    {
        // Each value is written once into TBCaixa and once into TBDizimos, so both tables must
        // come out alike.
        for (const QString &mes : stored) {
            addEntry("2024-03-01", "C", "DINHEIRO", "1,00", "X", {}, mes);
            addTithe("2024-03-01", "DINHEIRO", "1,00", "DIZIMOS SEDE", mes);
        }
    }
};

TEST_F(RepairTest, MonthNumbersBecomeNamesOnlyWhenWrittenExactly)
{
    const QStringList stored = {"1", "3", "9", "10", "12", "03", " 3", "3 ", "13", "0", "MARÇO", "março"};
    const QStringList repaired = {"JANEIRO", "MARÇO", "SETEMBRO", "OUTUBRO", "DEZEMBRO", "03", " 3", "3 ",
                                  "13", "0", "MARÇO", "março"};
    writeMonths(stored);
    // Only "1" to "12" written exactly are changed: five such values in two tables make 10. "03",
    // " 3", "3 ", "13", "0" and month names are left untouched.
    EXPECT_EQ(repairMonthNames(db()), 10);
    EXPECT_EQ(months("TBCaixa").join(u'|').toStdString(), repaired.join(u'|').toStdString());
    EXPECT_EQ(months("TBDizimos").join(u'|').toStdString(), repaired.join(u'|').toStdString());
    EXPECT_EQ(repairMonthNames(db()), 0) << "nothing left to repair";
}

TEST_F(RepairTest, BothTablesOrNeither)
{
    writeMonths({"4"});
    FaultInjection::failWritesTo("TBDizimos");
    EXPECT_THROW(repairMonthNames(db()), AppError);
    FaultInjection::reset();
    // When the write to TBDizimos fails, the change already made to TBCaixa is rolled back and no
    // transaction is left open.
    EXPECT_EQ(months("TBCaixa"), QStringList{"4"}) << "the first table's change is rolled back";
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(RepairTest, EntryAccountsLeaveOutTitheAndPastoralSupportAccounts)
{
    exec("DELETE FROM TBContas");
    addAccount("ÁGUA", "D", "NÃO", "NÃO", "CAUSAS LOCAIS");
    addAccount("DIZIMOS SEDE", "C", "SIM", "NÃO", "DIZIMOS");
    addAccount("CÔNGRUAS DO PASTOR", "D", "NÃO", "NÃO", "SUSTENTO PASTORAL");
    addAccount("AJUDA DE CUSTO", "D", "NÃO", "SIM", "CAUSAS LOCAIS");
    addAccount("COMBUSTÍVEL REV. JOÃO", "D", "NÃO", "REV. JOÃO", "CAUSAS LOCAIS"); // owned by a person: listed
    addAccount("SEM FLAG", "D", QVariant(), "NÃO", "CAUSAS LOCAIS");
    addAccount("SEM CATEGORIA", "D", "NÃO", "NÃO", QVariant());
    addAccount("BANCO", "D", "sim", "NÃO", "CAUSAS LOCAIS"); // only exactly "SIM" is yes
    addAccount("ALUGUEL", "C", "NÃO", "NÃO", "OUTRAS RECEITAS");
    // DIZIMOS SEDE, CÔNGRUAS DO PASTOR, AJUDA DE CUSTO and the two accounts with a Null field are
    // left out; the rest come back in the order shown.
    EXPECT_EQ(entryAccounts(db()).join(u'|').toStdString(), "ÁGUA|ALUGUEL|BANCO|COMBUSTÍVEL REV. JOÃO");
}

// A church's book grows under the indexes from its first day: the delivered database holds them as
// the window would make them, so no opening has to build them over years of rows.
TEST_F(RepairTest, TheDeliveredDatabaseHoldsTheCashBookIndexesTheWindowMakes)
{
    // Each index's SQL is simplified so that whitespace alone cannot make the recreated indexes
    // differ from the delivered ones.
    const auto indexes = [this] {
        QStringList out;
        for (const Row &r : rows("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND name IN "
                                 "('IxCaixaSaldo', 'IxDizimosSaldo', 'IxCaixaMes', 'IxDizimosMes', 'IxDizimosCongregacao') ORDER BY name"))
            out << r["name"] + ": " + r["sql"].simplified();
        return out;
    };
    const QStringList delivered = indexes();
    EXPECT_EQ(delivered.size(), 5);
    // The delivered database already has all five indexes, so none is made; after dropping them
    // all five are rebuilt with the same SQL.
    EXPECT_EQ(ensureCashBookIndexes(db()), 0);
    for (const char *name : {"IxCaixaSaldo", "IxDizimosSaldo", "IxCaixaMes", "IxDizimosMes", "IxDizimosCongregacao"})
        exec(QStringLiteral("DROP INDEX %1").arg(name));
    EXPECT_EQ(ensureCashBookIndexes(db()), 5) << "an older database gets them";
    EXPECT_EQ(indexes(), delivered);
}
}
