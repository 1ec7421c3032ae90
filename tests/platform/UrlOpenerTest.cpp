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

namespace {

// A stand-in opener that writes how many arguments it got and each on its own line.
std::filesystem::path fakeOpener(const std::filesystem::path& dir) {
    const auto script = dir / "fake-opener";
    // Writes the argument count first, then one line per argument, so an address split in two
    // would show as a 2. The output goes to a .tmp file that is then renamed, so whoever polls for
    // args.txt finds it complete.
    std::ofstream(script)
        << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \""
        << (dir / "args.txt").string() << ".tmp\"\nmv \"" << (dir / "args.txt").string() << ".tmp\" \""
        << (dir / "args.txt").string() << "\"\n";
    ::chmod(script.c_str(), 0755);
    return script;
}

// Polls up to 200 times, 10 ms apart, so a run that never writes the file costs about two seconds.
// A file still missing then gives an empty string, which fails the caller's comparison instead of
// hanging the test.
std::string waitForFile(const std::filesystem::path& path) {
    for (int i = 0; i < 200 && !std::filesystem::exists(path); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The match is exact from the first character: an upper-case scheme, a leading space or a leading
// dash is refused, and so is a scheme with nothing after it. A space or newline later in the
// address also refuses it.
TEST(UrlOpener, OnlyPlainHttpsAddressesAreAccepted) {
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
    // The address holds no space, since that alone would get it refused; a shell would turn ${IFS}
    // into one and run touch.
    ASSERT_TRUE(opener.open(address));
    EXPECT_EQ(waitForFile(dir.path() / "args.txt"), "1\n" + address + "\n");
    // Checked only after args.txt has appeared, so the script has already been given the address
    // by then.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
}

TEST(UrlOpener, RefusedAndUnstartableAddressesAreLogged) {
    std::vector<std::string> lines;
    // Must exist before the first open. The counts below rely on each failed open logging exactly
    // one line.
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
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("skyfling-no-such-opener"), std::string::npos);
}

} // namespace
