/*
 * Brings the game scene into a run with the player landed, then lets tests reach the player, place
 * copies of templates and wait for an object to be removed.
 */
#include "EntityHelpers.h"

#include "platform/core/Scene.h"
#include "player/PlayerMovement.h"
#include "save/SaveManager.h"

#include <stdexcept>

namespace testsupport {

RunFixture::RunFixture(std::uint64_t seed) : game(seed) {
    // Room above the hit heals, so a heal of 25 and one of 125 end apart.
    SaveManager::Instance->state.juiceUpgrade = 9;
    game.startRun();
    game.landPlayer();
    Player::PlayerMovement& p = player();
    p.contacts.explosionChance = 0.0f;
    p.contacts.splitChance = 0.0f;
    p.contacts.missileChance = 0.0f;
}

Player::PlayerMovement& RunFixture::player() {
    return *Player::PlayerMovement::Instance;
}

platform::GameObject& RunFixture::spawn(const std::string& templateName, platform::Vec2 at) {
    platform::GameObject* o = game.engine->scene().instantiate(templateName, at);
    // Checked here because the caller gets a reference, which cannot be null.
    if (o == nullptr) {
        throw std::runtime_error("no template " + templateName);
    }
    return *o;
}

bool RunFixture::gone(platform::ObjectHandle handle, int maxFrames) {
    // The handle is looked up before each frame, so an object already gone costs no frames and one
    // that stays costs maxFrames.
    for (int i = 0; i < maxFrames && game.engine->scene().get(handle) != nullptr; ++i) {
        game.runFrames(1);
    }
    return game.engine->scene().get(handle) == nullptr;
}

} // namespace testsupport
