#include "db/ClosedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <optional>

namespace {
// The header's file change counter (bytes 24 to 27, big-endian), which every committed write moves.
constexpr qint64 CounterEnd = 28;

std::optional<QByteArray> stampOf(const QString &path)
{
    const QFileInfo journal(path + QStringLiteral("-journal"));
    if (journal.exists() && journal.size() > 0)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(CounterEnd);
    if (header.size() < CounterEnd)
        return std::nullopt;
    const QFileInfo info(path);
    return QByteArray::number(info.size()) + ' '
        + QByteArray::number(info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch()) + ' '
        + QByteArray::number(info.fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch()) + ' '
        + QByteArray::number(qFromBigEndian<quint32>(header.constData() + 24)) + '\n';
}
}

QString closedRecordPath(const QString &path)
{
    const QFileInfo books(path);
    return books.dir().filePath(u'.' + books.fileName() + QStringLiteral(".fechado"));
}

void recordClosedFile(const QString &path)
{
    const auto stamp = stampOf(path);
    if (!stamp) {
        QFile::remove(closedRecordPath(path));
        return;
    }
    // Written whole under another name and renamed, so a record is never half there.
    QSaveFile record(closedRecordPath(path));
    if (record.open(QIODevice::WriteOnly) && record.write(*stamp) == stamp->size())
        record.commit();
}

bool isAsLastClosed(const QString &path)
{
    QFile record(closedRecordPath(path));
    if (!record.open(QIODevice::ReadOnly))
        return false;
    const auto stamp = stampOf(path);
    return stamp && record.read(stamp->size() + 1) == *stamp;
}
