/*
 * Tests the cash-book entry rules as plain functions against the database, without the window. The
 * cases cover parsing a typed amount, prepareNewEntry and prepareEdit, the postable account list,
 * how a picked row is classified, and change and delete on missing keys. prepareNewEntry and
 * prepareEdit return either an EntryRefusal carrying its notice or an EntryRow ready to be
 * written, and outcome flattens either result into one comparable text. EntryRulesTest replaces
 * the chart with eight accounts, each shaped to trigger one rule.
 */
#include "CashBookFixture.h"

#include "cashbook/CashBookEntries.h"
#include "cashbook/CashBookLists.h"
#include "cashbook/CashBookLookups.h"
#include "cashbook/TypedAmount.h"
#include "common/AppError.h"
#include "common/MoneyBox.h"

namespace {
using namespace cashbook;

class EntryRulesTest : public CashBookTest {
protected:
    void SetUp() override
    {
        CashBookTest::SetUp();
        exec("DELETE FROM TBContas");
        addAccount("ENERGIA", "D", "NÃO", "NÃO", "CAUSAS LOCAIS");
        // An empty category keeps the account off the postable list and makes it count as a typed
        // account on a new entry.
        addAccount("SEM CATEGORIA", "D", "NÃO", "NÃO", "");
        addAccount("DIZIMOS SEDE", "C", "SIM", "NÃO", "DIZIMOS");
        // A tithe-flagged account in the offerings class NDIZIMOS still sends the user to the
        // tithes window.
        addAccount("OFERTAS SEDE", "C", "SIM", "NÃO", "NDIZIMOS");
        // Not tithe-flagged but classed DIZIMOS: the class alone is enough for the tithes notice.
        addAccount("DIZIMOS AVULSOS", "C", "NÃO", "NÃO", "DIZIMOS");
        addAccount("CÔNGRUAS PASTORAIS JOÃO", "D", "NÃO", "NÃO", "SUSTENTO PASTORAL");
        // The Pastor flag SIM with an ordinary category is refused as a stipend account.
        addAccount("PASTORAL JOÃO", "D", "NÃO", "SIM", "CAUSAS LOCAIS");
        // A null tithe flag, as opposed to NÃO.
        addAccount("FLAG VAZIA", "D", QVariant(), "NÃO", "CAUSAS LOCAIS");
    }
    EntryForm form(const QString &conta, const QString &valor = "10,00", Origin origin = Origin::Cash)
    {
        // Every form is dated 15 March 2024 and carries a fixed history, so only the account,
        // amount and origin vary between cases.
        return {QDate(2024, 3, 15), conta, "HISTÓRICO", valor, origin};
    }
    // The notice of a refusal, or "row" with the row's type, amount and origin.
    QString outcome(const std::variant<EntryRefusal, EntryRow> &result)
    {
        if (const auto *refused = std::get_if<EntryRefusal>(&result))
            return refused->message;
        const EntryRow &row = std::get<EntryRow>(result);
        return "row " + row.tipo + " " + row.valor.toText() + " " + row.origem;
    }
    // Codigo 7 and not a tithe group. The class is what decides the stipend and tithe refusals in
    // prepareEdit and deleteRefusal.
    PickedEntry entryRow(const QString &classificacao = "CAUSAS LOCAIS") { return {7, false, classificacao}; }
};

TEST(TypedAmountTest, OnlyAnAmountAboveZeroAsWrittenIsTaken)
{
    struct Case {
        const char *typed;
        const char *refusedZero; // "-" when refused
        const char *acceptedZero;
    };
    // The second column is the result with zero refused and the third with zero accepted.
    // "1.234,5" takes thousand dots and one decimal and gives 1.234,50. "1,005" has a third
    // decimal and is refused rather than rounded. 9.999.999.999.999,99 is the largest amount
    // taken, and 10.000.000.000.000,00 is already refused.
    const Case cases[] = {
        {"12", "12,00", "12,00"},
        {"1.234,5", "1.234,50", "1.234,50"},
        {"1234,56", "1.234,56", "1.234,56"},
        {"9.999.999.999.999,99", "9.999.999.999.999,99", "9.999.999.999.999,99"},
        {"0,00", "-", "0,00"},
        {"0", "-", "0,00"},
        {"", "-", "-"},
        {",", "-", "-"},
        {"ABC", "-", "-"},
        {"12A", "-", "-"},
        {"-5,00", "-", "-"},
        {"1,005", "-", "-"},  // a third decimal would be rounded away
        {"10.000.000.000.000,00", "-", "-"},
        {"1.234.567.890.123.456", "-", "-"}, // sixteen digits
        {"12,3.4", "-", "-"},
    };
    for (const Case &c : cases) {
        // The same text is parsed in both modes, so each row checks that only zero handling
        // differs.
        const auto refused = typedAmount(c.typed, ZeroAmount::Refused);
        const auto accepted = typedAmount(c.typed, ZeroAmount::Accepted);
        EXPECT_EQ(refused ? refused->toText() : QString("-"), c.refusedZero) << c.typed;
        EXPECT_EQ(accepted ? accepted->toText() : QString("-"), c.acceptedZero) << c.typed;
    }
}

// "Lançar" checks in this order, and the first failing one is the notice shown.
TEST_F(EntryRulesTest, NewEntryChecksInOrder)
{
    const QString typed = EntryMessages::TypedAccount;
    struct Case {
        const char *conta;
        const char *valor;
        Origin origin;
        QString expected;
    };
    // The first failing check wins. An empty account with a bad amount gives NoAccount, so the
    // account is judged before the amount. ENERGIA with no origin and a bad amount gives NoAmount,
    // so the amount is judged before the origin. 12.345.678.901.234,56 exceeds the largest amount
    // and gets its own notice.
    const Case cases[] = {
        {"", "ABC", Origin::None, EntryMessages::NoAccount},
        {"LUZ", "ABC", Origin::None, typed},                       // not in the chart
        {"SEM CATEGORIA", "10,00", Origin::Cash, typed},           // in the chart without a category
        {"FLAG VAZIA", "10,00", Origin::Cash, typed},              // a flag left empty keeps it off the list
        {"DIZIMOS SEDE", "10,00", Origin::Cash, EntryMessages::EditTithes},
        {"OFERTAS SEDE", "10,00", Origin::Cash, EntryMessages::EditTithes},
        {"DIZIMOS AVULSOS", "10,00", Origin::Cash, EntryMessages::EditTithes},
        {"CÔNGRUAS PASTORAIS JOÃO", "10,00", Origin::Cash, EntryMessages::EditStipend},
        {"PASTORAL JOÃO", "10,00", Origin::Cash, EntryMessages::EditStipend},
        {"ENERGIA", "", Origin::None, EntryMessages::NoAmount},
        {"ENERGIA", "0,00", Origin::None, EntryMessages::NoAmount}, // the box's empty value
        {"ENERGIA", "ABC", Origin::None, EntryMessages::NoAmount},
        {"ENERGIA", "-5,00", Origin::None, EntryMessages::NoAmount},
        {"ENERGIA", "12.345.678.901.234,56", Origin::None, beyondLargestNotice()},
        {"ENERGIA", "10,00", Origin::None, EntryMessages::NoOrigin},
        {"ENERGIA", "10", Origin::Cash, "row D 10,00 DINHEIRO"},
        {"energia", "1.234,5", Origin::Bank, "row D 1.234,50 BANCO"}, // the names collation
    };
    for (const Case &c : cases)
        EXPECT_EQ(outcome(prepareNewEntry(db(), form(c.conta, c.valor, c.origin))), c.expected) << c.conta << " " << c.valor;
}

TEST_F(EntryRulesTest, TheEntryCopiesTheLastAccountOfItsNameInTheChartsSpelling)
{
    // A second ENERGIA, a credit in another subconta and class, inserted after the debit one from
    // SetUp. The entry must take this later row.
    exec("INSERT INTO TBContas (conta, tipo, subconta, vinculo, dizimos, Pastor, Classificacao) "
         "VALUES ('ENERGIA', 'C', 'OUTRA CLASSE', 'SEDE', 'NÃO', 'NÃO', 'OUTRAS RECEITAS')");
    const auto result = prepareNewEntry(db(), form("energia"));
    ASSERT_TRUE(std::holds_alternative<EntryRow>(result)) << outcome(result).toStdString();
    const EntryRow &row = std::get<EntryRow>(result);
    // A name typed in lower case is stored in the chart's spelling.
    EXPECT_EQ(row.conta, "ENERGIA");
    EXPECT_EQ(row.tipo, "C");
    EXPECT_EQ(row.subconta, "OUTRA CLASSE");
    EXPECT_EQ(row.classificacao, "OUTRAS RECEITAS");
}

TEST_F(EntryRulesTest, TheAccountListOffersExactlyThePostableAccounts)
{
    // Of the eight accounts only these two are listed. Tithe accounts, the stipend and pastor
    // accounts and the one with a null tithe flag are all left out.
    EXPECT_EQ(entryAccounts(db()), (QStringList{"ENERGIA", "SEM CATEGORIA"}));
}

TEST_F(EntryRulesTest, EditRefusesRowsOfOtherWindowsAndAccountsTheListWouldNotOffer)
{
    // A tithe group row has no Codigo and an empty class.
    const PickedEntry titheGroup{std::nullopt, true, ""};
    struct Case {
        PickedEntry picked;
        const char *conta;
        Origin origin;
        QString expected;
        bool clears;
    };
    // The first three cases refuse because of the picked row itself and set clearsFields. The rest
    // refuse because of the newly chosen account and keep the fields for mending. For transfers,
    // DEP stays with DINHEIRO and SAQ with BANCO whatever origin is chosen, even none.
    const Case cases[] = {
        {entryRow("SUSTENTO PASTORAL"), "ENERGIA", Origin::Cash, EntryMessages::EditStipend, true},
        {entryRow("DIZIMOS"), "ENERGIA", Origin::Cash, EntryMessages::EditTithes, true},
        {titheGroup, "ENERGIA", Origin::Cash, EntryMessages::EditTithes, true},
        {entryRow(), "DIZIMOS SEDE", Origin::Cash, EntryMessages::EditTithes, false},
        {entryRow(), "CÔNGRUAS PASTORAIS JOÃO", Origin::Cash, EntryMessages::EditStipend, false},
        {entryRow(), "LUZ", Origin::Cash, EntryMessages::TypedAccountOnEdit, false},
        {entryRow(), "ENERGIA", Origin::None, EntryMessages::NoOrigin, false},
        {entryRow(), "ENERGIA", Origin::Bank, "row D 10,00 BANCO", false},
        // Transfers keep the pairing of their type whatever the cash/bank choice.
        {entryRow(""), "DEPÓSITOS", Origin::Bank, "row DEP 10,00 DINHEIRO", false},
        {entryRow(""), "SAQUES DO BANCO", Origin::None, "row SAQ 10,00 BANCO", false},
    };
    for (const Case &c : cases) {
        const auto result = prepareEdit(db(), c.picked, form(c.conta, "10,00", c.origin));
        EXPECT_EQ(outcome(result), c.expected) << c.conta;
        if (const auto *refused = std::get_if<EntryRefusal>(&result)) {
            EXPECT_EQ(refused->clearsFields, c.clears) << c.conta;
        }
    }
    // A transfer still needs a valid amount.
    EXPECT_EQ(outcome(prepareEdit(db(), entryRow(""), form("DEPÓSITOS", "ABC"))), EntryMessages::NoAmount);
    const auto transfer = std::get<EntryRow>(prepareEdit(db(), entryRow(""), form("DEPÓSITOS")));
    // A transfer row is written with an empty subconta and class.
    EXPECT_EQ(transfer.subconta, "");
    EXPECT_EQ(transfer.classificacao, "");
}

TEST_F(EntryRulesTest, PickedRowsAreToldApartByTheirKey)
{
    // A list row with only its key and class filled. A numeric Codigo marks a TBCaixa entry.
    QStringList entry(CaixaColumn::Count);
    entry[CaixaColumn::Codigo] = "42";
    entry[CaixaColumn::Classificacao] = "DIZIMOS";
    const PickedEntry e = pickedEntry(entry);
    EXPECT_EQ(e.codigo, 42);
    EXPECT_FALSE(e.titheRow);
    EXPECT_EQ(pickNotice(e), EntryMessages::EditTithes);

    QStringList monthTithe(CaixaColumn::Count);
    // A date in the key column marks a day's tithe group, which has no Codigo of its own.
    monthTithe[CaixaColumn::Codigo] = "15/03/2024";
    monthTithe[CaixaColumn::Classificacao] = "NDIZIMOS";
    const PickedEntry t = pickedEntry(monthTithe);
    EXPECT_TRUE(t.titheRow);
    EXPECT_FALSE(t.codigo);
    EXPECT_FALSE(pickNotice(t)) << "an offering's group is picked without a notice";
    // A tithe group is refused on delete even though picking it gave no notice.
    EXPECT_EQ(deleteRefusal(db(), t)->message, EntryMessages::DeleteTithes);
    EXPECT_FALSE(deleteRefusal(db(), entryRow()));
    EXPECT_EQ(deleteRefusal(db(), entryRow("SUSTENTO PASTORAL"))->message, EntryMessages::DeleteStipend);
}

TEST_F(EntryRulesTest, ChangesAndDeletionsOfAMissingEntryFail)
{
    // A valid row is prepared first, so each failure comes from the missing key 999 and not from
    // the row.
    const EntryRow row = std::get<EntryRow>(prepareNewEntry(db(), form("ENERGIA")));
    EXPECT_THROW(changeEntry(db(), 999, row), AppError);
    EXPECT_THROW(deleteEntry(db(), 999), AppError);
    const qint64 key = appendEntry(db(), row);
    EXPECT_NO_THROW(deleteEntry(db(), key));
    // The second delete of the same key removes no row, and that raises AppError rather than
    // passing silently.
    EXPECT_THROW(deleteEntry(db(), key), AppError);
}
}
