/*
 * Reads and writes amounts held as integer centavos. Money::parse and parseAsciiAmount trim their
 * text and pass it to one template, parsed, which works the same over a QStringView or a
 * QLatin1String: it splits off the sign and the decimal comma, lets integerUnits check the
 * thousands dots and guard against overflow, and rounds on a third decimal. toText writes the
 * value back, and percent takes a rounded share.
 */
#include "common/Money.h"
#include "common/AppError.h"
#include "common/AsciiAmount.h"

#include <QLatin1String>
#include <QStringView>

#include <limits>

namespace {
// The largest unit count whose value times 100 still fits a qint64; integerUnits stops before
// passing it.
constexpr qint64 MaxCentavos = std::numeric_limits<qint64>::max() / 100;

// These overloads let the templates compare the elements of either view as char16_t. The char
// overload goes through uchar so that bytes above 127 stay positive.
char16_t code(QChar c)
{
    return c.unicode();
}

char16_t code(QLatin1Char c)
{
    return c.unicode();
}

char16_t code(char c)
{
    return char16_t(uchar(c));
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

template <typename View>
bool allDigits(View s)
{
    if (s.isEmpty())
        return false;
    for (auto c : s)
        if (!isDigit(code(c)))
            return false;
    return true;
}

// The integer part's value: plain digits, or groups of three behind a first group of one to three.
// Read without building any text, since every sum of the database reads each stored amount.
template <typename View>
std::optional<qint64> integerUnits(View s)
{
    if (s.isEmpty())
        return std::nullopt;
    const bool grouped = s.contains(u'.');
    qint64 units = 0;
    qsizetype groupLength = 0;
    bool firstGroup = true;
    for (auto c : s) {
        if (code(c) == u'.') {
            // The first group may hold one to three digits, and every later group exactly three:
            // "1.234" passes, while "1234.567" and "1.23.456" fail.
            if (groupLength == 0 || (firstGroup ? groupLength > 3 : groupLength != 3))
                return std::nullopt;
            firstGroup = false;
            groupLength = 0;
            continue;
        }
        if (!isDigit(code(c)) || units > MaxCentavos / 10)
            return std::nullopt;
        units = units * 10 + (code(c) - u'0');
        ++groupLength;
    }
    if (grouped && groupLength != 3)
        return std::nullopt;
    return units;
}

// The one reading of an amount, over a trimmed text of either kind.
template <typename View>
std::optional<Money> parsed(View s)
{
    bool negative = false;
    if (s.startsWith(u'-')) {
        negative = true;
        s = s.mid(1);
    }
    const qsizetype comma = s.indexOf(u',');
    const View intPart = comma < 0 ? s : s.left(comma);
    const View decPart = comma < 0 ? View() : s.mid(comma + 1);
    if (comma >= 0 && !allDigits(decPart))
        return std::nullopt;
    const auto integer = integerUnits(intPart);
    if (!integer)
        return std::nullopt;
    const qint64 units = *integer;
    // With units at most MaxCentavos - 1, units * 100 plus the at most 100 centavos that rounding
    // can produce still fits a qint64.
    if (units > MaxCentavos - 1)
        return std::nullopt;
    qint64 cents = 0;
    if (!decPart.isEmpty()) {
        cents = (code(decPart[0]) - u'0') * 10;
        if (decPart.size() > 1)
            cents += code(decPart[1]) - u'0';
        // Only the third decimal decides the rounding: "0,995" gives 99 + 1 = 100 centavos, which
        // the sum below carries into the unit.
        if (decPart.size() > 2 && code(decPart[2]) >= u'5')
            ++cents; // half a centavo and more rounds away from zero
    }
    const qint64 total = units * 100 + cents;
    return Money::fromCentavos(negative ? -total : total);
}
}

std::optional<Money> Money::parse(const QString &text)
{
    return parsed(QStringView(text).trimmed());
}

std::optional<Money> parseAsciiAmount(QLatin1String text)
{
    return parsed(text.trimmed());
}

Money Money::fromText(const QString &text)
{
    const auto m = parse(text);
    if (!m)
        throw AppError(ErrorNumber::InvalidAmount, QStringLiteral("Valor inválido: \"%1\"").arg(text));
    return *m;
}

QString Money::toText() const
{
    const bool negative = centavos_ < 0;
    // Works through unsigned arithmetic so that the most negative qint64 also has a magnitude.
    const quint64 abs = negative ? quint64(-(centavos_ + 1)) + 1 : quint64(centavos_);
    const QString units = QString::number(abs / 100);
    QString grouped;
    for (qsizetype i = 0; i < units.size(); ++i) {
        if (i > 0 && (units.size() - i) % 3 == 0)
            grouped += u'.';
        grouped += units[i];
    }
    const int cents = int(abs % 100);
    grouped += u',';
    grouped += QChar(u'0' + cents / 10);
    grouped += QChar(u'0' + cents % 10);
    return negative ? u'-' + grouped : grouped;
}

Money Money::percent(qint64 basisPoints) const
{
    const qint64 product = centavos_ * basisPoints;
    const qint64 q = product / 10000;
    const qint64 r = product % 10000;
    // Division truncates toward zero, so r takes the product's sign. For example, 123 × 800 =
    // 98400 gives q 9 and r 8400, hence 10; -98400 gives -10.
    if (r * 2 >= 10000)
        return Money(q + 1);
    if (r * 2 <= -10000)
        return Money(q - 1);
    return Money(q);
}

QString TextoValor(const QString &typed)
{
    const auto m = Money::parse(typed);
    return m ? m->toText() : QString();
}
