/*
 * Sets an entity's look when it starts and carries out hits on it. Act fixes the order of a hit:
 * the heal, then Bounce if the player's own body made it, then SpecificAct, so a derived kind can
 * replace either of the last two without touching the rest. The look depends on shared instances
 * that may be absent, and the template's sprite then stays.
 */
#include "entities/BounceEntity.h"

#include "audio/AudioManager.h"
#include "entities/SpawnEnemies.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerMovement.h"
#include "save/SaveManager.h"
#include "shop/SpriteManager.h"

namespace Entities {
namespace {

constexpr float kBouncePush = 500.0f;
constexpr int kHeartShape = 4;

} // namespace

void BounceEntity::onStart() {
    ApplyLook();
    gameObject().setRotation(gameObject().rotation() + static_cast<float>(engine().random().range(0, 180)));
}

// The zone is tested before the shape, so a heart-shaped player still gets cubes inside the cube
// zone.
void BounceEntity::ApplyLook() {
    auto* renderer = gameObject().getComponent<platform::SpriteRenderer>();
    const SpriteManager* sprites = SpriteManager::Instance;
    if (renderer == nullptr || sprites == nullptr) {
        return;
    }
    // The zone is judged by where the spawner (the player) stands now, not by the entity's own x.
    if (Game::SpawnEnemies::Instance != nullptr && Game::SpawnEnemies::Instance->CubeZone()) {
        renderer->setSprite(sprites->cube);
    } else if (SaveManager::Instance != nullptr &&
               SaveManager::Instance->state.currentShapeInt == kHeartShape) {
        renderer->setSprite(sprites->heart);
    }
}

void BounceEntity::Bounce(Player::PlayerMovement& player) {
    // Only the push is skipped here; Act has already healed the player and still goes on to
    // SpecificAct.
    if (player.contacts.ignoreBounce || player.GetRb() == nullptr) {
        return;
    }
    player.GetRb()->addForce({0.0f, kBouncePush});
}

void BounceEntity::Act(Player::PlayerMovement& player, bool isPlayer) {
    player.Heal(kHitHeal);
    if (isPlayer) {
        Bounce(player);
    }
    SpecificAct(player);
}

void BounceEntity::SpecificAct(Player::PlayerMovement&) {}

int BounceEntity::GetScore() const {
    return 100;
}

// Without a renderer the result is black with alpha 0, so it is fully transparent.
platform::Color BounceEntity::GetColor() const {
    const auto* renderer = gameObject().getComponent<platform::SpriteRenderer>();
    return renderer != nullptr ? renderer->color() : platform::Color{0.0f, 0.0f, 0.0f, 0.0f};
}

void BounceEntity::Play(const char* name) const {
    Audio::AudioManager::PlayIfPresent(name, gameObject().position());
}

} // namespace Entities
