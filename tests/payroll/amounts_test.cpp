/*
 * Checks the money rules of a stipend without a database. It covers how one box's text becomes an
 * amount, the eight-percent fund figure in centavos, and the gross, deduction and net totals read
 * from all boxes. It also checks which box a refusal names, and which groups of amounts become
 * posted rows with which account, type and category.
 */
#include "payroll/PayrollAmounts.h"
#include "payroll/PayrollRows.h"
#include "payroll/StipendPayments.h"

#include <gtest/gtest.h>

using namespace payroll;

namespace {
// A refused text shows as "none", so accepted and refused inputs fit in one table of expectations.
std::string show(const std::optional<Money> &m)
{
    return m ? m->toText().toStdString() : std::string("none");
}

// Every box starts at 0,00, so a test sets only the boxes it is about.
PaymentTexts zeroTexts()
{
    PaymentTexts texts;
    texts.fill(QStringLiteral("0,00"));
    return texts;
}
} // namespace

TEST(PayrollAmountsTest, ABoxReadsOnlyAPositiveAmountOfAtMostTwoDecimals)
{
    // The cases fix the grammar. A leading space is allowed, and a dot is only a thousands
    // separator ("1.250" is 1.250,00 but "12.34" is refused). There are at most two decimals, and
    // no sign, currency or too-large number is accepted.
    const std::pair<const char *, const char *> cases[] = {
        {"1.234,56", "1.234,56"}, {"1234,5", "1.234,50"}, {"12", "12,00"}, {"0", "0,00"}, {"0,01", "0,01"},
        {"1.250", "1.250,00"},    {" 7,10", "7,10"},
        {"", "none"},             {"12A", "none"},    {"1.2.3", "none"}, {"12,345", "none"}, {"-100", "none"},
        {"-0,01", "none"},        {",", "none"},      {"1,2,3", "none"}, {"12.34", "none"},  {"R$ 5", "none"},
        {"99999999999999999", "none"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(show(payrollAmount(QString::fromUtf8(text))), expected) << text;
}

TEST(PayrollAmountsTest, TheEightPercentFigureIsCountedInCentavos)
{
    // The cases show rounding to the nearest centavo. 0,07 gives 0,56 of a centavo, shown as 0,01,
    // while 0,06 gives 0,48, shown as 0,00. 1.234,56 gives 9876,48 centavos, shown as 98,76.
    const std::pair<const char *, const char *> cases[] = {
        {"1.234,56", "98,76"}, {"1.000,00", "80,00"}, {"0,00", "0,00"}, {"0,06", "0,00"}, {"0,07", "0,01"},
        {"0,19", "0,02"},      {"12.345.678,91", "987.654,31"},
    };
    for (const auto &[base, expected] : cases)
        EXPECT_EQ(eightPercent(Money::fromText(QString::fromUtf8(base))).toText(), QString::fromUtf8(expected)) << base;
}

TEST(PayrollAmountsTest, TotalsCountEveryEarningAndDeductionButNotTheFundFigure)
{
    PaymentTexts texts = zeroTexts();
    // Gross is 1.000,00 + 0,10 + 0,20 = 1.000,30 and deductions are 250 + 100 = 350,00, so the net
    // is 650,30. The 9.999,99 fund figure enters neither.
    texts[int(Box::Congruas)] = "1.000,00";
    texts[int(Box::Antecipacao)] = "0,10";
    texts[int(Box::OutrasReceitas)] = "0,20";
    texts[int(Box::Adiantamentos)] = "250";
    // readPayment takes an empty box as 0,00 even though payrollAmount alone refuses an empty
    // text.
    texts[int(Box::Outros)] = "";
    texts[int(Box::Dizimos)] = "100,00";
    texts[int(Box::Fap)] = "9.999,99";
    const auto amounts = std::get<PaymentAmounts>(readPayment(texts, stipendCaptions()));
    EXPECT_EQ(amounts.gross().toText(), "1.000,30");
    EXPECT_EQ(amounts.deductions().toText(), "350,00");
    EXPECT_EQ(amounts.net().toText(), "650,30");
    EXPECT_EQ(amounts.text(Box::Adiantamentos), "250,00") << "posted in the normalised form";
    EXPECT_EQ(amounts.text(Box::Outros), "0,00") << "an empty box is 0,00";
    EXPECT_FALSE(amounts.allZero());

    PaymentTexts onlyFund = zeroTexts();
    // Only the fund figure is set, and allZero still holds; the posting tests show this state
    // refused as nothing to pay.
    onlyFund[int(Box::Fap)] = "80,00";
    EXPECT_TRUE(std::get<PaymentAmounts>(readPayment(onlyFund, stipendCaptions())).allZero());
}

TEST(PayrollAmountsTest, TheFirstBoxThatIsNoAmountIsNamed)
{
    PaymentTexts texts = zeroTexts();
    // Both boxes are bad, and Inss is expected rather than Outros, so Inss is checked first.
    texts[int(Box::Inss)] = "12A";
    texts[int(Box::Outros)] = "-5";
    const auto refused = std::get<AmountRefusal>(readPayment(texts, stipendCaptions()));
    EXPECT_EQ(refused.box, Box::Inss);
    // The caption comes from stipendCaptions, and the message quotes it.
    EXPECT_EQ(refused.message, NotAnAmount.arg("INSS"));
    EXPECT_TRUE(refused.message.contains("\"INSS\""));
}

TEST(PayrollRowsTest, EachEarningOfTwoCentavosOrMoreAndEachDeductionGroupPostsOneRow)
{
    // Receipt groups post when one member reaches 0,02; members under it still count in the sum.
    struct Case {
        std::vector<std::pair<Box, const char *>> amounts;
        QStringList rows; // account|history|type|amount|class|category
    };
    const QString p = "ANA";
    // Congruas 0,01 posts nothing. The four tax and health deductions become one C row of 100 +
    // 23,45 + 1.000 + 0,01 = 1.123,46. Emprestimos 0,02 plus Adiantamentos 0,01 posts 0,03. The
    // tithe row has an empty history and type, and the fund figure posts nothing. Fuel, set last,
    // comes first, so row order follows the scheme and not the order of set.
    const Case cases[] = {
        {{{Box::Congruas, "0,01"}}, {}},
        {{{Box::Congruas, "0,02"}},
         {"CÔNGRUAS PASTORAIS ANA|CÔNGRUAS PASTORAIS ANA|D|0,02|SUSTENTO PASTORAL SEDE|SUSTENTO PASTORAL"}},
        {{{Box::Congruas, "2.000,00"}, {Box::Antecipacao, "500,00"}},
         {"CÔNGRUAS PASTORAIS ANA|CÔNGRUAS PASTORAIS ANA|D|2.000,00|SUSTENTO PASTORAL SEDE|SUSTENTO PASTORAL",
          "CÔNGRUAS PASTORAIS ANA|ANTECIPAÇÃO CÔNGRUAS ANA|D|500,00|OUTRAS DESPESAS SEDE|OUTRAS DESPESAS"}},
        {{{Box::Inss, "100,00"}, {Box::Imposto, "23,45"}, {Box::Saude, "1.000,00"}, {Box::Participacao, "0,01"}},
         {"RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE ANA|RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE ANA|C|1.123,46|"
          "OUTRAS RECEITAS|OUTRAS RECEITAS"}},
        {{{Box::Emprestimos, "0,01"}}, {}},
        {{{Box::Emprestimos, "0,02"}, {Box::Adiantamentos, "0,01"}},
         {"RECUPERAÇÃO DE DESPESAS ANA|RECUPERAÇÃO DE DESPESAS ANA|C|0,03|OUTRAS RECEITAS|RECUPERAÇÃO DE DESPESAS"}},
        {{{Box::Dizimos, "50,00"}, {Box::Fap, "80,00"}},
         {"DIZIMOS SEDE|||50,00|RECEITAS DIZIMÁVEIS SEDE|DIZIMOS"}},
        {{{Box::DiaPastor, "1,00"}, {Box::Agua, "2,00"}, {Box::Adicional, "3,00"}, {Box::Moradia, "4,00"},
          {Box::OutrasReceitas, "5,00"}, {Box::Combustivel, "6,00"}},
         {"AUXÍLIO COMBUSTÍVEL ANA|AUXÍLIO COMBUSTÍVEL ANA|D|6,00|SUSTENTO PASTORAL SEDE|SUSTENTO PASTORAL",
          "ABÔNO DIA PASTOR ANA|ABÔNO DIA PASTOR ANA|D|1,00|SUSTENTO PASTORAL SEDE|SUSTENTO PASTORAL",
          "ÁGUA/LUZ/TELEFONE ANA|ÁGUA/LUZ/TELEFONE ANA|D|2,00|SUSTENTO PASTORAL SEDE|SUSTENTO PASTORAL",
          "ADICIONAL FÉRIAS ANA|ADICIONAL FÉRIAS ANA|D|3,00|SUSTENTO PASTORAL SEDE|SUSTENTO PASTORAL",
          "AUXÍLIO MORADIA ANA|AUXÍLIO MORADIA ANA|D|4,00|SUSTENTO PASTORAL SEDE|SUSTENTO PASTORAL",
          "OUTRAS VERBAS ANA|OUTRAS VERBAS ANA|D|5,00|SUSTENTO PASTORAL SEDE|SUSTENTO PASTORAL"}},
    };
    for (const Case &c : cases) {
        PaymentAmounts amounts;
        for (const auto &[box, text] : c.amounts)
            amounts.set(box, Money::fromText(QString::fromUtf8(text)));
        QStringList got;
        // The congregation "SEDE" appears in the earnings' and the tithe's subconta, but not in
        // the receipt rows.
        for (const PostedRow &row : paymentRows(stipendScheme(), amounts, p, "SEDE"))
            got << QStringList{row.conta, row.historico, row.tipo, row.valor.toText(), row.subconta,
                               row.classificacao}
                       .join(u'|');
        // The failure message quotes the first expected row, so the failing case can be found.
        EXPECT_EQ(got, c.rows) << (c.rows.isEmpty() ? std::string("no rows") : c.rows.first().toStdString());
    }
}
