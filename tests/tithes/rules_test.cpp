/*
 * Checks the tithe rules that run without a window: how a kind code maps to a count and a
 * category, the order in which a new or edited tithe is refused, how an accepted one is stored,
 * how the tenth is rounded and summed, the voucher figures, and which addresses the voucher page
 * accepts. Most tests seed the TithesTest database through its helpers (addCongregation,
 * addTither, addTithe, exec) and read it back with rows and scalar. prepareNewTithe and
 * prepareTitheEdit return either a TitheRow or a TitheRefusal, and only a TitheRow is handed on to
 * appendTithe or changeTithe, so every test checks which alternative it got before writing.
 */
#include "TithesFixture.h"

#include "cashbook/CashBookEntries.h"
#include "common/AppError.h"
#include "tithes/TitheEntry.h"
#include "tithes/TitheRow.h"
#include "tithes/TitheTenth.h"
#include "tithes/UsrBoletos.h"

using namespace tithes;

namespace {

// The mapping is exact: only "D" counts as 1. "O" keeps the DIZIMOS category, "OM" and "OE" get
// NDIZIMOS, and a lowercase "d", an empty code or an unknown code get no category at all.
TEST(TitheCountingTest, TheKindCodeDecidesTheCountAndTheCategoryLetterForLetter)
{
    struct Case {
        const char *id;
        const char *contagem;
        // std::nullopt stands for a row left with no category, which differs from an empty string.
        std::optional<QString> classificacao;
    } cases[] = {{"D", "1", "DIZIMOS"},   {"O", "0", "DIZIMOS"},     {"OM", "0", "NDIZIMOS"},
                 {"OE", "0", "NDIZIMOS"}, {"d", "0", std::nullopt}, {"", "0", std::nullopt},
                 {"CX", "0", std::nullopt}};
    for (const Case &c : cases) {
        const TitheCounting counting = titheCounting(c.id);
        EXPECT_EQ(counting.contagem, c.contagem) << c.id;
        EXPECT_EQ(counting.Classificacao, c.classificacao) << c.id;
    }
}

class TitheEntryTest : public TithesTest {
protected:
    // The third tither is registered under the congregation spelt in lowercase, so it matches the
    // "ÁGUA VIVA" account's binding only if the comparison ignores case; the last refusal case
    // shows that it does not match.
    void SetUp() override
    {
        TithesTest::SetUp();
        addCongregation("SEDE");
        addCongregation("ÁGUA VIVA");
        addTither("ANA", "SEDE");
        addTither("JOÃO D'ÁVILA", "ÁGUA VIVA");
        addTither("CASO", "água viva"); // the congregation spelt in other letters
    }
    // The date is 29 February of a leap year. The defaults "12" and "DINHEIRO" make a form valid
    // in amount and origin, so a case only needs to spoil the field it is about.
    TitheForm form(const QString &dizimista, const QString &conta, const QString &valor = "12",
                   const QString &origem = "DINHEIRO")
    {
        return {QDate(2024, 2, 29), dizimista, conta, valor, origem};
    }
};

TEST_F(TitheEntryTest, LancarChecksInItsOrderAndRefusesEveryBadEntry)
{
    // This account is flagged for tithes but has an empty Classificacao, so it shows that an
    // account without a category is refused the same way as a typed-in name.
    exec("INSERT INTO TBContas (conta, tipo, subconta, vinculo, dizimos, Pastor, Classificacao, ID) "
         "VALUES ('OFERTA SEM CATEGORIA', 'C', 'X', 'SEDE', 'SIM', 'NÃO', '', 'O')");
    using namespace TitheMessages;
    // Each case fixes the fault of the case before it and adds the next one, so the list also
    // shows the order of the checks: tither, account, amount, origin, registered tither, then the
    // tither's congregation against the account. Only the congregation mismatch clears the account
    // pick, and a missing origin focuses no field.
    struct Case {
        TitheForm form;
        QString message;
        TitheField focus;
        bool clearsAccount;
    } cases[] = {
        {form("", "", "", ""), NoTither, TitheField::Tither, false},
        {form("ANA", "", "", ""), NoAccount, TitheField::Account, false},
        {form("ANA", "DIZIMOS TYPED", "", ""), TypedAccount, TitheField::Account, false},
        {form("ANA", "DESPESAS GERAIS SEDE", "12"), TypedAccount, TitheField::Account, false},
        {form("ANA", "OFERTA SEM CATEGORIA", "12"), TypedAccount, TitheField::Account, false},
        {form("ANA", "dizimos sede", "12"), TypedAccount, TitheField::Account, false},
        {form("ANA", "DIZIMOS SEDE", "", ""), NoAmount, TitheField::Amount, false},
        {form("ANA", "DIZIMOS SEDE", "12a", ""), NoAmount, TitheField::Amount, false},
        {form("ANA", "DIZIMOS SEDE", "-5,00", ""), NoAmount, TitheField::Amount, false},
        {form("ANA", "DIZIMOS SEDE", "1,234", ""), NoAmount, TitheField::Amount, false},
        {form("ANA", "DIZIMOS SEDE", "12", ""), NoOrigin, TitheField::None, false},
        {form("BEATRIZ", "DIZIMOS SEDE"), unknownTither("BEATRIZ"), TitheField::Tither, false},
        {form("ANA", "DIZIMOS ÁGUA VIVA"), WrongCongregation, TitheField::Account, true},
        {form("CASO", "DIZIMOS ÁGUA VIVA"), WrongCongregation, TitheField::Account, true},
    };
    // ASSERT_NE ends the test at the first form that is accepted instead of refused, labelled with
    // the message that was expected.
    for (const Case &c : cases) {
        const auto result = prepareNewTithe(db(), c.form);
        const auto *refusal = std::get_if<TitheRefusal>(&result);
        ASSERT_NE(refusal, nullptr) << c.message.toStdString();
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(refusal->focus, c.focus) << c.message.toStdString();
        EXPECT_EQ(refusal->clearsAccount, c.clearsAccount) << c.message.toStdString();
    }
}

TEST_F(TitheEntryTest, AnAcceptedEntryIsStoredInTheFormTheCashBookSums)
{
    // The tither is typed in lowercase and is still found, and "1234,5" carries a single decimal
    // digit that the stored form pads out.
    const auto result = prepareNewTithe(db(), form("joão d'ávila", "OFERTAS MISSIONÁRIAS ÁGUA VIVA", "1234,5", "BANCO"));
    ASSERT_TRUE(std::holds_alternative<TitheRow>(result));
    appendTithe(db(), std::get<TitheRow>(result));
    const Rows stored = rows("SELECT * FROM TBDizimos");
    ASSERT_EQ(stored.size(), 1);
    const Row &r = stored[0];
    EXPECT_EQ(r["Data"], "2024-02-29");
    // The name is stored as the register spells it, not as it was typed.
    EXPECT_EQ(r["Dizimista"], QStringLiteral("JOÃO D'ÁVILA")); // the register's spelling
    EXPECT_EQ(r["congregacao"], QStringLiteral("ÁGUA VIVA"));
    // The form carries no subconta, ID, count or category, so these values come from the chosen
    // account; an "OM" account counts 0 and is NDIZIMOS.
    EXPECT_EQ(r["subconta"], QStringLiteral("RECEITAS NÃO DIZIMÁVEIS ÁGUA VIVA"));
    // The amount is stored as display text with a thousands dot and two decimals, the form the
    // cash book sums.
    EXPECT_EQ(r["valor"], "1.234,50");
    EXPECT_EQ(r["ano"], "2024");
    // The year and the month are derived from the date, and the month is stored by its Portuguese
    // name.
    EXPECT_EQ(r["mes"], "FEVEREIRO");
    EXPECT_EQ(r["ID"], "OM");
    EXPECT_EQ(r["contagem"], "0");
    EXPECT_EQ(r["Classificacao"], "NDIZIMOS");
    EXPECT_EQ(r["origem"], "BANCO");
    EXPECT_EQ(r["Registro"], "");
}

TEST_F(TitheEntryTest, ZeroIsRecordedAsTheBoxLeftEmptyWritesIt)
{
    // The anonymous giver's name starts with a space and is taken as it stands. A zero amount is
    // accepted and kept as "0,00" rather than refused like a missing amount.
    const auto result = prepareNewTithe(db(), form(" ANÔNIMOS SEDE", "OFERTAS SEDE", "0,00"));
    ASSERT_TRUE(std::holds_alternative<TitheRow>(result));
    EXPECT_EQ(std::get<TitheRow>(result).valor.toText(), "0,00");
    EXPECT_EQ(std::get<TitheRow>(result).congregacao, "SEDE");
}

TEST_F(TitheEntryTest, AlterarRewritesTheRowInPlaceKeepingItsKeyAndDerivingYearAndMonth)
{
    const qint64 codigo = addTithe("2024-03-05", "DIZIMOS SEDE", "10,00", "D");
    // Spoiling mes and ano first proves that the edit recomputes both from the new date instead of
    // keeping the stored values.
    exec("UPDATE TBDizimos SET mes = '3', ano = '1999' WHERE Codigo = ?", {codigo});
    TitheForm f = form("JOÃO D'ÁVILA", "OFERTAS ÁGUA VIVA", "7,5", "BANCO");
    f.data = QDate(2024, 4, 1);
    const auto result = prepareTitheEdit(db(), codigo, f);
    ASSERT_TRUE(std::holds_alternative<TitheRow>(result));
    changeTithe(db(), codigo, std::get<TitheRow>(result));
    const Rows stored = rows("SELECT * FROM TBDizimos");
    ASSERT_EQ(stored.size(), 1);
    // The edit rewrites the same row: the table still holds one row, under the same Codigo.
    EXPECT_EQ(stored[0].integer("Codigo"), codigo);
    EXPECT_EQ(stored[0]["Data"], "2024-04-01");
    EXPECT_EQ(stored[0]["ano"], "2024");
    EXPECT_EQ(stored[0]["mes"], "ABRIL");
    EXPECT_EQ(stored[0]["valor"], "7,50");
    EXPECT_EQ(stored[0]["conta"], QStringLiteral("OFERTAS ÁGUA VIVA"));
    EXPECT_EQ(stored[0]["congregacao"], QStringLiteral("ÁGUA VIVA"));
    EXPECT_EQ(stored[0]["contagem"], "0");
    EXPECT_EQ(stored[0]["Classificacao"], "DIZIMOS");
    EXPECT_EQ(stored[0]["origem"], "BANCO");
}

TEST_F(TitheEntryTest, AlterarOfAnAccountOfAnotherCongregationNamesTheTitherAndTheBinding)
{
    const qint64 codigo = addTithe("2024-03-05", "DIZIMOS SEDE", "10,00", "D");
    const auto result = prepareTitheEdit(db(), codigo, form("JOÃO D'ÁVILA", "DIZIMOS SEDE"));
    ASSERT_TRUE(std::holds_alternative<TitheRefusal>(result));
    // Unlike the generic message of a new entry, the edit refusal names the tither and the
    // account's congregation.
    EXPECT_EQ(std::get<TitheRefusal>(result).message, QStringLiteral("O Dizimista JOÃO D'ÁVILA não congrega em SEDE."));
    EXPECT_TRUE(std::get<TitheRefusal>(result).clearsAccount);
}

// The balances count from the opening date on: a tithe dated before it would count in the tenth and
// the month lists but in no balance, so both "Lançar" and "Alterar" refuse it with the cash book's text.
TEST_F(TitheEntryTest, ADayBeforeTheOpeningIsRefusedAsTheCashBookRefusesIt)
{
    // The refusal text carries 01/01/2024 as the opening date. Each path is tried on 31/12/2023
    // and on the opening day itself, so the opening day is accepted and the boundary is inclusive.
    const qint64 codigo = addTithe("2024-03-05", "DIZIMOS SEDE", "10,00", "D");
    const QString refused = cashbook::EntryMessages::BeforeOpening.arg("01/01/2024");
    struct Case {
        bool edit;
        QDate day;
        bool accepted;
    } cases[] = {{false, QDate(2023, 12, 31), false}, {false, QDate(2024, 1, 1), true},
                 {true, QDate(2023, 12, 31), false},  {true, QDate(2024, 1, 1), true}};
    for (const Case &c : cases) {
        TitheForm f = form("ANA", "DIZIMOS SEDE");
        f.data = c.day;
        // The same form goes through the new-entry path and the edit path, so both must apply the
        // same date rule and the same focus.
        const auto result = c.edit ? prepareTitheEdit(db(), codigo, f) : prepareNewTithe(db(), f);
        const std::string label = (c.edit ? "Alterar " : "Lançar ") + c.day.toString(Qt::ISODate).toStdString();
        if (c.accepted) {
            EXPECT_TRUE(std::holds_alternative<TitheRow>(result)) << label;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<TitheRefusal>(result)) << label;
        EXPECT_EQ(std::get<TitheRefusal>(result).message, refused) << label;
        EXPECT_EQ(std::get<TitheRefusal>(result).focus, TitheField::Date) << label;
    }
}

TEST_F(TitheEntryTest, AStipendRowAndARowDeletedMeanwhileAreNeitherChangedNorDeleted)
{
    // The eighth argument fills Registro (read back below as "17"). A filled Registro marks the
    // row as belonging to a stipend payment.
    const qint64 stipend = addTithe("2024-03-05", "DIZIMOS SEDE", "10,00", "D", "DINHEIRO", "SEDE", "ANA", "17");
    const auto edit = prepareTitheEdit(db(), stipend, form("ANA", "DIZIMOS SEDE"));
    ASSERT_TRUE(std::holds_alternative<TitheRefusal>(edit));
    EXPECT_EQ(std::get<TitheRefusal>(edit).message, TitheMessages::EditStipend);
    // titheDeleteRefusal returns something that tests true when deletion is refused; it is called
    // again to read the message.
    ASSERT_TRUE(titheDeleteRefusal(db(), stipend));
    EXPECT_EQ(titheDeleteRefusal(db(), stipend)->message, TitheMessages::DeleteStipend);

    // The second row is deleted behind the edit's back. Both refusals then set reloads instead of
    // naming a field.
    const qint64 gone = addTithe("2024-03-05", "DIZIMOS SEDE", "10,00", "D");
    exec("DELETE FROM TBDizimos WHERE Codigo = ?", {gone});
    const auto editGone = prepareTitheEdit(db(), gone, form("ANA", "DIZIMOS SEDE"));
    ASSERT_TRUE(std::holds_alternative<TitheRefusal>(editGone));
    EXPECT_TRUE(std::get<TitheRefusal>(editGone).reloads);
    ASSERT_TRUE(titheDeleteRefusal(db(), gone));
    EXPECT_TRUE(titheDeleteRefusal(db(), gone)->reloads);
    // changeTithe and deleteTithe, called directly without the prepare step, throw AppError for a
    // vanished row instead of writing nothing silently.
    EXPECT_THROW(changeTithe(db(), gone, titheRowFor(*titheAccountNamed(db(), "DIZIMOS SEDE"), QDate(2024, 3, 5),
                                                      "ANA", Money::fromCentavos(100), "DINHEIRO")),
                 AppError);
    EXPECT_THROW(deleteTithe(db(), gone), AppError);
    // After all the refused and thrown calls, only the stipend row is left, with its payment link
    // unchanged.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBDizimos").toInt(), 1);
    EXPECT_EQ(scalar("SELECT Registro FROM TBDizimos").toString(), "17");
}

TEST_F(TitheEntryTest, AChangeOfAStipendRowWrittenByItsOwnWindowKeepsThePaymentLink)
{
    const qint64 codigo = addTithe("2024-03-05", "DIZIMOS SEDE", "10,00", "D", "DINHEIRO", "SEDE", "ANA", "17");
    // Calling changeTithe directly on a stipend row succeeds and keeps Registro, so the stipend
    // refusal lives only in prepareTitheEdit and titheDeleteRefusal.
    changeTithe(db(), codigo, titheRowFor(*titheAccountNamed(db(), "DIZIMOS SEDE"), QDate(2024, 3, 6), "ANA",
                                          Money::fromCentavos(2000), "BANCO"));
    EXPECT_EQ(scalar("SELECT Registro FROM TBDizimos WHERE Codigo = ?", {codigo}).toString(), "17");
}

// The tenth is worked out in centavos and rounded half up: 12345 gives 1234.5, which becomes 1235;
// 12344 gives 1234.4, which becomes 1234; 5 gives 0.5, which becomes 1; 4 gives 0.4, which becomes
// 0.
TEST(TenthTest, ATenthRoundsHalfACentavoUp)
{
    struct Case {
        qint64 base, tenth;
    } cases[] = {{12345, 1235}, {12344, 1234}, {5, 1}, {4, 0}, {0, 0}, {100000, 10000}};
    for (const Case &c : cases)
        EXPECT_EQ(tenthOf(Money::fromCentavos(c.base)).centavos(), c.tenth) << c.base;
}

class TenthFiguresTest : public TithesTest {};

// Only "D" and "O" rows count. On 15 March, 100,00 + 23,45 = 123,45 gives 12,35; the row stamped
// 19:30 still counts on its day. The month adds 50,00, so 173,45 gives 17,35. The year adds
// 1.000,00, so 1.173,45 gives 117,35. The "OM", "OE", lowercase "d" and 2023 rows are left out.
TEST_F(TenthFiguresTest, OnlyTithesAndOrdinaryOfferingsOweTheTenthByDayMonthAndYear)
{
    addTithe("2024-03-15", "DIZIMOS SEDE", "100,00", "D");
    addTithe("2024-03-15 19:30:00", "OFERTAS SEDE", "23,45", "O");
    addTithe("2024-03-15", "OFERTAS MISSIONÁRIAS SEDE", "500,00", "OM");
    addTithe("2024-03-15", "OFERTAS COM FINS ESPECÍFICOS SEDE", "500,00", "OE");
    addTithe("2024-03-15", "OUTRA", "500,00", "d");
    addTithe("2024-03-02", "DIZIMOS SEDE", "50,00", "D");
    addTithe("2024-01-10", "DIZIMOS SEDE", "1.000,00", "D");
    addTithe("2023-03-15", "DIZIMOS SEDE", "9.000,00", "D");
    const TenthFigures f = tenthFigures(db(), QDate(2024, 3, 15), "MARÇO", "2024");
    EXPECT_EQ(f.day.toText(), "12,35");
    EXPECT_EQ(f.month.toText(), "17,35");
    EXPECT_EQ(f.year.toText(), "117,35");
    // The month name and the year are passed separately from the date; a year with no rows gives
    // 0,00.
    EXPECT_EQ(tenthFigures(db(), QDate(2024, 3, 16), "ABRIL", "2025").year.toText(), "0,00");
}

// The amount due is the tenth of 1.000,00, which is 100,00. The amount sent sums both the debit
// 60,00 and the credit 50,00 on the exact account name in 2024, so 110,00. The lowercase account
// name, the 2023 row and the other account are ignored. The amount to send, 100,00 − 110,00, stays
// negative and is not raised to zero.
TEST_F(TenthFiguresTest, TheVoucherWindowSubtractsWhatTheCashBookSentOnTheCouncilsAccountAlone)
{
    addTithe("2024-03-15", "DIZIMOS SEDE", "1.000,00", "D");
    const char *insert = "INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, origem, registro) "
                         "VALUES ('2024-03-20', ?, 'MARÇO', ?, 'X', ?, ?, 'BANCO', '')";
    exec(insert, {"2024", "DIZIMOS AO SUPREMO CONCÍLIO", "60,00", "D"});
    exec(insert, {"2024", "DIZIMOS AO SUPREMO CONCÍLIO", "50,00", "C"});
    exec(insert, {"2024", "dizimos ao supremo concílio", "7,00", "D"});
    exec(insert, {"2023", "DIZIMOS AO SUPREMO CONCÍLIO", "7,00", "D"});
    exec(insert, {"2024", "DESPESAS GERAIS SEDE", "7,00", "D"});
    const VoucherFigures f = voucherFigures(db(), "2024");
    EXPECT_EQ(f.due.toText(), "100,00");
    EXPECT_EQ(f.sent.toText(), "110,00");
    EXPECT_EQ(f.toSend.toText(), "-10,00");
}

// The scheme must be https, in any letter case, and a host must follow it. http, ftp, an empty
// host and a missing scheme are all refused.
TEST(VoucherPageTest, OnlyAnHttpsAddressIsLoaded)
{
    struct Case {
        const char *address;
        bool loaded;
    } cases[] = {{"https://www.supremoconcilio.org.br/financeiro/boletos/", true},
                 {"http://www.supremoconcilio.org.br/financeiro/boletos/", false},
                 {"HTTPS://host/financeiro/boletos/", true},
                 {"ftp://host/financeiro/boletos/", false},
                 {"https:///financeiro/boletos/", false},
                 {"www.supremoconcilio.org.br/financeiro/boletos/", false}};
    for (const Case &c : cases)
        EXPECT_EQ(isSecureAddress(c.address), c.loaded) << c.address;
    EXPECT_TRUE(voucherPageAddress().endsWith("/financeiro/boletos/"));
}

} // namespace
