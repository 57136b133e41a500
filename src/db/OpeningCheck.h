#pragma once
#include <QString>

class Connection;

enum class FileState { Sound, Damaged };

// The first opening of a database file in a run: the file is checked (PRAGMA quick_check) and a
// damaged one is left unwritten. A sound file whose indexes were built under another text order
// has those indexes rebuilt and the running order recorded, in one transaction, before anything
// reads through them. Raises DbError when the file cannot be read, or rebuilt when it must be.
FileState checkAtOpening(const QString &path);

// A copy taken with the journal an interrupted write left beside its source, opened once for
// writing so that SQLite undoes that write in the copy, never in the source.
bool settleCopiedJournal(const QString &copy);

// A copy that opens as a database and passes the same check, only read.
bool isIntactDatabase(const QString &path);

// Records in a database the program has just built that its indexes are in the running order.
void recordTextOrder(Connection &c);
