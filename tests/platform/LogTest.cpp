#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, ListenersSeeEachLineAsWritten) {
    std::vector<std::string> lines;
    platform::setLogToStderr(false);
    {
        platform::LogListener listener([&](std::string_view line) { lines.emplace_back(line); });
        platform::log("Creating new save file");
        platform::log("splittin");
    }
    platform::log("after the listener left");
    platform::setLogToStderr(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"Creating new save file", "splittin"}));
}
