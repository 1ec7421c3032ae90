// The about screen's links file: read like every file the game ships (a regular file of a few
// kilobytes, a link to one followed), every bad line named, and the game's own addresses wherever the
// file gives none.

#include "menus/AboutLinks.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

using Menus::AboutLinks;
namespace fs = std::filesystem;

// Default-constructed, it carries the game's own addresses, the baseline for links a file leaves
// out or gets wrong.
const AboutLinks kOwn;

// The first three bytes are a UTF-8 byte order mark, which must not stop the # behind it from
// starting a comment. The # in "/#channel" and "invite#x" stands inside a word and stays, while
// the one after blanks ends the line's content.
TEST(AboutLinks, AddressesKeepWhatFollowsAHashAndCommentsStartWhereAWordDoes) {
    std::string error;
    const AboutLinks links = AboutLinks::parse("\xEF\xBB\xBF# the links\n"
                                               "youtube https://v.example.org/#channel  # the videos\n"
                                               "discord https://c.example.org/invite#x\n",
                                               "links.txt", error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(links.youtube, "https://v.example.org/#channel");
    EXPECT_EQ(links.discord, "https://c.example.org/invite#x");
    EXPECT_EQ(links.twitter, kOwn.twitter);
}

// The four lines are a name without an address, a good line, an unknown name and a name with two
// addresses. The good one still counts.
TEST(AboutLinks, EveryBadLineIsNamedAndLeavesItsLinkAsItWas) {
    std::string error;
    const AboutLinks links = AboutLinks::parse("youtube\n"
                                               "twitter https://t.example.org/me\n"
                                               "forum https://f.example.org/\n"
                                               "discord https://a.example.org/ https://b.example.org/\n",
                                               "links.txt", error);
    // Messages are joined by line breaks, with none after the last.
    EXPECT_EQ(error, "links.txt:1: expected youtube, twitter or discord and one address\n"
                     "links.txt:3: expected youtube, twitter or discord and one address\n"
                     "links.txt:4: expected youtube, twitter or discord and one address");
    EXPECT_EQ(links.twitter, "https://t.example.org/me");
    EXPECT_EQ(links.youtube, kOwn.youtube);
    EXPECT_EQ(links.discord, kOwn.discord);
}

TEST(AboutLinks, OnlyARegularFileOfAFewKilobytesIsReadAndTheGamesOwnLinksStandForTheRest) {
    const testsupport::ScratchDir dir("about-links");
    std::ofstream(dir.path() / "links.txt") << "youtube https://v.example.org/mine\n";
    fs::create_symlink(dir.path() / "links.txt", dir.path() / "linked.txt");
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.txt").c_str(), 0600), 0);
    // Endless when read, and reached through a link, so the refusal must go by what the link
    // points to.
    fs::create_symlink("/dev/zero", dir.path() / "zero.txt");
    fs::create_directory(dir.path() / "folder.txt");
    // All one comment, so nothing but its size can get it refused.
    std::ofstream(dir.path() / "large.txt") << std::string(5000, '#');
    const struct {
        const char* name;
        const char* reason;
    } refused[] = {
        {"pipe.txt", "not a regular file (a pipe)"},        {"zero.txt", "not a regular file (a device)"},
        {"folder.txt", "not a regular file (a directory)"}, {"large.txt", "larger than 4096 bytes"},
        {"missing.txt", "No such file or directory"},
    };
    for (const auto& c : refused) {
        std::string error;
        const AboutLinks links = AboutLinks::load(dir.path() / c.name, error);
        // Searched for within the message, so the folder in front of the file name does not
        // matter.
        EXPECT_NE(error.find(std::string(c.name) + ": " + c.reason +
                             "; the about screen keeps the game's own links"),
                  std::string::npos)
            << error;
        EXPECT_EQ(links.youtube, kOwn.youtube);
        EXPECT_EQ(links.discord, kOwn.discord);
    }
    std::string error;
    // The link itself is no reason to refuse: its target is a small regular file.
    EXPECT_EQ(AboutLinks::load(dir.path() / "linked.txt", error).youtube, "https://v.example.org/mine");
    EXPECT_EQ(error, "");
}

} // namespace
