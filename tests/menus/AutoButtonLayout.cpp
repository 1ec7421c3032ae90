// The run with the auto-bounce control shown: it keeps clear of every other button at every size.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "save/SaveManager.h"

namespace {

const bool autoControlRegistered =
    testsupport::registerLayoutScreen("run with the auto-bounce control", [](testsupport::GameFixture& game) {
        SaveManager::Instance->state.autoUpgrade = 1;
        game.clickButton("Start Button");
        game.landPlayer();
    });

} // namespace
