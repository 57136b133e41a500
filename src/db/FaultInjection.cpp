/*
 * Holds the faults tests arm as file-level state, which the connection and the file copies query
 * through the functions below.
 */
#include "db/FaultInjection.h"

namespace {
int countdown = 0;
QSet<QString> failingTables;
QSet<QString> failingCopies;
int currentVersion = 0;
}

namespace FaultInjection {
void failStatement(int n)
{
    countdown = n;
}

void failWritesTo(const QString &table)
{
    failingTables.insert(table.toLower());
    ++currentVersion;
}

void failCopiesTo(const QString &target)
{
    failingCopies.insert(target);
}

void reset()
{
    countdown = 0;
    failingTables.clear();
    failingCopies.clear();
    ++currentVersion;
}

bool shouldFailStatement()
{
    // Disarmed at zero; after failStatement(2) the first call leaves 1 and returns false, the
    // second reaches 0 and fails, and later calls return false.
    if (countdown <= 0)
        return false;
    return --countdown == 0;
}

bool writesFailFor(const QString &table)
{
    // Table names are lowered both when stored and when looked up, so the comparison ignores case.
    return !failingTables.isEmpty() && failingTables.contains(table.toLower());
}

int version()
{
    return currentVersion;
}

bool copyFailsTo(const QString &target)
{
    return failingCopies.contains(target);
}
}
