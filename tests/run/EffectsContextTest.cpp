// The effects context: each scene starts with the designed strengths and no shake, whatever the scene
// before it left, and the shake it runs takes nothing from the game's own draws, so a run played with
// shakes is the run played without them.

#include "run/EffectsContext.h"
#include "GameFixture.h"
#include "game/AutoPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/PlayerMovement.h"
#include "presentation/CameraShake.h"
#include "progression/Score.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using testsupport::GameFixture;

// Leaves the scene's context as unlike the design as the options can make it, a shake running.
void stirUp(Run::EffectsContext& effects) {
    effects.SetShakeShare(1.0f / 3.0f);
    effects.comfort.flashing = 0.0f;
    effects.comfort.colourSafe = true;
    CameraShake::ShakeOnce(5.0f, 9.0f);
}

void expectDesigned(const char* how) {
    const Run::EffectsContext& effects = testsupport::effects();
    EXPECT_FLOAT_EQ(effects.comfort.shake, 1.0f) << how;
    EXPECT_FLOAT_EQ(effects.comfort.flashing, 1.0f) << how;
    EXPECT_FALSE(effects.comfort.colourSafe) << how;
    EXPECT_LE(effects.shakeDuration, 0.0f) << how;
}

TEST(EffectsContext, EachSceneStartsWithTheDesignedStrengthsAndNoShake) {
    const struct {
        const char* how;
        std::function<void(std::unique_ptr<GameFixture>&)> next;
    } ways[] = {
        {"reloaded", [](std::unique_ptr<GameFixture>& game) { game->restart(); }},
        {"a new game",
         [](std::unique_ptr<GameFixture>& game) {
             game.reset();
             EXPECT_EQ(Run::EffectsContext::Instance, nullptr) << "the context outlived its scene";
             EXPECT_FLOAT_EQ(Run::EffectsContext::Current().flashing, 1.0f);
             game = std::make_unique<GameFixture>();
             game->runFrames(1);
         }},
    };
    for (const auto& way : ways) {
        auto game = std::make_unique<GameFixture>();
        game->runFrames(1);
        stirUp(testsupport::effects());
        game->runFrames(2);
        ASSERT_GT(testsupport::effects().shakeDuration, 0.0f) << way.how;
        way.next(game);
        expectDesigned(way.how);
    }
}

struct Outcome {
    platform::Vec2 player;
    int score = 0;
    float nextGameDraw = 0.0f;
};

// Ten seconds of the bot's play from a seed, with a strong shake asked for every quarter second or
// none at all.
Outcome playShaking(bool shaking) {
    GameFixture game(21);
    Game::AutoPlayer bot(*game.engine, 4);
    game.engine->setInputSource(&bot);
    for (int frame = 0; frame < 1200; ++frame) {
        if (shaking && frame % 30 == 0) {
            CameraShake::ShakeOnce(0.3f, 8.0f);
        }
        game.runFrames(1);
    }
    return {Player::PlayerMovement::Instance->gameObject().position(), Score::Instance->GetScore(),
            game.engine->random().value()};
}

TEST(EffectsContext, AShakeTakesNothingFromTheGamesDraws) {
    const Outcome calm = playShaking(false);
    const Outcome shaken = playShaking(true);
    ASSERT_GT(calm.score, 0) << "the bot never scored, so the run shows nothing";
    EXPECT_EQ(shaken.nextGameDraw, calm.nextGameDraw);
    EXPECT_EQ(shaken.score, calm.score);
    EXPECT_EQ(shaken.player, calm.player);
}

} // namespace
