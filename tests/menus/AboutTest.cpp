// The about screen: each link button hands its address from data/links.txt to the desktop's
// opener; without an opener the press is logged and the game goes on. Either way the address shows
// on the card, saying whether a browser is opening it, and goes when the screen is opened again.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "platform/core/Log.h"
#include "platform/system/UrlOpener.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

using testsupport::GameFixture;

// Runs while the program's globals are set up, before any test starts. The variable only gives the
// call a place to run.
const bool aboutRegistered =
    testsupport::registerLayoutScreen("about", [](GameFixture& game) { game.clickButton("About Button"); });

// A stand-in opener that appends each address it is given to a file.
std::filesystem::path recordingOpener(const std::filesystem::path& dir) {
    const auto script = dir / "opener";
    // The stream is a temporary, closed at the end of the statement. The script is thus complete,
    // and no longer open for writing, when it is run; Linux refuses to execute a file still open
    // for writing.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" << (dir / "opened.txt").string()
                          << "\"\n";
    ::chmod(script.c_str(), 0755);
    return script;
}

// Polls for about three seconds (300 rounds of 10 ms). On a timeout it returns what is there, so
// the caller's comparison shows how far the opener got. A file not yet created reads as empty
// text.
std::string waitForLines(const std::filesystem::path& path, std::size_t lines) {
    std::string text;
    for (int i = 0; i < 300; ++i) {
        std::ifstream in(path);
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
        // Counts line ends, so an address still being written does not count as a line.
        if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return text;
}

TEST(About, EachLinkOpensItsAddress) {
    testsupport::ScratchDir dir("about");
    // Declared before the game, which is handed a pointer to it, so it is destroyed after the
    // game.
    platform::UrlOpener opener(recordingOpener(dir.path()).string());
    GameFixture game;
    game.engine->services().provide(&opener);
    game.passFirstStart();
    game.clickButton("About Button");
    game.clickButton("Videos Link");
    // Waiting for each address before the next click keeps the file in click order, even if the
    // openers would otherwise overlap.
    waitForLines(dir.path() / "opened.txt", 1);
    game.clickButton("Profile Link");
    waitForLines(dir.path() / "opened.txt", 2);
    game.clickButton("Chat Link");
    EXPECT_EQ(waitForLines(dir.path() / "opened.txt", 3), "https://www.example.org/skyfling/videos\n"
                                                          "https://www.example.org/skyfling/profile\n"
                                                          "https://www.example.org/skyfling/chat\n");
    game.clickButton("About Back");
}

TEST(About, WithoutAnOpenerThePressIsLogged) {
    GameFixture game;
    game.passFirstStart();
    std::vector<std::string> lines;
    // The listener writes into lines by reference, so lines is declared first and outlives it.
    platform::LogListener listener([&lines](std::string_view line) { lines.emplace_back(line); });
    game.clickButton("About Button");
    game.clickButton("Chat Link");
    // Exactly one line: a press logged twice fails as well.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("https://www.example.org/skyfling/chat") != std::string::npos;
                            }),
              1);
    game.clickButton("About Back");
}

// One way an opener can turn out, with the link to press and the exact card text expected; name
// becomes the test's suffix.
struct AddressCase {
    const char* name;
    /// The opener's program: none, one that runs, one that cannot be started, or one that runs and
    /// finds no browser.
    enum class Opener { None, Working, Missing, Failing } opener;
    const char* link;
    const char* shown;
};

class AboutAddress : public ::testing::TestWithParam<AddressCase> {};

// Follows the card through its whole cycle: empty at first, the final text once the opener's
// outcome is known, and empty again after the screen is closed and reopened.
TEST_P(AboutAddress, ShowsWhereTheLinkGoesAndWhetherItOpens) {
    const AddressCase& c = GetParam();
    testsupport::ScratchDir dir("about");
    std::string program = recordingOpener(dir.path()).string();
    // The recording script exists in every case; here the path is pointed at a file that was never
    // made.
    if (c.opener == AddressCase::Opener::Missing) {
        program = (dir.path() / "no-such-opener").string();
    } else if (c.opener == AddressCase::Opener::Failing) {
        program = (dir.path() / "failing-opener").string();
        // It starts properly and fails only through its exit status, so the outcome is known only
        // after it has ended.
        std::ofstream(program) << "#!/bin/sh\nexit 4\n";
        ::chmod(program.c_str(), 0755);
    }
    platform::UrlOpener opener(program);
    GameFixture game;
    // The opener is built in all cases but made known to the game only here, so None tests a game
    // that has no such service.
    if (c.opener != AddressCase::Opener::None) {
        game.engine->services().provide(&opener);
    }
    game.passFirstStart();
    game.clickButton("About Button");
    // Held by reference across the close and reopen below, so the later checks read the same
    // label.
    const auto& line = *game.object("About Address").getComponent<platform::TextLabel>();
    EXPECT_EQ(line.text(), "");
    game.clickButton(c.link);
    // Until the opener has ended (a few seconds at most), the card says what it knows so far.
    for (int i = 0; i < 300 && line.text() != c.shown; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The opener runs outside the game, so frames must go on for its outcome to reach the
        // card.
        game.runFrames(1);
    }
    EXPECT_EQ(line.text(), c.shown);
    game.clickButton("About Back");
    game.clickButton("About Button");
    EXPECT_EQ(line.text(), "") << "an old address stays behind";
    // The text may be right before the script has written its line. Waiting keeps the scratch
    // folder in scope until then.
    if (c.opener == AddressCase::Opener::Working) {
        waitForLines(dir.path() / "opened.txt", 1);
    }
}

// The last argument names each test by its case, as in "Opening". GoogleTest wants these names
// unique and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Openers, AboutAddress,
    ::testing::Values(AddressCase{"Opening", AddressCase::Opener::Working, "Videos Link",
                                  "Opening in your browser:\nhttps://www.example.org/skyfling/videos"},
                      AddressCase{"NoOpener", AddressCase::Opener::None, "Chat Link",
                                  "No browser could be started. The address:\n"
                                  "https://www.example.org/skyfling/chat"},
                      AddressCase{"OpenerMissing", AddressCase::Opener::Missing, "Profile Link",
                                  "No browser could be started. The address:\n"
                                  "https://www.example.org/skyfling/profile"},
                      AddressCase{"OpenerFindsNoBrowser", AddressCase::Opener::Failing, "Videos Link",
                                  "No browser could be started. The address:\n"
                                  "https://www.example.org/skyfling/videos"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
