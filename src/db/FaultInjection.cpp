#include "db/FaultInjection.h"

namespace {
int countdown = 0;
QSet<QString> failingTables;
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

void reset()
{
    countdown = 0;
    failingTables.clear();
    ++currentVersion;
}

bool shouldFailStatement()
{
    if (countdown <= 0)
        return false;
    return --countdown == 0;
}

bool writesFailFor(const QString &table)
{
    return !failingTables.isEmpty() && failingTables.contains(table.toLower());
}

int version()
{
    return currentVersion;
}
}
