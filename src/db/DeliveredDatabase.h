#pragma once
#include <QString>

// Writes the database the program is delivered with: every table, the lookups and the first user,
// whose password is stored hashed. An existing file at the path is replaced.
void createDeliveredDatabase(const QString &path, const QString &firstUser, const QString &firstPassword);
// The same with the first user of the build settings.
void createDeliveredDatabase(const QString &path);
