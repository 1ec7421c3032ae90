// The house advert's card in the layout check at every window size, over the run summary.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "ads/HouseAdService.h"
#include "player/PlayerMovement.h"

namespace {

using testsupport::GameFixture;

class Watcher : public platform::AdShowListener {
public:
    void OnShowStart(const std::string&) override {}
    void OnShowClick(const std::string&) override {}
    void OnShowFailure(const std::string&, platform::AdShowError, const std::string&) override {}
    void OnShowComplete(const std::string&, platform::AdCompletionState) override {}
};

// Both cards: the full-screen one while it cannot be skipped yet, and the rewarded one.
void openCard(GameFixture& game, const std::string& placement) {
    static HouseAdService house;
    static Watcher watcher;
    house.forget(&watcher);
    game.engine->services().provide(&house);
    game.clickButton("Start Button");
    game.landPlayer();
    Player::PlayerMovement::Instance->KillPlayer("spike");
    house.show(placement, &watcher);
    game.runFrames(3);
}

const bool videoRegistered =
    testsupport::registerLayoutScreen("house advert", [](GameFixture& game) { openCard(game, "video"); });
const bool rewardedRegistered = testsupport::registerLayoutScreen(
    "house rewarded advert", [](GameFixture& game) { openCard(game, "rewardedVideo"); });

} // namespace
