#pragma once
#include <QString>

// Passwords are kept only as Argon2id strings; a stored value without that mark is a password an
// older version kept in the clear, still valid until the user next signs in.
QString protectPassword(const QString &password);
bool isProtectedPassword(const QString &stored);
// Exact, case-sensitive, every character counting (blanks too), for both stored forms.
bool passwordMatches(const QString &typed, const QString &stored);
