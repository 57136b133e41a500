#pragma once
#include <QString>

// Copies a database file to a place where none is: written under a temporary name, checked (the
// size of the source, and `accept` when given) and renamed, so a failed copy never leaves half a
// file, and an existing file is never replaced.
bool copyWithoutReplacing(const QString &source, const QString &target,
                          bool (*accept)(const QString &copy) = nullptr);

// On the first start the program's folder holds no database and no backup: both are copied from
// the delivered template. A folder that holds either is left as it is, so the books are never
// replaced (a missing database beside its backup is located by the user at the connection).
void installDeliveredDatabase(const QString &templatePath);

// Earlier builds kept the books in `earlierFolder` (beside the program). When the program's folder
// holds no database and no backup, the database found there is copied over; the backup found there
// is copied over whenever the program's folder lacks its own (so one a start did not finish is made
// at the next). Each copy is checked before it takes its place; the earlier files are only read.
// Raises AppError when a copy fails, so that the program never starts on an empty book while the
// books are elsewhere.
void carryOverEarlierDatabase(const QString &earlierFolder);

// The program's folder before the first window: what interrupted copies left removed, the earlier
// books carried over, else the template.
void readyProgramFolder(const QString &earlierFolder, const QString &templatePath);
