#pragma once
#include <QString>
#include <QStringList>

class Connection;

enum class FileState {
    Sound,
    NotBooks,             // not an SQLite file holding the program's tables
    Damaged,              // the books, but a check of the file fails, or they are marked damaged
    SameUserNames,        // the books, but two user names are one under the running text order
    UnreadableDamageMark, // something stands at the damage mark's name that cannot be read as one
};

struct CheckedFile {
    FileState state = FileState::Sound;
    QStringList sameUserNames; // with SameUserNames: the two names, as stored
};

// The first opening of a database file in a run. Nothing is written to a file before it is known to
// be the program's books, sound: a file an earlier run met damaged is refused while it holds the same
// bytes, and so is any file whose damage mark cannot be read; with other bytes it is taken only when
// every index matches its table (PRAGMA integrity_check, under a notice since it takes seconds), and
// else its mark is brought up to these bytes. The header, the schema and the program's tables are
// read at every opening, the whole file (PRAGMA quick_check) only when it is not as the program last
// closed it. A file a stopped program left half-written is checked in a copy
// where its journal is played first. A sound file whose indexes were built under another text order
// has those indexes rebuilt and the running order recorded, in one transaction, before anything reads
// through them. Raises DbError when the file cannot be read, or rebuilt when it must be.
CheckedFile checkAtOpening(const QString &path);

// The check of the opening, made while the program's connection holds the file open (after another
// program changed it): true when the file is no longer the books, or they are damaged. A check that
// cannot run says nothing: false.
bool failsCheckWhileOpen(const QString &path);

// An SQLite file holding this program's tables, only read.
bool isProgramDatabase(const QString &path);

// A copy taken with the journal an interrupted write left beside its source, opened once for
// writing so that SQLite undoes that write in the copy, never in the source.
bool settleCopiedJournal(const QString &copy);

// A copy that holds this program's tables and passes the whole check, only read.
bool isIntactDatabase(const QString &path);

// Where the opening check plays a half-written file's journal, beside the file.
QString settlingCopyPath(const QString &path);

// Records in a database the program has just built that its indexes are in the running order.
void recordTextOrder(Connection &c);
