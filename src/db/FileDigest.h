#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

// A digest of the whole file's bytes (BLAKE2b, 32 bytes, as hex text), read through SQLite's own file
// layer: the program's connection may hold locks on the file, which closing any other descriptor of it
// would drop. None when the file cannot be read.
std::optional<QByteArray> contentDigestOf(const QString &path);

// Whether `text` has the form of such a digest.
bool isContentDigest(const QByteArray &text);
