// A save that could not be read fully is told on the first screen: what happened and the name and
// folder of the copy kept of the old text, on a card of its own that OK or Escape dismisses, after
// which the screen it stood over comes up; a clean save shows no notice.

#include "menus/SaveNotice.h"
#include "GameFixture.h"
#include "LayoutCheck.h"
#include "platform/input/InputFrame.h"
#include "platform/ui/TextLabel.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using testsupport::GameFixture;

constexpr const char* kUnreadable = "<PlayerSave><highScore>abc</highScore><money>-5</money>";
constexpr const char* kBadValue =
    "<PlayerSave>\n  <startedSaveFile>true</startedSaveFile>\n  <money>lots</money>\n</PlayerSave>";

// Stores the text as the save and starts the game again on it.
void restartOn(GameFixture& game, const char* text) {
    game.store->setString("save", text);
    game.restart();
}

const std::string& shownText(GameFixture& game, const std::string& name) {
    return game.object(name).getComponent<platform::TextLabel>()->text();
}

const bool noticeRegistered = testsupport::registerLayoutScreen(
    "save notice", [](GameFixture& game) { restartOn(game, kUnreadable); }, true);

struct NoticeCase {
    const char* name;
    const char* text;
    const char* what;
    const char* keptPrefix;
    const char* screenAfter;
};

class SaveNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(SaveNoticeTest, NamesTheKeptCopyAloneOnScreenUntilOkThenShowsTheFirstScreen) {
    const NoticeCase& c = GetParam();
    GameFixture game;
    restartOn(game, c.text);
    ASSERT_TRUE(SaveManager::Instance->store().keptCopy().has_value());
    const std::filesystem::path kept = SaveManager::Instance->store().keptCopy()->path;
    EXPECT_EQ(kept.filename().string().rfind(c.keptPrefix, 0), 0u) << kept;
    EXPECT_TRUE(std::filesystem::exists(kept));

    ASSERT_TRUE(game.shown("Save Notice"));
    EXPECT_FALSE(game.shown("First Start"));
    EXPECT_FALSE(game.shown("Lobby"));
    EXPECT_EQ(shownText(game, "Save Notice What"), c.what);
    EXPECT_EQ(shownText(game, "Save Notice File"), "A copy was kept as " + kept.filename().string());
    EXPECT_EQ(shownText(game, "Save Notice Folder"), "in the folder " + kept.parent_path().string());

    game.clickButton("Save Notice OK");
    EXPECT_FALSE(game.shown("Save Notice"));
    EXPECT_TRUE(game.shown(c.screenAfter));
    EXPECT_FALSE(SaveManager::Instance->store().keptCopy().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveNoticeTest,
    ::testing::Values(NoticeCase{"Unreadable", kUnreadable,
                                 "Your save could not be read, so the game starts afresh.",
                                 "save-unreadable-", "First Start"},
                      NoticeCase{"BadValue", kBadValue,
                                 "A value in your save could not be read and was reset.", "save-badvalue-",
                                 "Lobby"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveNotice, EscapeDismissesItForTheSessionAndACleanSaveShowsNone) {
    GameFixture game;
    restartOn(game, kBadValue);
    ASSERT_TRUE(game.shown("Save Notice"));
    platform::InputFrame escape;
    escape.setKey(platform::Key::Escape, true);
    game.input.push(escape);
    game.input.idle();
    game.runFrames(2);
    EXPECT_FALSE(game.shown("Save Notice"));
    EXPECT_TRUE(game.shown("Lobby"));
    // The repaired record was stored, so the next start reads it cleanly.
    game.restart();
    EXPECT_FALSE(game.shown("Save Notice"));
    EXPECT_TRUE(game.shown("Lobby"));
}

TEST(SaveNotice, ALongFolderKeepsItsLastNamesWhole) {
    struct Row {
        const char* folder;
        std::size_t most;
        const char* shown;
    };
    const Row rows[] = {
        {"/home/ana/.local/share/skyfling", 44, "/home/ana/.local/share/skyfling"},
        {"/home/someone-with-a-long-name/.local/share/skyfling", 30, "\u2026/.local/share/skyfling"},
        {"/data/a-single-folder-name-far-longer-than-the-line", 20,
         "\u2026/a-single-folder-name-far-longer-than-the-line"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Menus::SaveNotice::shownFolder(row.folder, row.most), row.shown) << row.folder;
    }
}

} // namespace
