#pragma once
#include <QByteArray>
#include <QString>

// Writes a small file the program keeps beside the books (a record, a mark): the content goes into a
// new file of its own in the same folder, which is then renamed over `path`. Whatever stood at
// `path`, an old file or a link, is replaced and never written through, so nothing written here can
// reach the books. A folder at `path`, or a folder that cannot be written, leaves nothing: false.
bool writeBeside(const QString &path, const QByteArray &content);

// A hidden file beside the books: ".<books' name><suffix>".
QString hiddenFileBeside(const QString &path, const QString &suffix);
