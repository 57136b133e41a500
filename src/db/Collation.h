#pragma once
#include <QByteArray>
#include <QString>

// The collation of names and texts: case-insensitive with full case folding, accents significant
// for equality, blanks significant, Portuguese order for sorting (accented letters beside plain ones).
int compareNames(const QString &a, const QString &b);
// Equality under that collation.
inline bool sameName(const QString &a, const QString &b) { return compareNames(a, b) == 0; }
// A key made once per text for sorting many of them: two keys compared byte by byte (unsigned,
// the shorter first on a common start) order as compareNames orders their texts, and are equal
// exactly when the texts are.
QByteArray nameSortKey(const QString &text);

inline constexpr const char *CollationName = "PTBR";

// The order above is part of every file: the indexes on the collation's columns are stored in it.
// Bump CollationOrderVersion on any change of compareNames; the running Qt's version counts too,
// since its Unicode data does the case folding and the decomposition.
inline constexpr int CollationOrderVersion = 1;
// Both in one number, the version each database records for the order its indexes were built in.
int textOrderVersion();
