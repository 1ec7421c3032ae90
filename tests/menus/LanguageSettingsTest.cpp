// The language screen on the whole game scene: the system's language shows until the player
// chooses one; a choice shows at once on every label, the one under the card included, is kept with
// the options (never in the save text) and survives a restart; the system's choice gives it back.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "menus/OptionsManager.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/text/Language.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::GameFixture;

void openLanguage(GameFixture& game) {
    game.clickButton("Settings Button");
    game.clickButton("Language Button");
}

const bool languageRegistered = testsupport::registerLayoutScreen("language", openLanguage);

class LanguageSettingsTest : public ::testing::Test {
protected:
    LanguageSettingsTest() { game.passFirstStart(); }
    ~LanguageSettingsTest() override {
        platform::chooseLanguage("");
        platform::setSystemLanguage(platform::english());
    }

    std::string caption(const std::string& button) const {
        return game.object(button + " Caption").getComponent<platform::TextLabel>()->text();
    }
    std::string label(const std::string& name) const {
        return game.object(name).getComponent<platform::TextLabel>()->text();
    }
    platform::Color tint(const std::string& button) const {
        return game.object(button).getComponent<platform::Image>()->color();
    }

    GameFixture game;
};

TEST_F(LanguageSettingsTest, AChoiceShowsAtOnceEverywhereAndIsKeptWithTheOptions) {
    openLanguage(game);
    EXPECT_EQ(caption("Language System"), "System: English");
    EXPECT_EQ(tint("Language System"), (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    game.clickButton("Language de");
    game.runFrames(1);
    EXPECT_EQ(label("Language Heading"), "SPRACHE");
    EXPECT_EQ(caption("Language Back"), "ZURÜCK");
    EXPECT_EQ(caption("Language System"), "System: English");
    EXPECT_EQ(caption("Language de"), "Deutsch") << "each language keeps its own name";
    // The lobby under the settings was written again too, its money in German digits.
    EXPECT_EQ(caption("Settings Button"), "OPTIONEN");
    EXPECT_EQ(tint("Language de"), (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(tint("Language System"), (platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    const std::string stored = game.store->getString("options");
    EXPECT_NE(stored.find("language=de\n"), std::string::npos) << stored;
    EXPECT_EQ(game.store->getString("save").find("language"), std::string::npos);

    game.restart();
    EXPECT_EQ(caption("Start Button"), "START");
    EXPECT_EQ(caption("Settings Button"), "OPTIONEN");
    openLanguage(game);
    game.clickButton("Language ru");
    EXPECT_EQ(caption("Start Button"), "ИГРАТЬ");
    game.clickButton("Language System");
    EXPECT_EQ(caption("Start Button"), "START");
    EXPECT_NE(game.store->getString("options").find("language=\n"), std::string::npos);
}

TEST_F(LanguageSettingsTest, TheSystemsLanguageShowsUntilOneIsChosen) {
    platform::setSystemLanguage(*platform::findLanguage("fr"));
    game.restart();
    EXPECT_EQ(caption("Start Button"), "JOUER");
    openLanguage(game);
    EXPECT_EQ(caption("Language System"), "Système\u00A0: Français");
    game.clickButton("Language es");
    EXPECT_EQ(caption("Start Button"), "JUGAR");
    game.clickButton("Language Back");
    EXPECT_TRUE(game.shown("Settings"));
    EXPECT_EQ(label("Settings Heading"), "AJUSTES");
}

} // namespace
