/*
 * Tests how the cash book's day and month lists are built from a test database filled through
 * addEntry and addTithe. Each test stores entries and tithes, calls one of the four list functions
 * and compares chosen columns of its rows, joined with "|" by the columns helper. Entry rows come
 * back one per stored entry, with dates and amounts formatted for display. Tithe rows are sums:
 * several tithes become one row, grouped by day, account and origin.
 */
#include "CashBookFixture.h"

#include "cashbook/CashBookIndexes.h"
#include "cashbook/CashBookLists.h"
#include "common/AppError.h"
#include "db/Connection.h"

namespace {
using Column = QList<int>;

// The columns helper reads row[c] by CaixaColumn index, so the wanted list must only name indexes
// below CaixaColumn::Count.
class ListsTest : public CashBookTest {
protected:
    // The texts of some columns of every row, joined with "|".
    static QStringList columns(const CaixaRows &rows, const Column &wanted)
    {
        QStringList out;
        for (const QStringList &row : rows) {
            QStringList texts;
            for (int c : wanted)
                texts << row[c];
            out << texts.join(u'|');
        }
        return out;
    }
};

// The day's three entries come back and the 16th's does not. DINHEIRO tithes 100,00 + 25,50 become
// one 125,50 row; BANCO stays apart at 40,00; the 14th's 7,00 is left out. In the tithe rows the
// Codigo column holds the date and Dizimos holds "SIM".
TEST_F(ListsTest, DayListHoldsTheDaysEntriesAndItsTithesByAccountAndOrigin)
{
    addEntry("2024-03-15", "C", "DINHEIRO", "150", "OFERTAS ESPECIAIS", "CAMPANHA");
    addEntry("2024-03-15", "D", "DINHEIRO", "1234,5", "ENERGIA", "CONTA DE LUZ");
    addEntry("2024-03-15", "D", "BANCO", "80,00", "TELEFONE", "CONTA DE TELEFONE");
    addEntry("2024-03-16", "D", "BANCO", "99,00", "TELEFONE");
    addTithe("2024-03-15", "DINHEIRO", "100,00");
    addTithe("2024-03-15", "DINHEIRO", "25,50");
    addTithe("2024-03-15", "BANCO", "40,00");
    addTithe("2024-03-14", "BANCO", "7,00");

    const CaixaRows entries = dayEntryRows(db(), QDate(2024, 3, 15));
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(columns(entries, {CaixaColumn::Ano, CaixaColumn::Mes, CaixaColumn::Data, CaixaColumn::Conta,
                                CaixaColumn::Historico, CaixaColumn::Valor, CaixaColumn::Tipo, CaixaColumn::Origem,
                                CaixaColumn::DataOrdem, CaixaColumn::Dizimos}),
              (QStringList{"2024|MARÇO|15/03/2024|OFERTAS ESPECIAIS|CAMPANHA|150,00|C|DINHEIRO|2024/03/15|",
                           "2024|MARÇO|15/03/2024|ENERGIA|CONTA DE LUZ|1.234,50|D|DINHEIRO|2024/03/15|",
                           "2024|MARÇO|15/03/2024|TELEFONE|CONTA DE TELEFONE|80,00|D|BANCO|2024/03/15|"}));
    // The first row carries the smallest Codigo stored in TBCaixa.
    EXPECT_EQ(entries[0][CaixaColumn::Codigo], scalar("SELECT min(Codigo) FROM TBCaixa").toString());
    // Every row has exactly CaixaColumn::Count cells, even where a cell is empty.
    EXPECT_EQ(entries[0].size(), CaixaColumn::Count);

    const CaixaRows tithes = dayTitheRows(db(), QDate(2024, 3, 15));
    EXPECT_EQ(columns(tithes, {CaixaColumn::Codigo, CaixaColumn::Data, CaixaColumn::Conta, CaixaColumn::Historico,
                               CaixaColumn::Valor, CaixaColumn::Tipo, CaixaColumn::Subconta,
                               CaixaColumn::Classificacao, CaixaColumn::Origem, CaixaColumn::DataOrdem,
                               CaixaColumn::Dizimos}),
              (QStringList{"15/03/2024|15/03/2024|DIZIMOS SEDE|DIZIMOS SEDE|40,00|C|||BANCO|2024/03/15|SIM",
                           "15/03/2024|15/03/2024|DIZIMOS SEDE|DIZIMOS SEDE|125,50|C|||DINHEIRO|2024/03/15|SIM"}));
}

// A month is chosen by the stored month-name and year texts, not by the date. So 02/04/2024,
// stored as MARÇO, is in; the row whose month is stored as "3" is out, as is 2023. Tithes sum per
// day: 10,00 + 5,00 give 15,00 on the 5th, while the NDIZIMOS offering stays its own 1,00 row.
TEST_F(ListsTest, MonthListSelectsByMonthNameAndYearAndGroupsTithesPerDay)
{
    addEntry("2024-03-01", "C", "BANCO", "10,00", "ALUGUEL");
    addEntry("2024-03-31", "D", "DINHEIRO", "20,00", "LIMPEZA");
    addEntry("2023-03-10", "D", "DINHEIRO", "30,00", "LIMPEZA");                    // another year
    addEntry("2024-03-12", "DEP", "DINHEIRO", "40,00", "DEPÓSITOS", {}, "3");       // month still a number
    addEntry("2024-04-02", "D", "DINHEIRO", "50,00", "LIMPEZA", {}, "MARÇO");       // the box's texts decide
    addTithe("2024-03-05", "DINHEIRO", "10,00");
    addTithe("2024-03-05", "DINHEIRO", "5,00");
    addTithe("2024-03-05", "DINHEIRO", "1,00", "OFERTAS SEDE", {}, "RECEITAS ECLESIÁSTICAS", "NDIZIMOS");
    addTithe("2024-03-06", "DINHEIRO", "2,00");
    addTithe("2023-03-05", "DINHEIRO", "99,00");

    const CaixaRows entries = monthEntryRows(db(), "MARÇO", "2024");
    EXPECT_EQ(columns(entries, {CaixaColumn::Data, CaixaColumn::Conta, CaixaColumn::Valor}),
              (QStringList{"01/03/2024|ALUGUEL|10,00", "31/03/2024|LIMPEZA|20,00", "02/04/2024|LIMPEZA|50,00"}));

    const CaixaRows tithes = monthTitheRows(db(), "MARÇO", "2024");
    EXPECT_EQ(columns(tithes, {CaixaColumn::Data, CaixaColumn::Ano, CaixaColumn::Mes, CaixaColumn::Conta,
                               CaixaColumn::Valor, CaixaColumn::Tipo, CaixaColumn::Subconta,
                               CaixaColumn::Classificacao, CaixaColumn::Origem, CaixaColumn::Dizimos}),
              (QStringList{"05/03/2024|2024|MARÇO|DIZIMOS SEDE|15,00|C|RECEITAS ECLESIÁSTICAS|DIZIMOS|DINHEIRO|",
                           "05/03/2024|2024|MARÇO|OFERTAS SEDE|1,00|C|RECEITAS ECLESIÁSTICAS|NDIZIMOS|DINHEIRO|",
                           "06/03/2024|2024|MARÇO|DIZIMOS SEDE|2,00|C|RECEITAS ECLESIÁSTICAS|DIZIMOS|DINHEIRO|"}));
}

// "dinheiro"/"dizimos congregação" join the upper-case pair to give 15,00, but the unaccented
// spelling stays a separate 1,00 row. The loop repeats after ensureCashBookIndexes, so adding the
// indexes must not change the grouping or its order.
TEST_F(ListsTest, TithesWhoseTextsDifferOnlyInCaseAreOneGroup)
{
    addTithe("2024-03-05", "DINHEIRO", "10,00", "DIZIMOS CONGREGAÇÃO");
    addTithe("2024-03-05", "dinheiro", "5,00", "dizimos congregação");
    addTithe("2024-03-05", "DINHEIRO", "1,00", "DIZIMOS CONGREGACAO"); // the accent makes it another account
    for (const bool indexed : {false, true}) {
        if (indexed)
            ensureCashBookIndexes(db());
        EXPECT_EQ(columns(dayTitheRows(db(), QDate(2024, 3, 5)), {CaixaColumn::Conta, CaixaColumn::Valor}),
                  (QStringList{"DIZIMOS CONGREGACAO|1,00", "DIZIMOS CONGREGAÇÃO|15,00"}))
            << indexed;
        EXPECT_EQ(columns(monthTitheRows(db(), "MARÇO", "2024"), {CaixaColumn::Conta, CaixaColumn::Valor}),
                  (QStringList{"DIZIMOS CONGREGACAO|1,00", "DIZIMOS CONGREGAÇÃO|15,00"}))
            << indexed;
    }
}

// An unreadable entry amount is shown as stored. The same text in a tithe makes both tithe sums
// throw AppError, since there is nothing to add up.
TEST_F(ListsTest, AnEntryAmountThatIsNotAnAmountIsShownAsStoredWhileATitheSumRaises)
{
    addEntry("2024-03-15", "D", "DINHEIRO", "doze");
    EXPECT_EQ(dayEntryRows(db(), QDate(2024, 3, 15)).first()[CaixaColumn::Valor], "doze");
    addTithe("2024-03-15", "DINHEIRO", "doze");
    EXPECT_THROW(dayTitheRows(db(), QDate(2024, 3, 15)), AppError);
    EXPECT_THROW(monthTitheRows(db(), "MARÇO", "2024"), AppError);
}

// An empty book gives four empty lists and no error.
TEST_F(ListsTest, EmptyDayAndMonthGiveEmptyLists)
{
    EXPECT_TRUE(dayEntryRows(db(), QDate(2024, 3, 15)).isEmpty());
    EXPECT_TRUE(dayTitheRows(db(), QDate(2024, 3, 15)).isEmpty());
    EXPECT_TRUE(monthEntryRows(db(), "MARÇO", "2024").isEmpty());
    EXPECT_TRUE(monthTitheRows(db(), "MARÇO", "2024").isEmpty());
}
}
