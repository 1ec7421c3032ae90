// Opening links: only plain https addresses pass, the opener gets the address as one argument with
// no shell in between, and a missing opener is logged without stopping anything.

#include "platform/system/UrlOpener.h"
#include "TestSupport.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// A stand-in opener that writes how many arguments it got and each on its own line.
std::filesystem::path fakeOpener(const std::filesystem::path& dir) {
    // The path comes back to the caller as the program to run. The script and its output share the
    // scratch directory, so each test sees only its own opener's arguments.
    const auto script = dir / "fake-opener";
    // The script writes to args.txt.tmp and then renames it, so args.txt appears complete in one
    // step. Without the rename, waitForFile could see the file exist while it is still half
    // written.
    std::ofstream(script)
        << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \""
        << (dir / "args.txt").string() << ".tmp\"\nmv \"" << (dir / "args.txt").string() << ".tmp\" \""
        << (dir / "args.txt").string() << "\"\n";
    ::chmod(script.c_str(), 0755);
    return script;
}

// Polls every 10 ms for up to 200 rounds, about two seconds, until the file exists. If it never
// appears, the stream does not open and the result is an empty string, so the caller's comparison
// fails instead of the test hanging.
std::string waitForFile(const std::filesystem::path& path) {
    for (int i = 0; i < 200 && !std::filesystem::exists(path); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits (a few seconds at most) for the latest opener to end.
platform::UrlOpener::Outcome waitForEnd(const platform::UrlOpener& opener) {
    // At most 500 rounds of 10 ms, about five seconds. An opener that outlasts them yields
    // Running, which no expected outcome in this file equals.
    for (int i = 0; i < 500 && opener.latest() == platform::UrlOpener::Outcome::Running; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return opener.latest();
}

TEST(UrlOpener, OnlyPlainHttpsAddressesAreAccepted) {
    // The refused rows stay close to an accepted address: another scheme, no host, a space or
    // newline inside, something before the scheme. Upper-case HTTPS is refused too, although
    // schemes ignore case in general, so the check is stricter than the standard.
    const struct {
        const char* address;
        bool accepted;
    } rows[] = {
        {"https://www.example.org/skyfling", true},
        {"https://example.org/a?b=c&d=e#f", true},
        {"http://example.org/", false},
        {"HTTPS://example.org/", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nrm", false},
        {" https://example.org/", false},
        {"-https://example.org/", false},
        {"", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(platform::UrlOpener::acceptable(row.address), row.accepted) << row.address;
    }
}

TEST(UrlOpener, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    testsupport::ScratchDir dir("opener");
    platform::UrlOpener opener(fakeOpener(dir.path()).string());
    // Shell syntax in an address stays text: nothing runs, nothing expands.
    const std::string address =
        "https://example.org/x;touch${IFS}" + (dir.path() / "pwned").string() + "&$(id)|`id`'\"*";
    ASSERT_TRUE(opener.open(address));
    // The leading 1 is the argument count, then comes the address byte for byte. A shell in
    // between would have split it at the semicolon or expanded ${IFS} and $(id), changing one or
    // the other.
    EXPECT_EQ(waitForFile(dir.path() / "args.txt"), "1\n" + address + "\n");
    // Looked at only after args.txt has arrived, when the opener has run.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
}

TEST(UrlOpener, RefusedAndUnstartableAddressesAreLogged) {
    std::vector<std::string> lines;
    // The listener holds a reference to lines, so lines is declared first and outlives it.
    platform::LogListener listener([&lines](std::string_view line) { lines.emplace_back(line); });
    testsupport::ScratchDir dir("opener");
    platform::UrlOpener opener(fakeOpener(dir.path()).string());
    EXPECT_FALSE(opener.open("http://example.org/"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("http://example.org/"), std::string::npos);
    EXPECT_NE(lines[0].find("Refused"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "args.txt"));

    platform::UrlOpener missing("skyfling-no-such-opener");
    EXPECT_FALSE(missing.open("https://example.org/"));
    // The count runs on from the refusal above: one line for it, one for the program that cannot
    // be started.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("skyfling-no-such-opener"), std::string::npos);
}

TEST(UrlOpener, AnEndedOpenerLeavesNoZombieAndSaysWhetherABrowserTookTheAddress) {
    testsupport::ScratchDir dir("opener");
    const auto failing = dir.path() / "failing-opener";
    std::ofstream(failing) << "#!/bin/sh\nexit 3\n";
    ::chmod(failing.c_str(), 0755);
    // The exit status decides the outcome: the fake opener ends with a successful mv and counts as
    // Opened, while exit 3 counts as Failed.
    const struct {
        std::string program;
        platform::UrlOpener::Outcome outcome;
    } rows[] = {{fakeOpener(dir.path()).string(), platform::UrlOpener::Outcome::Opened},
                {failing.string(), platform::UrlOpener::Outcome::Failed}};
    for (const auto& row : rows) {
        platform::UrlOpener opener(row.program);
        EXPECT_EQ(opener.latest(), platform::UrlOpener::Outcome::None);
        ASSERT_TRUE(opener.open("https://example.org/"));
        // The end must be seen before the check below means anything. With WNOHANG, waitpid gives
        // 0 while a child still runs, -1 when there is none, and a positive process id only for an
        // ended child that nobody collected.
        EXPECT_EQ(waitForEnd(opener), row.outcome) << row.program;
        // Nothing ended is left for anyone to collect: the opener waited for its own child.
        EXPECT_LE(::waitpid(-1, nullptr, WNOHANG), 0) << row.program << " left a zombie";
    }
}

} // namespace
