/*
 * Checks password storage. protectPassword gives a salted hash, so two calls differ and neither
 * contains the password. passwordMatches compares exactly, and compares a stored value that is not
 * protected as clear text, with case, spaces and accents all counting.
 */
#include "common/Password.h"

#include <gtest/gtest.h>

namespace {
TEST(Password, StoredHashHidesThePasswordAndChecksExactly)
{
    const QString stored = protectPassword(QStringLiteral("Senha Boa"));
    EXPECT_TRUE(isProtectedPassword(stored));
    EXPECT_FALSE(stored.contains("Senha"));
    EXPECT_NE(protectPassword(QStringLiteral("Senha Boa")), stored) << "salted";
    EXPECT_TRUE(passwordMatches(QStringLiteral("Senha Boa"), stored));
    for (const char *wrong : {"senha boa", "Senha Boa ", "Senha", "", " Senha Boa"})
        EXPECT_FALSE(passwordMatches(QString::fromUtf8(wrong), stored)) << wrong;
}

TEST(Password, ClearPasswordOfAnOlderVersionMatchesOnlyItself)
{
    EXPECT_FALSE(isProtectedPassword("velha"));
    EXPECT_TRUE(passwordMatches("velha", "velha"));
    EXPECT_FALSE(passwordMatches("VELHA", "velha"));
    EXPECT_FALSE(passwordMatches("velha ", "velha"));
    // Accented text must match both as clear text and through the hash.
    EXPECT_TRUE(passwordMatches(QStringLiteral("ação"), QStringLiteral("ação")));
    EXPECT_TRUE(passwordMatches(QStringLiteral("ação"), protectPassword(QStringLiteral("ação"))));
}
}
