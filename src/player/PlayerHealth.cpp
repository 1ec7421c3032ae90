// Health, death and the per-run restart of the player.

#include "player/PlayerMovement.h"

#include "audio/AudioManager.h"
#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/Score.h"
#include "run/EffectsContext.h"
#include "run/Feedback.h"
#include "run/RunState.h"
#include "save/SaveManager.h"

#include <algorithm>

namespace Player {

void PlayerMovement::DamagePlayer(float damage) {
    currentHealth = std::max(currentHealth - damage, 0.0f);
}

void PlayerMovement::Heal(int h) {
    currentHealth = std::min(currentHealth + static_cast<float>(h), maxHealth);
}

float PlayerMovement::GetHealthRatio() const {
    return currentHealth / maxHealth;
}

void PlayerMovement::ResetInvincibility() {
    invincible = false;
}

void PlayerMovement::KillPlayer(std::string_view cause) {
    // A run hands one death to the run summary; lava contacts in the same step must not repeat it.
    // Outside a run (the lobby) there is nothing to end, even with lava under the start.
    const Run::RunState* run = Run::RunState::Instance;
    if (autoBouncing || invincible || deathHandled || (run != nullptr && !run->playing)) {
        return;
    }
    deathHandled = true;
    deathCause = cause;
    currentHealth = 0.0f;
    Run::EffectsContext::ShakeIfPresent(0.5f, 8.0f);
    Audio::AudioManager::SetFreqIfPresent(600.0f);
    scene().instantiate(killFx, gameObject().position());
    gameObject().setActive(false);
    engine().time().timeScale = 1.0f;
    Audio::AudioManager::PlayIfPresent("KillPlayer");
    if (Game::GameController::Instance != nullptr) {
        Game::GameController::Instance->PlayerDied();
    }
    if (Score::Instance != nullptr) {
        Score::Instance->CheckHighscore();
    }
}

void PlayerMovement::RestartGame() {
    const Game::PlayerSave& save = SaveManager::Instance->state;
    gameObject().setPosition({0.0f, 0.0f});
    maxHealth = currentHealth = static_cast<float>(save.GetJuice());
    rb->setVelocity({0.0f, 0.0f});
    gameObject().setActive(true);
    Run::Feedback::SlowMotion(false);
    readyToJump = false;
    kills = 0;
    maxLaunchSpeed = save.GetLaunchSpeed();
    slowmoScale = save.GetSlowmoSpeed();
    missileCounter = 0;
    missileThreshold = save.GetMissileThreshold();
    splitChance = save.GetSplitChance();
    missileChance = save.GetMissileChance();
    bounceUpgrade = save.GetAutoUpgrade();
    explosionChance = save.GetExplosionChance();
    missileExplosion = save.missileExplosion;
    explosionScale = save.GetExplosionSize();
    spikeCrusher = save.spike;
    superSpikeCrusher = save.superSpike;
    if (spriteObject != nullptr) {
        spriteObject->setSprite(save.GetShape());
        spriteObject->setColor(save.currentColor.toPlatform());
    }
    defaultColor = save.currentColor.toPlatform();
    for (platform::ObjectHandle m : missiles) {
        if (platform::GameObject* o = scene().get(m)) {
            scene().destroy(*o);
        }
    }
    missiles.clear();
    cancelInvoke();
    // The cancelled calls include a pending gravity restore: start every run with normal gravity.
    rb->setGravityScale(deafultGravity);
    Audio::AudioManager::SetFreqIfPresent(22000.0f);
    ResetAuto();
    invincible = false;
    pull = save.pull;
    sensitivity = save.GetSensitivity();
    extra = save.currentFace;
    UpdateFace();
    deathHandled = false;
}

} // namespace Player
