/*
 * Test helpers for raw file bytes, for a database left as a program stopped mid-transaction would
 * leave it, and for waiting past a file's timestamps. leaveHalfWritten changes a staging copy so
 * `source` stays untouched. While the transaction is still open it copies the staging file and its
 * journal onto `target`, then rolls back and deletes the staging copy.
 */
#include "support/FileFixtures.h"
#include "db/Connection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives the marker bytes, not an empty array, so a missing file
    // never compares equal to an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void writeBytes(const QString &path, const QByteArray &content)
{
    // Missing parent folders are created first, so a path in a new folder can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(content), content.size());
}

void leaveHalfWritten(const QString &source, const QString &target, const std::function<void(Connection &)> &write)
{
    const QString staging = target + QStringLiteral(".staging");
    QFile::remove(staging);
    ASSERT_TRUE(QFile::copy(source, staging));
    // Owner read and write are set so the connection can change the staging copy, whatever
    // permissions the copy kept.
    QFile::setPermissions(staging, QFile::ReadOwner | QFile::WriteOwner);
    Connection c;
    c.open(staging);
    // A small cache spills the change into the file before the commit.
    c.execute(QStringLiteral("PRAGMA cache_size = 2"));
    c.begin();
    write(c);
    // Old target files are removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(target);
    QFile::remove(target + QStringLiteral("-journal"));
    ASSERT_TRUE(QFile::copy(staging, target));
    ASSERT_TRUE(QFile::copy(staging + QStringLiteral("-journal"), target + QStringLiteral("-journal")));
    // The rollback comes only after both copies, so `target` keeps the mid-change bytes while the
    // staging file is undone and then deleted.
    c.rollback();
    c.close();
    QFile::remove(staging);
    ASSERT_NE(bytesOf(target), bytesOf(source)) << "the fixture wrote nothing before stopping";
}

void waitPastTimesOf(const QString &path)
{
    const QFileInfo info(path);
    const QDateTime latest = std::max(info.fileTime(QFileDevice::FileModificationTime),
                                      info.fileTime(QFileDevice::FileMetadataChangeTime));
    // Polls every 5 ms until the clock is 25 ms past the later of the two times, so a change made
    // afterwards gets a strictly later stamp.
    while (QDateTime::currentDateTime() <= latest.addMSecs(25))
        QThread::msleep(5);
}
