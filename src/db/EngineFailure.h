#pragma once
// What a failure of the database engine means to the treasurer.
#include <QString>

// The error report's description of a failure the engine reported with `code` (an extended result
// code) and `engineText` (its own message): the failures a treasurer can meet are told in Portuguese,
// with what to do, and the engine's text follows in parentheses for support. Any other failure keeps
// the engine's text as it is (our own SQL functions and triggers raise Portuguese texts already).
QString describeEngineFailure(int code, const QString &engineText);
