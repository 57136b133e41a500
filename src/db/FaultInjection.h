#pragma once
// Lets tests make the database fail on purpose, so that every rollback path can be run.
#include <QSet>
#include <QString>

namespace FaultInjection {
// The Nth statement run from now on (1 = the next one) fails; 0 disarms.
void failStatement(int n);
// Every insert, update or delete on the table fails (compared ignoring case).
void failWritesTo(const QString &table);
// Every copy of a database file to `target` fails once its temporary copy is written, as on a full disk.
void failCopiesTo(const QString &target);
void reset();

// Used by the connection.
bool shouldFailStatement(); // counts one statement
bool writesFailFor(const QString &table);
int version();
// Used by the file copies.
bool copyFailsTo(const QString &target);
}
