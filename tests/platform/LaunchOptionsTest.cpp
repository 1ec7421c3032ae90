// The command line: numbers and folders are read strictly, and each mistake is one clear message
// naming the option and what it got, with the bad-usage status 2.

#include "platform/app/LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives `parseCommandLine` with made-up argument lists and checks both the options it returns and
// what it writes to stderr. Every case goes through `parse`, which pairs the two in a `Parsed`, so
// a test can judge the mode, the exit code and the wording of one call together. A table holds the
// refusals that share the same checks; the accepted limits and the tie between `--fast-forward`
// and `--replay` have tests of their own.
struct Parsed {
    platform::LaunchOptions options;
    std::string message;
};

// Takes the arguments without the program name, which it puts in front as `argv[0]`. The list is
// its own copy because `argv` needs writable characters. The insert has to come before the
// pointers are gathered: it moves the strings, and a pointer taken earlier could be left dangling.
Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "skyfling");
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    testing::internal::CaptureStderr();
    // The message starts empty because the captured text is complete only after the call has
    // returned; reading it also ends the capture, so the next `parse` can begin another.
    Parsed parsed{platform::parseCommandLine(static_cast<int>(argv.size()), argv.data(), "test"), ""};
    parsed.message = testing::internal::GetCapturedStderr();
    return parsed;
}

TEST(LaunchOptions, BadNumbersAndFoldersAreRefusedWithAClearMessage) {
    const struct {
        std::vector<std::string> args;
        // A part of the expected text, not the whole: some rows spell out the option and its
        // range, others only the quoted value. Two rows may share their arguments to look for two
        // parts of one message.
        const char* message;
    } refused[] = {
        {{"--seconds", "nan"}, "--seconds: expected a number of seconds from 0.001 to 10000000, got \"nan\""},
        {{"--seconds", "inf"}, "got \"inf\""},
        {{"--seconds", "0x1p3"}, "got \"0x1p3\""},
        {{"--seconds", "0"}, "got \"0\""},
        {{"--seconds", ""}, "--seconds: expected"},
        {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 18446744073709551615, got \"-1\""},
        {{"--seed", "999999999999999999999999"}, "got \"999999999999999999999999\""},
        {{"--seed", "18446744073709551616"}, "got \"18446744073709551616\""},
        {{"--seed", ""}, "--seed: expected a whole number from 0 to 18446744073709551615, got \"\""},
        {{"--seed", "+5"}, "got \"+5\""},
        {{"--seed", "0x10"}, "got \"0x10\""},
        {{"--frames", "0x10"},
         "--frames: expected a whole number of frames from 1 to 1000000000, got \"0x10\""},
        {{"--frames", "0"}, "got \"0\""},
        {{"--frames", "1e3"}, "got \"1e3\""},
        {{"--frames", "1000000001"}, "got \"1000000001\""},
        {{"--data-dir", ""}, "--data-dir: expected the path of a folder, got \"\""},
        {{"save", "show", "--data-dir", ""}, "--data-dir: expected the path of a folder, got \"\""},
        {{"--replay", "run.replay", "--fast-forward", "-1"},
         "--fast-forward: expected a whole number of frames from 0 to 1000000000, got \"-1\""},
        {{"--replay", "run.replay", "--fast-forward", "1000000001"}, "got \"1000000001\""},
        // The last frame is always drawn: the screenshot of frame N needs N - 1 frames skipped at most.
        {{"--replay", "run.replay", "--frames", "10", "--fast-forward", "10"},
         "--fast-forward: expected fewer frames than --frames 10, got \"10\""},
        // The drivers are named, the software one among them on every machine.
        {{"--render-driver", "nonsense"}, "--render-driver: expected a render driver of this machine ("},
        {{"--render-driver", "nonsense"}, "software"},
        {{"--render-driver", ""}, "got \"\""},
    };
    for (const auto& row : refused) {
        const Parsed parsed = parse(row.args);
        SCOPED_TRACE(testing::PrintToString(row.args));
        EXPECT_EQ(parsed.options.mode, platform::LaunchMode::Exit);
        EXPECT_EQ(parsed.options.exitCode, 2);
        EXPECT_NE(parsed.message.find(row.message), std::string::npos) << parsed.message;
        // Exactly one line break means one mistake gives one line, with no second complaint or
        // usage text after it.
        EXPECT_EQ(std::count(parsed.message.begin(), parsed.message.end(), '\n'), 1) << parsed.message;
    }
}

TEST(LaunchOptions, GoodNumbersAreTakenAsWritten) {
    // The largest seed is 2^64 - 1, one below the refused 18446744073709551616, and would not fit
    // a signed 64-bit number. Seconds may have an exponent, 2.5e1 being 25, though `--frames`
    // refuses 1e3.
    const Parsed parsed = parse({"--headless", "--seed", "18446744073709551615", "--frames", "1000000000",
                                 "--seconds", "2.5e1", "--data-dir", "/tmp/somewhere"});
    EXPECT_EQ(parsed.options.mode, platform::LaunchMode::Play);
    EXPECT_EQ(parsed.options.seed, 18446744073709551615ull);
    EXPECT_EQ(parsed.options.frames, 1000000000u);
    EXPECT_EQ(parsed.options.seconds, 25.0);
    EXPECT_EQ(parsed.options.dataDir, std::filesystem::path("/tmp/somewhere"));
    EXPECT_EQ(parsed.message, "");
    // The lowest values accepted: a seed may be 0, but frames and seconds may not.
    const Parsed smallest = parse({"--seed", "0", "--frames", "1", "--seconds", "0.001"});
    EXPECT_EQ(smallest.options.seed, 0u);
    EXPECT_EQ(smallest.options.frames, 1u);
    EXPECT_EQ(smallest.options.seconds, 0.001);
    const Parsed software = parse({"--render-driver", "software"});
    EXPECT_EQ(software.options.mode, platform::LaunchMode::Play);
    EXPECT_EQ(software.options.renderDriver, "software");
}

TEST(LaunchOptions, AFastForwardIsOnlyForAReplay) {
    // Skipping 9 of 10 frames is the most allowed, as it leaves one to draw.
    const Parsed replay = parse({"--replay", "run.replay", "--frames", "10", "--fast-forward", "9"});
    EXPECT_EQ(replay.options.mode, platform::LaunchMode::Play);
    EXPECT_EQ(replay.options.fastForward, 9u);
    EXPECT_EQ(parse({"--replay", "run.replay"}).options.fastForward, 0u);
    // The same 9 as above, so only the absent `--replay` can be the reason for the refusal.
    const Parsed live = parse({"--fast-forward", "9"});
    EXPECT_EQ(live.options.mode, platform::LaunchMode::Exit);
    EXPECT_EQ(live.options.exitCode, 2);
    EXPECT_NE(live.message.find("--fast-forward requires --replay"), std::string::npos) << live.message;
}

} // namespace
