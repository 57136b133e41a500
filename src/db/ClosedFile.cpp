#include "db/ClosedFile.h"
#include "db/BesideFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <optional>

#include <sys/stat.h>

namespace {
// The header's file change counter (bytes 24 to 27, big-endian), which every committed write moves.
constexpr qint64 CounterEnd = 28;

bool holdsAnUnfinishedWrite(const QString &path)
{
    for (const char *beside : {"-journal", "-wal"}) {
        const QFileInfo file(path + QLatin1String(beside));
        if (file.exists() && file.size() > 0)
            return true;
    }
    return false;
}

std::optional<QByteArray> stampOf(const QString &path)
{
    if (holdsAnUnfinishedWrite(path))
        return std::nullopt;
    const QByteArray status = fileStatusOf(path);
    QFile file(path);
    if (status.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(CounterEnd);
    if (header.size() < CounterEnd)
        return std::nullopt;
    return status + ' ' + QByteArray::number(qFromBigEndian<quint32>(header.constData() + 24)) + '\n';
}

QByteArray nanoseconds(const timespec &time)
{
    return QByteArray::number(qint64(time.tv_sec)) + '.' + QByteArray::number(qint64(time.tv_nsec));
}
}

QByteArray fileStatusOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return QByteArray::number(quint64(status.st_dev)) + ' ' + QByteArray::number(quint64(status.st_ino)) + ' '
        + QByteArray::number(qint64(status.st_size)) + ' ' + nanoseconds(status.st_mtim) + ' '
        + nanoseconds(status.st_ctim);
}

bool isFileStatus(const QByteArray &text)
{
    // Device, inode, size, and the two times as seconds (before 1970 below zero) and nanoseconds.
    static const QRegularExpression form(
        QStringLiteral("^[0-9]+ [0-9]+ [0-9]+ -?[0-9]+\\.[0-9]+ -?[0-9]+\\.[0-9]+$"));
    return form.match(QString::fromLatin1(text)).hasMatch();
}

QByteArray statusWithLogOf(const QString &path)
{
    // The first reader of books in that mode makes an empty log, which holds no write.
    const QString log = path + QStringLiteral("-wal");
    const QByteArray status = fileStatusOf(path);
    return QFileInfo(log).size() > 0 ? status + " | " + fileStatusOf(log) : status;
}

QString closedRecordPath(const QString &path)
{
    return hiddenFileBeside(path, QStringLiteral(".fechado"));
}

void recordClosedFile(const QString &path)
{
    const auto stamp = stampOf(path);
    if (!stamp) {
        discardClosedRecord(path);
        return;
    }
    // Written whole under another name and renamed, so a record is never half there.
    writeBeside(closedRecordPath(path), *stamp);
}

void discardClosedRecord(const QString &path)
{
    QFile::remove(closedRecordPath(path));
}

bool isAsLastClosed(const QString &path)
{
    QFile record(closedRecordPath(path));
    if (!record.open(QIODevice::ReadOnly))
        return false;
    const auto stamp = stampOf(path);
    return stamp && record.read(stamp->size() + 1) == *stamp;
}
