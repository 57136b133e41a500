#pragma once
// Readable failure messages: GoogleTest prints Qt texts as quoted texts, not as bytes.
#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
