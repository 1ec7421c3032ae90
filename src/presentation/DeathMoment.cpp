/*
 * Compares the run's playing flag with its value a frame earlier and, when it has just dropped
 * through a death, shows a flash and three bursts at the player's position.
 */
#include "presentation/DeathMoment.h"

#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "player/PlayerMovement.h"
#include "run/RunState.h"

void DeathMoment::onStart() {
    if (flash != nullptr) {
        flash->setFadeAlpha(0.0f);
    }
}

void DeathMoment::onUpdate() {
    const Run::RunState* run = Run::RunState::Instance;
    const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    if (run == nullptr || player == nullptr) {
        return;
    }
    // A run ends in a death only when the player's death was handed over (leaving for the lobby
    // from the pause screen ends it too, quietly).
    const bool died = wasPlaying_ && !run->playing && player->health.deathHandled;
    // Stored after the comparison, so a death shows for one frame only and cannot show again until
    // play has resumed.
    wasPlaying_ = run->playing;
    if (died) {
        show();
    }
}

void DeathMoment::show() {
    if (flash != nullptr) {
        flash->setFadeAlpha(kFlashAlpha);
        flash->crossFadeAlpha(0.0f, kFlashSeconds);
    }
    // Not checked for null here: `onUpdate` calls this only after it has found the player.
    const Player::PlayerMovement& player = *Player::PlayerMovement::Instance;
    const platform::Vec2 at = player.gameObject().position();
    scene().instantiate(ring, at);
    scene().instantiate(flare, at);
    if (platform::GameObject* burst = scene().instantiate(shards, at)) {
        // Shards without a particle system, or a player without a sprite, simply keep the
        // template's colour.
        if (auto* particles = burst->getComponent<platform::ParticleSystem>();
            particles != nullptr && player.rig.spriteObject != nullptr) {
            particles->setStartColor(player.rig.spriteObject->color());
        }
    }
}
