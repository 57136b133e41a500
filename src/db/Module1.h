#pragma once
// The one connection and the one recordset of the program, and the routines that open and close them.
#include "db/Connection.h"
#include "db/Recordset.h"

Connection &GlobalConnection();
Recordset &GlobalRecordset();

// Opens the database file on the global connection, closing it first when open (unless it holds a
// transaction, which stays as it is). A missing file is located with the user's help; any failure is
// shown in its own box and leaves the connection closed. The first opening of the file in a run
// checks it first (OpeningCheck.h): a file that is not the books is refused as a failure, unwritten;
// a damaged file, or one whose user names the running text order makes equal, ends the program,
// unwritten; indexes in another text order are rebuilt.
void ConnectDB();
// Closes the recordset and the connection; a connection holding an open transaction stays open
// (the transaction's end or the error report closes it).
void FechaDB();
// What `compute` makes of the global connection, opened for it and closed after it. A failure
// raises before the close: the error report closes the connection.
template <typename Compute>
auto computedFromDatabase(Compute compute)
{
    ConnectDB();
    auto result = compute(GlobalConnection());
    FechaDB();
    return result;
}
// Rolls back an open transaction and closes everything (the error report's step).
void AbortAndCloseDB();
// Opens the database and closes it again.
void LoadIgreja();

// One user action that writes more than one row: begin on the global connection,
// commit() at the end; leaving the scope without commit rolls back.
class Transaction {
public:
    Transaction();
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    bool done_ = false;
};

// The program's end: the connection closed and the books' file recorded as this run leaves it, so
// the next start need not read all of it. Nothing is recorded of a file this run did not check, or
// while a write of the program is in progress. The next opening in this process checks again.
void closeBooksAtEnd();
