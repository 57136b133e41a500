#pragma once
#include <QString>

// The collation of names and texts: case-insensitive with full case folding, accents significant
// for equality, blanks significant, Portuguese order for sorting (accented letters beside plain ones).
int compareNames(const QString &a, const QString &b);
// Equality under that collation.
inline bool sameName(const QString &a, const QString &b) { return compareNames(a, b) == 0; }

inline constexpr const char *CollationName = "PTBR";
