#include "db/Collation.h"

#include <QChar>
#include <QList>

namespace {
// The letter without its accent, case-folded: the primary key of the Portuguese order.
char32_t baseLetter(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    const char32_t first = decomposed.at(0).isHighSurrogate() && decomposed.size() > 1
                               ? QChar::surrogateToUcs4(decomposed[0], decomposed[1])
                               : decomposed.at(0).unicode();
    return QChar::toCaseFolded(first);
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
