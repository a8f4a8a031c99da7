// A window on a scripted TCP client, both writing into one journal, for the command tests.
#pragma once

#include <gtest/gtest.h>

#include "tests/commands/JournalWindow.h"
#include "tests/commands/ScriptedTcpClient.h"

namespace zrk::testing {

/// A fresh window on a scripted client whose state reads 0 until a test scripts it.
class SubmissionFixture : public ::testing::Test {
protected:
    Journal journal;
    ScriptedTcpClient client{journal};
    JournalWindow window{client, journal};
};

}  // namespace zrk::testing
