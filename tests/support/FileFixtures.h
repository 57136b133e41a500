#pragma once
// Files as tests find them and leave them: their bytes, a database a stopped program left
// half-written, and the clock let past a file's times.
#include <QByteArray>
#include <QString>

#include <functional>

class Connection;

// The file's bytes; "(missing)" when there is no such file.
QByteArray bytesOf(const QString &path);
void writeBytes(const QString &path, const QByteArray &content);

// Makes `target` the database `source` as a program stopped in the middle of `write` leaves it: part
// of the change in the file, the journal that undoes it beside. `source` is left as it was.
void leaveHalfWritten(const QString &source, const QString &target, const std::function<void(Connection &)> &write);

// Waits until a change made now shows in the file's modification and status-change times, which the
// system keeps to the tick of a coarse clock.
void waitPastTimesOf(const QString &path);
