// The manual page and the bash completion the build makes, and the help, against the flag table they
// are all made from: each names every flag the help shows, and none the scripts keep to themselves.

#include "platform/app/CommandLineFlags.h"
#include "platform/app/LaunchOptions.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kBuild = SKYFLING_BUILD_DIR;

// A file that cannot be opened reads as an empty string, which the test's first two assertions
// turn into a clear failure.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the text holds the flag as a word of its own ("--screenshot" is not in "--screenshot-moment").
bool namesFlag(const std::string& text, std::string_view flag, bool roffEscaped) {
    // For the page each dash becomes a regex for a backslash and a dash, so "--ads" is looked for
    // as "\-\-ads". Other characters go in unescaped, so a flag's name must hold nothing special
    // to a regex.
    std::string written;
    for (const char c : flag) {
        written += roffEscaped && c == '-' ? std::string("\\\\-") : std::string(1, c);
    }
    // The lookahead refuses a match that runs on into a small letter or a dash, with or without
    // its roff backslash.
    return std::regex_search(text, std::regex(written + "(?![a-z]|\\\\?-)"));
}

std::string helpText() {
    std::vector<std::string> args{"skyfling", "--help"};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        // These pointers lead into the strings of args, which therefore must not grow or go away
        // before the parser has run.
        argv.push_back(arg.data());
    }
    testing::internal::CaptureStdout();
    platform::parseCommandLine(static_cast<int>(argv.size()), argv.data(), "test");
    return testing::internal::GetCapturedStdout();
}

TEST(CommandLineDocs, PageCompletionAndHelpNameEveryShownFlagAndNoHiddenOne) {
    const std::string page = readText(kBuild / "skyfling.6");
    const std::string completion = readText(kBuild / "skyfling.bash-completion");
    const std::string help = helpText();
    ASSERT_FALSE(page.empty()) << "the build made no manual page";
    ASSERT_FALSE(completion.empty()) << "the build made no completion";
    for (const platform::CommandLineFlag& flag : platform::commandLineFlags()) {
        // Comparing with shown checks both ways at once: a shown flag has to be found and a hidden
        // one has to be missing.
        const bool shown = flag.group != platform::FlagGroup::Hidden;
        EXPECT_EQ(namesFlag(page, flag.name, true), shown) << flag.name;
        EXPECT_EQ(namesFlag(completion, flag.name, false), shown) << flag.name;
        EXPECT_EQ(namesFlag(help, flag.name, false), shown) << flag.name;
        if (shown && !flag.value.empty()) {
            // The page sets a flag's value in italics, between roff's \fI and \fR.
            EXPECT_NE(page.find("\\fI" + std::string(flag.value) + "\\fR"), std::string::npos) << flag.name;
        }
        for (const std::string_view choice : flag.choices) {
            EXPECT_NE(completion.find(choice), std::string::npos) << flag.name << " " << choice;
        }
    }
    for (const platform::CommandLineCommand& command : platform::commandLineCommands()) {
        EXPECT_NE(page.find(std::string(command.words)), std::string::npos) << command.words;
        // The quotes make the match cover the command's whole phrase, not a part of a longer one.
        EXPECT_NE(completion.find("\"" + std::string(command.words) + "\""), std::string::npos)
            << command.words;
    }
    // And the help shows no flag the table lacks.
    std::set<std::string> table{"--help", "--version"};
    for (const platform::CommandLineFlag& flag : platform::commandLineFlags()) {
        // Hidden flags go in as well; the loop above has already checked that the help leaves them
        // out.
        table.insert(std::string(flag.name));
    }
    const std::regex anyFlag("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), anyFlag); it != std::sregex_iterator();
         ++it) {
        EXPECT_TRUE(table.contains(it->str())) << it->str();
    }
}

// What bash offers after the words typed so far, the last one being completed.
std::string completed(const std::string& words) {
    // The completion fills bash arrays, so bash is started explicitly from popen's shell. The
    // single quotes keep that outer shell from expanding the variables, so neither words nor the
    // build path may contain one. COMP_CWORD is the last index: "save show --d" makes four words
    // with the program's name, and index 3 is completed.
    const std::string command =
        "bash -c 'source \"" + (kBuild / "skyfling.bash-completion").string() + "\"; COMP_WORDS=(skyfling " +
        words + "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _skyfling; echo \"${COMPREPLY[*]}\"'";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            out += buffer;
        }
        pclose(pipe);
    }
    // echo joins the offers with spaces on one line, and its newline is cut off here.
    return out.substr(0, out.find('\n'));
}

TEST(CommandLineDocs, BashCompletesFlagsTheirValuesAndCommands) {
    testsupport::ScratchDir dir("completion");
    std::ofstream(dir.path() / "run.replay") << "";
    std::filesystem::create_directory(dir.path() / "folder");
    struct Case {
        std::string words;
        std::string offered;
    };
    // A pair of quotes as the last word is an empty word just begun, which asks for everything
    // that fits there. An empty second string means nothing may be offered.
    const Case cases[] = {
        {"--a", "--ads --autoplay"},
        {"--ads \"\"", "house off"},
        {"--test-scene r", "render render-post"},
        {"--screenshot-", ""},
        {"--seed \"\"", ""},
        {"save \"\"", "show check"},
        {"save show --d", "--data-dir"},
        {"--replay " + (dir.path() / "r").string(), (dir.path() / "run.replay").string()},
        {"--data-dir " + (dir.path() / "f").string(), (dir.path() / "folder").string()},
    };
    for (const Case& c : cases) {
        // The offers are compared as one string, so their order counts too.
        EXPECT_EQ(completed(c.words), c.offered) << c.words;
    }
}

} // namespace
