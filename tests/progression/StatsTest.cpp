// The lobby's kill-event panel and the statistics screen: the event's text, bar and hint, the
// statistics' level rule, and the erase behind its confirmation.

#include "progression/Stats.h"
#include "GameFixture.h"
#include "menus/OptionsManager.h"
#include "platform/core/Scene.h"
#include "platform/text/Language.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "progression/EventScript.h"
#include "progression/LevelController.h"
#include "save/SaveManager.h"
#include "save/SaveWriter.h"

#include <gtest/gtest.h>

namespace {

// Opens the lobby as a returning player sees it, presses its buttons by object name and compares
// the screens with the save behind them. The constructor gets past the first start, so each test
// begins in the lobby with a save it may edit in place. Edits to that save do not reach the
// screens by themselves: a test either asks for an update or makes its edits before opening the
// screen. What is kept on disk is judged separately, through the text in the preferences store.
class LobbyScreensTest : public ::testing::Test {
protected:
    LobbyScreensTest() {
        game.passFirstStart();
        game.runFrames(1);
    }

    platform::Scene& scene() { return game.engine->scene(); }
    Game::PlayerSave& save() { return SaveManager::Instance->state; }
    platform::GameObject& object(const std::string& name) {
        platform::GameObject* o = scene().find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    const std::string& label(const std::string& name) {
        return object(name).getComponent<platform::TextLabel>()->text();
    }
    // A click as the pointer makes it, on a button that must be showing.
    void click(const std::string& name) {
        platform::GameObject& button = object(name);
        // A failed ASSERT leaves only this helper; the test that called it goes on without the
        // click. The check covers the parents too, so a button inside a hidden screen counts as
        // not showing.
        ASSERT_TRUE(button.activeInHierarchy()) << name;
        button.getComponent<platform::Button>()->click();
        game.runFrames(1);
    }
    std::string storedText() { return game.store->getString("save"); }

    testsupport::GameFixture game;
};

// The bar's horizontal scale is the kills divided by the target, so 750 of 1,500 gives 0.5.
// Reaching the target exactly already unlocks: at 1,500 the text gains its suffix and the hint
// goes away.
TEST_F(LobbyScreensTest, TheEventReadsItsCountUntilTheTargetThenUnlocked) {
    const struct {
        int kills;
        const char* text;
        float fraction;
        bool hint;
    } cases[] = {{0, "0/1,500", 0.0f, true},
                 {750, "750/1,500", 0.5f, true},
                 {1500, "1,500/1,500 (UNLOCKED)", 1.0f, false}};
    // The bar is built at full scale; the panel shows the fraction reached.
    platform::GameObject& bar = object("Event Bar");
    for (const auto& c : cases) {
        save().eventKills = c.kills;
        // The kills were written straight into the save, so the panel has to be told to read them
        // again.
        EventScript::Instance->UpdateProgress();
        EXPECT_EQ(label("Event Progress"), c.text);
        EXPECT_FLOAT_EQ(bar.localScale().x, c.fraction) << c.kills;
        EXPECT_EQ(object("Event Hint").activeSelf(), c.hint) << c.kills;
    }
}

TEST_F(LobbyScreensTest, StatisticsShowTheSaveAndItsLevelRule) {
    // All the figures are set before the screen is opened, since nothing asks it to refresh
    // afterwards. They differ from one another, so a value shown under the wrong heading would be
    // noticed.
    save().xp = 332.0f;
    save().kills = 1234;
    save().distanceTravelled = 98765;
    save().highScore = 4200;
    save().deaths = 17;
    click("Stats Button");
    EXPECT_TRUE(object("Statistics").activeSelf());
    EXPECT_FALSE(object("Lobby").activeSelf()) << "the screen takes the lobby's place";
    EXPECT_EQ(label("Kills Value"), "1,234");
    EXPECT_EQ(label("Distance Value"), "98,765");
    EXPECT_EQ(label("High score Value"), "4,200");
    EXPECT_EQ(label("Deaths Value"), "17");
    // A total exactly on the first threshold: level 2 by the save's rule, 1 on the run summary.
    EXPECT_EQ(label("Level Value"), "2");
    // This rule wants the total to pass 332, not merely reach it. The run summary's bonus follows
    // the same rule when it takes 53 XP to get from 280 to 333.
    EXPECT_EQ(LevelController::GetLevel(332), 1);
    click("Statistics Back");
    EXPECT_TRUE(object("Lobby").activeSelf());
    EXPECT_TRUE(object("Start Button").activeSelf());
}

TEST_F(LobbyScreensTest, EraseAsksFirstAndCancelKeepsEverything) {
    save().money = 5000;
    save().xp = 2000.0f;
    SaveManager::Instance->Save();
    // A copy of the stored text from before the question opens. Finding the same text at the end
    // shows that neither asking nor cancelling changed the stored record, beyond the money still
    // held in memory.
    const std::string before = storedText();
    click("Stats Button");
    click("Erase All");
    EXPECT_TRUE(object("Erase Confirmation").activeSelf());
    EXPECT_FALSE(object("Erase All").activeInHierarchy()) << "the question's buttons are the only ones up";
    click("Cancel");
    EXPECT_FALSE(object("Erase Confirmation").activeSelf());
    EXPECT_TRUE(object("Erase All").activeInHierarchy());
    EXPECT_EQ(save().money, 5000);
    EXPECT_EQ(storedText(), before);
}

// Whether a text holds a lower-case letter of the game's alphabets (Latin, its accented letters
// and Cyrillic), read as UTF-8.
bool hasLowerCase(const std::string& text) {
    // The index moves by whole characters, not bytes, so the middle of a longer character is never
    // taken for a letter of its own.
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (byte >= 'a' && byte <= 'z') {
                return true;
            }
            ++i;
            continue;
        }
        // A sequence cut off at the end of the text gets a zero for its second byte, so nothing is
        // read past the end.
        const auto next = static_cast<unsigned char>(i + 1 < text.size() ? text[i + 1] : 0);
        // Joins the low five bits of the first byte with the low six of the second. For é, stored
        // as C3 A9, this gives 0xC0 + 0x29 = 0xE9. The result has a meaning only for two-byte
        // characters, which the next condition makes sure of.
        const unsigned code = ((byte & 0x1Fu) << 6u) | (next & 0x3Fu);
        // 0xDF to 0xFF are the small accented Latin letters from ß on, with 0xF7 left out because
        // it is the division sign. 0x430 to 0x45F are the small Cyrillic letters.
        if ((byte & 0xE0u) == 0xC0u &&
            ((code >= 0xDFu && code <= 0xFFu && code != 0xF7u) || (code >= 0x430u && code <= 0x45Fu))) {
            return true;
        }
        i += (byte & 0xE0u) == 0xC0u ? 2 : ((byte & 0xF0u) == 0xE0u ? 3 : 4);
    }
    return false;
}

