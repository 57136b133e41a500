#pragma once
#include <QString>

// Once the engine has reported the books damaged in a run, that is kept in a small hidden file beside
// them, naming the file as it then stood and its bytes: later starts refuse that file for as long as
// it holds the same bytes, since a check of the whole file can miss what the engine met (an index
// that lists rows its table lost passes SQLite's quick check). Other bytes are not yet a repair: they
// are taken only once a check that compares every index with its table passes.

// Marks the file, as it stands now, damaged.
void markDamaged(const QString &path);

enum class DamageMark {
    None,       // no mark
    Marked,     // the file holds the bytes the mark names
    OtherBytes, // the file holds other bytes than the mark names: replaced, repaired or only changed
    Unreadable, // something at the mark's name that cannot be read as a mark
};
// What the mark beside the file says of it. The file is read only when its details differ from the
// mark's (touched, its permissions changed, copied out and back): with the same bytes the mark is
// brought up to the new details.
DamageMark damageMarkOf(const QString &path);

// Removes the mark of a file found sound since.
void dropDamageMark(const QString &path);

// Where the mark is kept.
QString damageMarkPath(const QString &path);
