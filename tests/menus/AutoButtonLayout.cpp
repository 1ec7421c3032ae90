// The run with the auto-bounce control shown, ready and recharging with its explanation beside it:
// it keeps clear of every other button at every size, and its key cap and explanation hold their
// words in every language.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "player/PlayerMovement.h"
#include "save/SaveManager.h"

namespace {

const bool autoControlRegistered =
    testsupport::registerLayoutScreen("run with the auto-bounce control", [](testsupport::GameFixture& game) {
        SaveManager::Instance->state.autoUpgrade = 1;
        game.clickButton("Start Button");
        game.landPlayer();
    });

const bool autoRechargeRegistered = testsupport::registerLayoutScreen(
    "run with the auto-bounce control recharging", [](testsupport::GameFixture& game) {
        SaveManager::Instance->state.autoUpgrade = 1;
        game.clickButton("Start Button");
        game.landPlayer();
        // As a bounce leaves it: the control counts down and explains itself the first time.
        Player::PlayerMovement::Instance->autoBounce.readyToAuto = false;
    });

} // namespace
