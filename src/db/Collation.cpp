#include "db/Collation.h"

#include <QChar>
#include <QLibraryInfo>
#include <QList>
#include <QVersionNumber>

#include <array>

namespace {
// The letter without its accent, case-folded: the primary key of the Portuguese order.
char32_t decomposedBase(char32_t c)
{
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    const char32_t first = decomposed.at(0).isHighSurrogate() && decomposed.size() > 1
                               ? QChar::surrogateToUcs4(decomposed[0], decomposed[1])
                               : decomposed.at(0).unicode();
    return QChar::toCaseFolded(first);
}

// The Latin letters, which every sort key of a Portuguese text is made of, are decomposed once.
constexpr char32_t LatinEnd = 0x250;

char32_t baseLetter(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= LatinEnd)
        return decomposedBase(c);
    static const std::array<char32_t, LatinEnd> latin = [] {
        std::array<char32_t, LatinEnd> bases{};
        for (char32_t l = 0; l < LatinEnd; ++l)
            bases[l] = l < 0x80 ? l : decomposedBase(l);
        return bases;
    }();
    return latin[c];
}

QList<char32_t> folded(const QString &s)
{
    QList<char32_t> out;
    out.reserve(s.size());
    for (uint c : s.toCaseFolded().toUcs4())
        out.append(char32_t(c));
    return out;
}

bool isAscii(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

int asciiCompare(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 'A' && x <= 'Z') x += 32;
        if (y >= 'A' && y <= 'Z') y += 32;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Writes a value up to 0x1FFFFF in the UTF-8 layout, whose byte order is the order of the values
// and in which no value's bytes begin another's.
void appendOrdered(QByteArray &out, char32_t v)
{
    if (v < 0x80) {
        out.append(char(v));
    } else if (v < 0x800) {
        out.append(char(0xC0 | (v >> 6)));
        out.append(char(0x80 | (v & 0x3F)));
    } else if (v < 0x10000) {
        out.append(char(0xE0 | (v >> 12)));
        out.append(char(0x80 | ((v >> 6) & 0x3F)));
        out.append(char(0x80 | (v & 0x3F)));
    } else {
        out.append(char(0xF0 | (v >> 18)));
        out.append(char(0x80 | ((v >> 12) & 0x3F)));
        out.append(char(0x80 | ((v >> 6) & 0x3F)));
        out.append(char(0x80 | (v & 0x3F)));
    }
}
}

int compareNames(const QString &a, const QString &b)
{
    if (isAscii(a) && isAscii(b))
        return asciiCompare(a, b);
    const QList<char32_t> fa = folded(a), fb = folded(b);
    const qsizetype n = std::min(fa.size(), fb.size());
    // Primary: letters without accents, so "ÁGUA" sorts beside "AGUA".
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t x = baseLetter(fa[i]), y = baseLetter(fb[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (fa.size() != fb.size())
        return fa.size() < fb.size() ? -1 : 1;
    // Secondary: accents decide, so different accents never compare equal.
    for (qsizetype i = 0; i < n; ++i)
        if (fa[i] != fb[i])
            return fa[i] < fb[i] ? -1 : 1;
    return 0;
}

QByteArray nameSortKey(const QString &text)
{
    // The primary letters shifted past 0, a 0 that ends them (so a shorter text sorts first), then
    // the folded letters that decide between accents: the two steps of compareNames in one key.
    QByteArray key;
    if (isAscii(text)) {
        key.reserve(2 * text.size() + 1);
        for (QChar c : text) {
            char16_t x = c.unicode();
            if (x >= 'A' && x <= 'Z')
                x += 32;
            appendOrdered(key, char32_t(x) + 1);
        }
        key.append('\0');
        for (QChar c : text) {
            const char16_t x = c.unicode();
            key.append(char(x >= 'A' && x <= 'Z' ? x + 32 : x));
        }
        return key;
    }
    const QList<char32_t> f = folded(text);
    key.reserve(3 * f.size() + 1);
    for (char32_t c : f)
        appendOrdered(key, baseLetter(c) + 1);
    key.append('\0');
    for (char32_t c : f)
        appendOrdered(key, c);
    return key;
}

int textOrderVersion()
{
    const QVersionNumber qt = QLibraryInfo::version();
    return CollationOrderVersion << 24 | (qt.majorVersion() & 0xFF) << 16 | (qt.minorVersion() & 0xFF) << 8
        | (qt.microVersion() & 0xFF);
}
