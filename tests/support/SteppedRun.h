#pragma once
// The game scene in a run, stepped one physics step per frame so that game time is counted exactly,
// with the helpers the auto-bounce and rocket tests share.

#include "GameFixture.h"
#include "platform/core/Vec2.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
class GameObject;
class Scene;
} // namespace platform
namespace Player {
class PlayerMovement;
}

namespace testsupport {

class SteppedRun : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    /// Starts a run with plenty of health (the save's other fields as the test set them) and lands
    /// the player; explosions and splits are off, and the spawner's entities are removed.
    void startRun();
    /// Removes every entity of a game, so that a test places its own.
    static void clearEnemies(GameFixture& g);

    Player::PlayerMovement& player();
    platform::Scene& scene();
    platform::Vec2 playerAt();
    platform::GameObject& spawn(const std::string& kind, platform::Vec2 at);
    void runSeconds(float seconds);

    GameFixture game;
};

} // namespace testsupport
