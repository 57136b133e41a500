#pragma once
// Fixture of the tests that need the scripted platform but no database: it is installed for
// each test and the earlier platform put back after it.
#include "common/ScriptedPlatform.h"

#include <gtest/gtest.h>

class ScriptedPlatformTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = setPlatform(&scripted); }
    void TearDown() override { setPlatform(previous_); }

    ScriptedPlatform scripted;

private:
    Platform *previous_ = nullptr;
};
