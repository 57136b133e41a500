#pragma once
#include <QString>

// Once the engine has reported the books damaged in a run, that is kept in a small hidden file beside
// them, naming the file as it then stood: later starts refuse that file without a look, since a
// check of the whole file can miss what the engine met (an index that lists rows its table lost
// passes SQLite's quick check).

// Marks the file, as it stands now, damaged.
void markDamaged(const QString &path);
// True while the file is the one marked. A mark of a file since changed or replaced (a backup
// restored over it, the file repaired) is dropped.
bool isMarkedDamaged(const QString &path);
// Where the mark is kept.
QString damageMarkPath(const QString &path);
