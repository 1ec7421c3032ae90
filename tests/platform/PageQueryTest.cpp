// The page's address as the browser's command line: each key stands for its option, values are
// checked for what the option can take, and nothing else gets through.

#include "platform/app/PageQuery.h"
#include "platform/app/LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

// Compares whole argument lists, so order counts as well as content. The order is not the query's:
// mute comes after seconds and frames in one row, yet --mute leads the expected list. Switches set
// to 0, false or off add nothing, and neither does delta=real.
TEST(PageQuery, EachKeyStandsForItsOption) {
    const struct {
        const char* query;
        // An option with a value takes two entries, so seed=3 becomes "--seed", "3"; a switch
        // takes one.
        Arguments arguments;
    } cases[] = {
        {"", {}},
        {"?", {}},
        {"?autoplay&seed=3", {"--autoplay", "--seed", "3"}},
        {"autoplay&seed=3", {"--autoplay", "--seed", "3"}},
        {"?seconds=60&frames=900&mute&ads=off&delta=fixed",
         {"--mute", "--seconds", "60", "--frames", "900", "--ads", "off", "--fixed-delta"}},
        {"?mute=1&fps=true&log-input=on&report-runs", {"--mute", "--fps", "--log-input", "--report-runs"}},
        {"?mute=0&fps=false&autoplay=off&delta=real", {}},
        // Empty pairs are skipped; a key given twice counts with its last value.
        {"?&&seed=1&seed=7&", {"--seed", "7"}},
        {"?mute&mute=0", {}},
        // Percent escapes and the form's spaces.
        {"?seed=%33%34&ads=h%6Fuse", {"--seed", "34", "--ads", "house"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.query);
        std::string error;
        const std::optional<Arguments> arguments = platform::argumentsFromQuery(row.query, error);
        // Must be an ASSERT, since the next line dereferences the optional; a refused query ends
        // the test here and shows the parser's reason.
        ASSERT_TRUE(arguments.has_value()) << error;
        EXPECT_EQ(*arguments, row.arguments);
    }
}

TEST(PageQuery, WhatNoOptionTakesIsRefusedWithTheReason) {
    const struct {
        const char* query;
        // A fragment looked for anywhere in the error, so the message may say more around it.
        const char* reason;
    } cases[] = {
        {"?data-dir=/tmp", "\"data-dir\", which the game does not take"},
        {"?replay=run.txt", "\"replay\", which the game does not take"},
        {"?screenshot", "\"screenshot\", which the game does not take"},
        {"?seed", "seed=\"\": expected a value"},
        {"?frames=", "frames=\"\": expected a value"},
        {"?ads=network", "ads=\"network\": expected house or off"},
        {"?delta=0.5", "delta=\"0.5\": expected fixed or real"},
        {"?mute=loud", "mute=\"loud\": expected nothing, 1, true"},
        {"?seed=%3", "broken %-escape in \"seed=%3\""},
        {"?se%zzd=1", "broken %-escape"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.query);
        std::string error;
        EXPECT_FALSE(platform::argumentsFromQuery(row.query, error).has_value());
        EXPECT_NE(error.find(row.reason), std::string::npos) << error;
    }
}

// Feeds the translated list to the real command-line parser, so an option spelled differently on
// the two sides fails here.
TEST(PageQuery, TheArgumentsReadAsTheCommandLineReadsThem) {
    std::string error;
    std::optional<Arguments> arguments =
        platform::argumentsFromQuery("?autoplay&seed=3&seconds=2.5&mute&ads=off&delta=fixed", error);
    ASSERT_TRUE(arguments.has_value()) << error;
    std::string program = "skyfling";
    std::vector<char*> argv{program.data()};
    // Taken by reference because argv keeps pointers into these strings; pointers into a loop copy
    // would dangle by the time the parser runs.
    for (std::string& argument : *arguments) {
        argv.push_back(argument.data());
    }
    // The program name sits in slot 0 and the query yields nine arguments, so the count passed is
    // 10.
    const platform::LaunchOptions options =
        platform::parseCommandLine(static_cast<int>(argv.size()), argv.data(), "test");
    EXPECT_EQ(options.mode, platform::LaunchMode::Play);
    EXPECT_TRUE(options.autoplay);
    EXPECT_EQ(options.seed, 3u);
    // 2.5 has an exact binary form, so plain equality holds.
    EXPECT_EQ(options.seconds, 2.5);
    EXPECT_TRUE(options.mute);
    EXPECT_EQ(options.ads, "off");
    EXPECT_TRUE(options.fixedDelta);
    // A desktop has no page: its own command line counts.
    EXPECT_FALSE(platform::pageQuery().has_value());
}

} // namespace
