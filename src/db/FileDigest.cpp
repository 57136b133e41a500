#include "db/FileDigest.h"

#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {
struct HandleCloser {
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using Handle = std::unique_ptr<sqlite3, HandleCloser>;

constexpr qsizetype DigestBytes = crypto_generichash_BYTES;

// Reads every byte of the file the handle opened into the digest.
bool digestThrough(sqlite3_file *file, crypto_generichash_state &state)
{
    sqlite3_int64 size = 0;
    if (!file || !file->pMethods || file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return false;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (sqlite3_int64 offset = 0; offset < size;) {
        const int length = int(std::min<sqlite3_int64>(chunk.size(), size - offset));
        if (file->pMethods->xRead(file, chunk.data(), length, offset) != SQLITE_OK)
            return false;
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(chunk.constData()), quint64(length));
        offset += length;
    }
    return true;
}
}

std::optional<QByteArray> contentDigestOf(const QString &path)
{
    if (sodium_init() < 0)
        return std::nullopt;
    // Opening reads no page, so a damaged file opens as any other; a read-only handle makes no file
    // beside it until a statement runs, and this one runs none.
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const Handle handle(raw);
    sqlite3_file *file = nullptr;
    if (rc != SQLITE_OK || sqlite3_file_control(raw, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK)
        return std::nullopt;
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, DigestBytes);
    if (!digestThrough(file, state))
        return std::nullopt;
    unsigned char digest[DigestBytes];
    crypto_generichash_final(&state, digest, DigestBytes);
    return QByteArray(reinterpret_cast<const char *>(digest), DigestBytes).toHex();
}

bool isContentDigest(const QByteArray &text)
{
    return text.size() == 2 * DigestBytes
        && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}
