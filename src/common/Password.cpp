/*
 * Protects passwords as libsodium Argon2id strings and checks a typed password against a stored
 * value. A stored value without the mark is compared as plain text instead.
 */
#include "common/Password.h"
#include "common/AppError.h"

#include <sodium.h>

namespace {
const QString Mark = QStringLiteral("$argon2id$");

void ensureSodium()
{
    // sodium_init runs once per process. A negative result means failure, and every later call
    // throws again.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw AppError(ErrorNumber::Unexpected, QStringLiteral("Falha ao iniciar a biblioteca de senhas."));
}
}

QString protectPassword(const QString &password)
{
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), quint64(utf8.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw AppError(ErrorNumber::Unexpected, QStringLiteral("Memória insuficiente para proteger a senha."));
    return QString::fromLatin1(out);
}

bool isProtectedPassword(const QString &stored)
{
    return stored.startsWith(Mark);
}

bool passwordMatches(const QString &typed, const QString &stored)
{
    if (!isProtectedPassword(stored))
        return typed == stored;
    ensureSodium();
    const QByteArray utf8 = typed.toUtf8();
    const QByteArray hash = stored.toLatin1();
    // The salt and cost parameters are read back from the stored string itself; a result of 0
    // means the password matches.
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}
