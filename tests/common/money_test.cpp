/*
 * Checks Money, an amount kept as whole centavos and written with dot thousands and comma
 * decimals. The tests cover reading and writing that text, exact sums, rounding of percentages,
 * and the stored-text helper TextoValor. Text that is not an amount makes parse return an empty
 * optional and makes fromText throw AppError with InvalidAmount.
 */
#include "common/AppError.h"
#include "common/Money.h"

#include <gtest/gtest.h>

namespace {
struct ParseCase {
    const char *text;
    bool valid;
    qint64 centavos;
};

TEST(Money, ParsesTheFormsAnAmountIsWrittenIn)
{
    // A third decimal rounds half away from zero: "2,995" is 300 and "-0,005" is -1. Thousands
    // groups must have three digits, a dot without a comma is refused, spaces are allowed only at
    // the ends, and twenty nines are too large for a qint64 and are refused.
    const ParseCase cases[] = {
        {"1.234,56", true, 123456}, {"1234,56", true, 123456}, {"12", true, 1200},
        {"12,5", true, 1250},       {"0,00", true, 0},         {"-3,00", true, -300},
        {"1.234.567,89", true, 123456789}, {" 7,10 ", true, 710}, {"0,005", true, 1},
        {"-0,005", true, -1},       {"2,994", true, 299},     {"2,995", true, 300},
        {"", false, 0},             {",", false, 0},          {"1,2,3", false, 0},
        {"ABC", false, 0},          {"1.234,5.6", false, 0},  {"1.23,00", false, 0},
        {"1234.56", false, 0},      {"12,", false, 0},        {",50", false, 0},
        {"-", false, 0},            {"1 234,00", false, 0},   {"--1", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const auto &c : cases) {
        const auto parsed = Money::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        // centavos is read only for a parse that succeeded, so a wrong result shows as one failure
        // rather than a read of an empty optional.
        if (parsed && c.valid) {
            EXPECT_EQ(parsed->centavos(), c.centavos) << c.text;
        }
    }
}

TEST(Money, WritesDotThousandsCommaDecimalsAndNoNegativeZero)
{
    const std::pair<qint64, const char *> cases[] = {
        {0, "0,00"},           {5, "0,05"},           {-5, "-0,05"},        {100, "1,00"},
        {123456, "1.234,56"},  {-123456, "-1.234,56"}, {100000000, "1.000.000,00"},
        {99999, "999,99"},     {100000, "1.000,00"},
    };
    for (const auto &[centavos, text] : cases)
        EXPECT_EQ(Money::fromCentavos(centavos).toText(), QString::fromUtf8(text));
    // A difference of zero prints "0,00", never "-0,00".
    EXPECT_EQ((Money::fromText("1,00") - Money::fromText("1,00")).toText(), "0,00");
}

TEST(Money, TextThatIsNotAnAmountRaisesInsteadOfReadingAsZero)
{
    EXPECT_THROW(Money::fromText("ABC"), AppError);
    try {
        Money::fromText("");
        FAIL();
    } catch (const AppError &e) {
        EXPECT_EQ(e.number(), ErrorNumber::InvalidAmount);
    }
}

TEST(Money, SumsOfManyAmountsAreExact)
{
    // 0,10 a thousand times is 100,00 exactly; a double gets 99,9999999999986.
    Money sum;
    double floating = 0;
    for (int i = 0; i < 1000; ++i) {
        sum += Money::fromText("0,10");
        floating += 0.10;
    }
    EXPECT_EQ(sum.toText(), "100,00");
    EXPECT_NE(floating, 100.0);
    Money mixed;
    for (const char *t : {"1.234,56", "0,01", "-0,57", "99.999,99"})
        mixed += Money::fromText(t);
    // 1.234,56 + 0,01 = 1.234,57; less 0,57 gives 1.234,00; plus 99.999,99 gives 101.233,99.
    EXPECT_EQ(mixed.toText(), "101.233,99");
}

TEST(Money, StoredFormNormalisesWhatTheUserTyped)
{
    EXPECT_EQ(TextoValor("12"), "12,00");
    EXPECT_EQ(TextoValor("1234,5"), "1.234,50");
    // Text that is not an amount gives an empty string instead of throwing.
    EXPECT_EQ(TextoValor("abc"), "");
}

TEST(Money, PercentRoundsHalfAwayFromZero)
{
    // The argument is in hundredths of a percent: 800 is 8% of 1.000,00, which is 80,00. Likewise
    // 50% of 0,07 is 0,035, which rounds to 0,04 (and to -0,04 when negative), and 10% of 123,45
    // is 12,345, which rounds to 12,35.
    EXPECT_EQ(Money::fromText("1.000,00").percent(800).toText(), "80,00");
    EXPECT_EQ(Money::fromText("0,07").percent(5000).toText(), "0,04");
    EXPECT_EQ(Money::fromText("-0,07").percent(5000).toText(), "-0,04");
    EXPECT_EQ(Money::fromText("123,45").percent(1000).toText(), "12,35");
}
}