// The question's buttons are in capitals like every other button, in every language.
TEST_F(LobbyScreensTest, TheEraseQuestionsButtonsAreInCapitals) {
    click("Stats Button");
    click("Erase All");
    // Finds the label anew and returns a copy of its text on each call, so the loop below reads
    // the caption as it stands right after a change of language. No frame is run in between, so an
    // open screen has to change its captions at once.
    const auto caption = [this](const char* button) {
        return object(button).child(0).getComponent<platform::TextLabel>()->text();
    };
    EXPECT_EQ(caption("Erase"), "ERASE");
    EXPECT_EQ(caption("Cancel"), "CANCEL");
    for (const platform::Language& language : platform::languages()) {
        platform::chooseLanguage(std::string(language.code));
        for (const char* button : {"Erase", "Cancel"}) {
            EXPECT_FALSE(caption(button).empty()) << button << " in " << language.code;
            EXPECT_FALSE(hasLowerCase(caption(button))) << caption(button) << " in " << language.code;
        }
    }
    platform::chooseLanguage("");
}

TEST_F(LobbyScreensTest, ConfirmedEraseStartsAFreshRecordThatIsStoredAndSavesAgain) {
    save().money = 5000;
    save().xp = 2000.0f;
    save().juiceUpgrade = 3;
    SaveManager::Instance->Save();
    // Gives the options a key of their own in the store. The ASSERT below confirms that it is
    // there; otherwise its absence after the erase would prove nothing.
    Menus::OptionsManager::Instance->options.music = false;
    Menus::OptionsManager::Instance->Save();
    game.store->flush();
    ASSERT_TRUE(game.store->hasKey("options"));
    click("Stats Button");
    click("Erase All");
    click("Erase");
    game.runFrames(2);
    game.store->flush();
    EXPECT_FALSE(game.store->hasKey("options")) << "the erase deletes every key, the options too";
    // Both records are compared as written text, which covers every field the writer puts out and
    // not just the three changed above.
    const std::string fresh = Game::SaveWriter::write(Game::PlayerSave{});
    EXPECT_EQ(Game::SaveWriter::write(save()), fresh);
    game.store->flush();
    EXPECT_EQ(storedText(), fresh) << "the new record is stored at once";
    EXPECT_TRUE(object("First Start").activeSelf()) << "a fresh record begins with the first start again";

    save().money = 7;
    SaveManager::Instance->Save();
    game.store->flush();
    // A second store on the same path has to read what was really written, not what the first one
    // holds in memory. That is why the flush comes before it.
    platform::PreferencesStore reopened(game.data.path());
    EXPECT_EQ(SaveStore::Deserialize(reopened.getString("save")).money, 7) << "saving works after the erase";
}

} // namespace
