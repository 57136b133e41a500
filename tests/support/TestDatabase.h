#pragma once
// Fixture of every test that touches the database: a fresh delivered database in a temporary
// program folder, the scripted platform installed, faults disarmed.
#include "common/ScriptedPlatform.h"
#include "db/Connection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

inline constexpr const char *TestFirstUser = "ADMIN";
inline constexpr const char *TestFirstPassword = "segredo";

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A separate connection on the test database, for checking what was stored.
    Connection &db();
    Rows rows(const QString &sql, const QVariantList &params = {});
    QVariant scalar(const QString &sql, const QVariantList &params = {});
    void exec(const QString &sql, const QVariantList &params = {});
    QString dbPath() const;

    QTemporaryDir folder;
    ScriptedPlatform scripted;

private:
    Platform *previous_ = nullptr;
    std::unique_ptr<Connection> check_;
};

// A copy of the delivered database made once per test program (hashing the first password is slow).
QString deliveredDatabaseTemplate();
