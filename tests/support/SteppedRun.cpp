/*
 * Puts a test into a run with the Enemy layer emptied, then lets it spawn objects by kind and
 * advance in fixed 0.02 s steps.
 */
#include "SteppedRun.h"

#include "platform/core/Scene.h"
#include "player/PlayerMovement.h"
#include "save/SaveManager.h"

#include <stdexcept>

namespace testsupport {

void SteppedRun::startRun() {
    SaveManager::Instance->state.juiceUpgrade = 9;
    game.startRun();
    game.landPlayer();
    player().contacts.explosionChance = player().contacts.splitChance = 0.0f;
    clearEnemies(game);
}

// Only objects on the Enemy layer go; a frame then runs, so game time is one kStep further on at
// return.
void SteppedRun::clearEnemies(GameFixture& g) {
    g.engine->scene().forEachObject([&](platform::GameObject& o) {
        if (o.isOnLayer("Enemy")) {
            g.engine->scene().destroy(o);
        }
    });
    g.runFrames(1, kStep);
}

Player::PlayerMovement& SteppedRun::player() {
    return *Player::PlayerMovement::Instance;
}

platform::Scene& SteppedRun::scene() {
    return game.engine->scene();
}

platform::Vec2 SteppedRun::playerAt() {
    return player().gameObject().position();
}

platform::GameObject& SteppedRun::spawn(const std::string& kind, platform::Vec2 at) {
    platform::GameObject* o = scene().instantiate(kind, at);
    if (o == nullptr) {
        throw std::runtime_error("no template " + kind);
    }
    return *o;
}

void SteppedRun::runSeconds(float seconds) {
    // Adding 0.5 before the truncating cast rounds to the nearest step: 0.5 s gives 25 frames, and
    // a quotient just under 15 still gives 15.
    game.runFrames(static_cast<int>(seconds / kStep + 0.5f), kStep);
}

} // namespace testsupport
