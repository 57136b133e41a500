#include "db/DatabaseFiles.h"
#include "db/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool copyWithoutReplacing(const QString &source, const QString &target)
{
    if (QFileInfo::exists(target))
        return false;
    const QString temporary = target + QStringLiteral(".copiando");
    QFile::remove(temporary);
    // rename() refuses an existing target, so a file that appeared meanwhile is kept too.
    if (!QFile::copy(source, temporary) || !QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        return false;
    }
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

void installDeliveredDatabase(const QString &templatePath)
{
    if (QFileInfo::exists(AppPaths::databasePath()) || QFileInfo::exists(AppPaths::backupDatabasePath())
        || !QFileInfo(templatePath).isFile())
        return;
    QDir().mkpath(AppPaths::backupFolder());
    copyWithoutReplacing(templatePath, AppPaths::databasePath());
    copyWithoutReplacing(templatePath, AppPaths::backupDatabasePath());
}
