// The statistics screen and its erase question, and the run summary while its bar fills, in the
// layout check at every window size.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "entities/SpawnEnemies.h"
#include "player/PlayerMovement.h"
#include "progression/LevelController.h"
#include "progression/Score.h"

namespace {

using testsupport::GameFixture;

const bool statisticsRegistered = testsupport::registerLayoutScreen(
    "statistics", [](GameFixture& game) { game.clickButton("Stats Button"); });
const bool eraseQuestionRegistered =
    testsupport::registerLayoutScreen("erase question", [](GameFixture& game) {
        game.clickButton("Stats Button");
        game.clickButton("Erase All");
    });
// A run worth a level-up: the bar fills, the banner and the money pop-up are up.
const bool fillingSummaryRegistered =
    testsupport::registerLayoutScreen("run summary filling", [](GameFixture& game) {
        game.clickButton("Start Button");
        game.landPlayer();
        Player::PlayerMovement::Instance->contacts.kills = 300;
        Game::SpawnEnemies::Instance->SetDistTravelled(9000);
        Score::Instance->totalScore = 99999.0f;
        Player::PlayerMovement::Instance->KillPlayer("lava");
        game.runFrames(300);
    });

// With an advert service that can offer a video, the reward button shows beside LOBBY.
const bool offerSummaryRegistered =
    testsupport::registerLayoutScreen("run summary with offer", [](GameFixture& game) {
        game.clickButton("Start Button");
        game.landPlayer();
        LevelController::Instance->OfferReward(true);
        Player::PlayerMovement::Instance->KillPlayer("spike");
    });

} // namespace
