#pragma once
// What the entity, score and hit tests share: the game scene in a run, with the upgrade chances
// switched off so each hit does only what a test asks for.

#include "GameFixture.h"

#include <string>

namespace platform {
class GameObject;
}
namespace Player {
class PlayerMovement;
}

namespace testsupport {

class RunFixture {
public:
    /// Starts a run with 150 health and lands the player; explosions, splits and missiles are off.
    explicit RunFixture(std::uint64_t seed = 1);

    Player::PlayerMovement& player();
    /// A copy of a template, awake, at a position (well away from the player unless told).
    platform::GameObject& spawn(const std::string& templateName, platform::Vec2 at = {-40.0f, 60.0f});
    /// Runs frames until the object has been swept, or gives up.
    bool gone(platform::ObjectHandle handle, int maxFrames = 5);

    GameFixture game;
};

} // namespace testsupport
