/*
 * Derives every path from one folder: the one setProgramFolder set, or else the user's
 * AppLocalDataLocation, so setting it moves the database and the backup paths together.
 */
#include "db/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
// Empty means no folder was set.
QString overridden;

QString databaseIn(const QString &folder)
{
    return QDir(folder).filePath(QString::fromLatin1(AppPaths::DatabaseFileName));
}
}

namespace AppPaths {
QString programFolder()
{
    return overridden.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) : overridden;
}

void setProgramFolder(const QString &folder)
{
    overridden = folder;
}

QString databasePath()
{
    return databaseIn(programFolder());
}

QString backupFolder()
{
    return QDir(programFolder()).filePath(QString::fromLatin1(BackupFolderName));
}

QString backupDatabasePath()
{
    return databaseIn(backupFolder());
}

QString earlierProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString deliveredTemplatePath()
{
    // Relative to the binary's folder, one level up and into share.
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("../share/") + QString::fromLatin1(TemplateFileName));
}
}
