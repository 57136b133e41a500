#include "db/DamageMark.h"
#include "db/BesideFiles.h"
#include "db/ClosedFile.h"
#include "db/FileDigest.h"

#include <QByteArrayList>
#include <QFile>

#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A mark is two lines: the file's details, then the digest of its bytes.
void writeMark(const QString &path, const QByteArray &details, const QByteArray &digest)
{
    writeBeside(damageMarkPath(path), details + '\n' + digest + '\n');
}

// A mark is a few hundred bytes: more is no mark of the program's.
constexpr qsizetype MarkRoom = 4096;

// The mark's text; none when something stands at its name that cannot be read.
std::optional<QByteArray> markText(const QString &markPath)
{
    // Not blocking, so that a pipe left at the name cannot hold the start.
    const int fd = ::open(QFile::encodeName(markPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray text(MarkRoom, Qt::Uninitialized);
    const ssize_t read = ::read(fd, text.data(), size_t(text.size()));
    ::close(fd);
    if (read < 0)
        return std::nullopt;
    text.truncate(read);
    return text;
}

enum class AtName { Nothing, Folder, Other };

AtName whatStandsAt(const QString &markPath)
{
    struct stat status {};
    // A link is followed, as a read of the mark would; one that leads nowhere names no mark.
    if (::stat(QFile::encodeName(markPath).constData(), &status) != 0)
        return errno == ENOENT ? AtName::Nothing : AtName::Other;
    return S_ISDIR(status.st_mode) ? AtName::Folder : AtName::Other;
}
}

QString damageMarkPath(const QString &path)
{
    return hiddenFileBeside(path, QStringLiteral(".danificado"));
}

void markDamaged(const QString &path)
{
    const QByteArray details = fileStatusOf(path);
    if (details.isEmpty())
        return;
    // A file that cannot be read whole is marked by its details alone: a start that finds them changed
    // cannot tell its bytes, and refuses it as a mark it cannot read.
    writeMark(path, details, contentDigestOf(path).value_or(QByteArray()));
}

DamageMark damageMarkOf(const QString &path)
{
    const QString markPath = damageMarkPath(path);
    switch (whatStandsAt(markPath)) {
    case AtName::Nothing:
    case AtName::Folder: return DamageMark::None;
    case AtName::Other: break;
    }
    const std::optional<QByteArray> text = markText(markPath);
    if (!text)
        return DamageMark::Unreadable;
    const QByteArrayList lines = text->split('\n');
    // Not a mark at all (a link to the books a tool left at the name, say): it marks nothing.
    if (!isFileStatus(lines.first())) {
        QFile::remove(markPath);
        return DamageMark::None;
    }
    const QByteArray details = fileStatusOf(path);
    if (lines.first() == details)
        return DamageMark::Marked;
    // A mark whose bytes cannot be compared, as one an earlier version made of the details alone.
    if (lines.size() < 2 || !isContentDigest(lines[1]))
        return DamageMark::Unreadable;
    const std::optional<QByteArray> digest = contentDigestOf(path);
    // Bytes that cannot be read are not known to be other bytes.
    if (!digest)
        return DamageMark::Marked;
    if (*digest != lines[1])
        return DamageMark::OtherBytes;
    writeMark(path, details, *digest);
    return DamageMark::Marked;
}

void dropDamageMark(const QString &path)
{
    QFile::remove(damageMarkPath(path));
}
