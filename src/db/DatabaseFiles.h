#pragma once
#include <QString>

// Copies a database file to a place where none is: written under a temporary name and renamed,
// so a failed copy never leaves half a file, and an existing file is never replaced.
bool copyWithoutReplacing(const QString &source, const QString &target);

// On the first start the program's folder holds no database and no backup: both are copied from
// the delivered template. A folder that holds either is left as it is, so the books are never
// replaced (a missing database beside its backup is located by the user at the connection).
void installDeliveredDatabase(const QString &templatePath);
