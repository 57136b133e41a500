#include "db/BesideFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#include <unistd.h>

bool writeBeside(const QString &path, const QByteArray &content)
{
    // Made anew under a name no other file has, so no link can stand there.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open() || file.write(content) != content.size() || !file.flush() || ::fsync(file.handle()) != 0)
        return false;
    // rename() replaces a link itself, where QSaveFile and an open for writing would follow it.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

QString hiddenFileBeside(const QString &path, const QString &suffix)
{
    const QFileInfo books(path);
    return books.dir().filePath(u'.' + books.fileName() + suffix);
}
