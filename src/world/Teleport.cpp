/*
 * Reacts to contact with an object on the "Player" layer by moving it, switching this portal off
 * and telling the spawner and the run state which kind of place comes next.
 */
#include "world/Teleport.h"

#include "entities/SpawnEnemies.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "run/RunState.h"

namespace {

// A portal out into the open world lets the spawner go on at least at this depth.
constexpr int kWorldDepth = 4000;

} // namespace

void Teleport::onCollisionEnter(const platform::Collision& collision) {
    platform::GameObject* player = collision.other;
    if (player == nullptr || !player->isOnLayer("Player")) {
        return;
    }
    if (auto* body = player->getComponent<platform::RigidBody>()) {
        body->setVelocity({0.0f, 0.0f});
    }
    // When the handle finds no object the player stays where it is, but the steps below still run.
    if (const platform::GameObject* destination = scene().get(desiredPosition)) {
        player->setPosition(destination->position());
    }
    gameObject().setActive(false);
    Game::SpawnEnemies* spawner = Game::SpawnEnemies::Instance;
    // The distance is only raised: 2500 becomes 4000, while 6000 stays.
    if (!obstacleCourse && spawner != nullptr && spawner->GetDistTravelled() < kWorldDepth) {
        spawner->SetDistTravelled(kWorldDepth);
    }
    if (Run::RunState::Instance != nullptr) {
        Run::RunState::Instance->obstacle = obstacleCourse;
    }
}
