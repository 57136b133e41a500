#include "db/DamageMark.h"
#include "db/BesideFiles.h"
#include "db/ClosedFile.h"

#include <QFile>

namespace {
// Only what the system tells without opening the books: the program may hold locks on them.
QByteArray markOf(const QString &path)
{
    const QByteArray status = fileStatusOf(path);
    return status.isEmpty() ? status : status + '\n';
}
}

QString damageMarkPath(const QString &path)
{
    return hiddenFileBeside(path, QStringLiteral(".danificado"));
}

void markDamaged(const QString &path)
{
    if (const QByteArray mark = markOf(path); !mark.isEmpty())
        writeBeside(damageMarkPath(path), mark);
}

bool isMarkedDamaged(const QString &path)
{
    QFile mark(damageMarkPath(path));
    if (!mark.open(QIODevice::ReadOnly))
        return false;
    const QByteArray expected = markOf(path);
    if (!expected.isEmpty() && mark.read(expected.size() + 1) == expected)
        return true;
    mark.close();
    QFile::remove(mark.fileName());
    return false;
}
