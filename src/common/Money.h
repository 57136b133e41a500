#pragma once
// Amounts in integer centavos, written and read in the pt-BR form "1.234,56",
// independent of the machine's locale.
#include <QString>
#include <QtGlobal>
#include <optional>

class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCentavos(qint64 centavos) { return Money(centavos); }

    // Reads "1.234,56", "1234,56", "12", "12,5", "-3,00"; thousands dots must be well placed;
    // more than two decimals round half away from zero. Anything else is not an amount.
    static std::optional<Money> parse(const QString &text);
    // As parse, but raises an AppError (ErrorNumber::InvalidAmount) on a text that is not an amount.
    static Money fromText(const QString &text);

    constexpr qint64 centavos() const { return centavos_; }
    // "1.234,56": dot thousands, decimal comma, two decimals, leading "-", never "-0,00".
    QString toText() const;

    constexpr bool isZero() const { return centavos_ == 0; }
    constexpr bool isNegative() const { return centavos_ < 0; }
    constexpr Money operator+(Money o) const { return Money(centavos_ + o.centavos_); }
    constexpr Money operator-(Money o) const { return Money(centavos_ - o.centavos_); }
    constexpr Money operator-() const { return Money(-centavos_); }
    Money &operator+=(Money o) { centavos_ += o.centavos_; return *this; }
    Money &operator-=(Money o) { centavos_ -= o.centavos_; return *this; }
    constexpr auto operator<=>(const Money &) const = default;
    // A share of the amount: percent in hundredths of a percent (800 = 8%), rounded half away from zero.
    Money percent(qint64 basisPoints) const;

private:
    constexpr explicit Money(qint64 c) : centavos_(c) {}
    qint64 centavos_ = 0;
};

// The largest amount the books hold, 9.999.999.999.999,99: far beyond any church's money and far
// enough from the limit of the integer sums that no balance can overflow.
inline constexpr Money LargestAmount = Money::fromCentavos(999'999'999'999'999);
// Whether the amount lies within `largest` on either side of zero.
constexpr bool withinLargest(Money amount, Money largest = LargestAmount)
{
    return -largest <= amount && amount <= largest;
}

// The stored form of an amount typed by the user ("12" becomes "12,00"); empty when it is not an amount.
QString TextoValor(const QString &typed);
