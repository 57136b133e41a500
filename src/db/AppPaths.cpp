#include "db/AppPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString overridden;
}

namespace AppPaths {
QString programFolder()
{
    return overridden.isEmpty() ? QCoreApplication::applicationDirPath() : overridden;
}

void setProgramFolder(const QString &folder)
{
    overridden = folder;
}

QString databasePath()
{
    return QDir(programFolder()).filePath(QString::fromLatin1(DatabaseFileName));
}

QString backupFolder()
{
    return QDir(programFolder()).filePath(QStringLiteral("BKP_Dados"));
}

QString backupDatabasePath()
{
    return QDir(backupFolder()).filePath(QString::fromLatin1(DatabaseFileName));
}

QString deliveredTemplatePath()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("../share/") + QString::fromLatin1(TemplateFileName));
}
}
