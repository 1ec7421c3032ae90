/*
 * Exercises the log through a listener and through a log file. The stderr switch is shared by the
 * whole program, so both tests turn it off before logging and back on before they finish.
 */
#include "platform/core/Log.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

TEST(Log, ListenersSeeEachLineAsWritten) {
    std::vector<std::string> lines;
    platform::setLogToStderr(false);
    {
        // The listener's lifetime is its registration, so the inner scope must close before the
        // third line is logged. The view is copied into a string to outlive the call.
        platform::LogListener listener([&](std::string_view line) { lines.emplace_back(line); });
        platform::log("Creating new save file");
        platform::log("splittin");
    }
    platform::log("after the listener left");
    platform::setLogToStderr(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"Creating new save file", "splittin"}));
}

TEST(Log, TheLogFileIsNeverALinkOrAPipe) {
    testsupport::ScratchDir dir("log-file");
    const std::filesystem::path victim = dir.path() / "victim.txt";
    std::ofstream(victim) << "not yours";
    const std::filesystem::path link = dir.path() / "link.log";
    std::filesystem::create_symlink(victim, link);
    const std::filesystem::path pipe = dir.path() / "pipe.log";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    platform::setLogToStderr(false);
    // A link, a pipe and a directory must each be refused with a reason. Logging after each
    // refusal shows that nothing reaches the link's target.
    for (const auto& refused : {link, pipe, dir.path()}) {
        std::string why;
        EXPECT_FALSE(platform::openLogFile(refused, why)) << refused;
        EXPECT_FALSE(why.empty());
        platform::log("must not land anywhere");
    }
    const std::filesystem::path file = dir.path() / "skyfling.log";
    // The temporary stream closes at the semicolon, so the text is on disk before the log opens
    // and must survive it.
    std::ofstream(file) << "earlier\n";
    std::string why;
    ASSERT_TRUE(platform::openLogFile(file, why)) << why;
    platform::log("Creating new save file");
    platform::closeLogFile();
    platform::setLogToStderr(true);
    EXPECT_EQ(testsupport::readRaw(victim), "not yours");
    EXPECT_EQ(testsupport::readRaw(file), "earlier\nCreating new save file\n");
}
