#pragma once
#include <QByteArray>
#include <QString>

// What the books' file looked like when the program last closed it: where it is, its size, its
// modification and status-change times and SQLite's change counter, kept in a small file beside it
// (never inside the books). Any write to the file, by this program or another, or a file put in its
// place changes them, so a file that still looks so is the one the program left and its next start
// need not read all of it.

// Records the file as it is now. A file in the middle of a write (its journal beside it), or a
// record that cannot be written, leaves no record: the next start then reads the whole file.
void recordClosedFile(const QString &path);
// Removes the record, so that the next start reads the whole file.
void discardClosedRecord(const QString &path);
// True when the file looks as its record says.
bool isAsLastClosed(const QString &path);
// Where the record is kept: a hidden file beside the books.
QString closedRecordPath(const QString &path);

// What the system tells of the file without opening it, so that no lock the program holds on it is
// lost: its device and inode, its size, its modification and status-change times to the
// nanosecond; empty when there is no such file. Any write to the file changes it.
QByteArray fileStatusOf(const QString &path);
// Whether `text` has the form fileStatusOf gives.
bool isFileStatus(const QByteArray &text);

// The file's status with its write-ahead log's, when it has one that holds anything: in that mode a
// write goes into the log and reaches the file only at a checkpoint. Any write to the books, by any
// program in either mode, changes it.
QByteArray statusWithLogOf(const QString &path);
