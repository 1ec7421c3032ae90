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

// Reaching zero does not end the run. It stops aiming in onLateUpdate until a refill or a heal;
// death comes through KillPlayer.
void PlayerMovement::DamagePlayer(float damage) {
    health.currentHealth = std::max(health.currentHealth - damage, 0.0f);
}

// The surplus is lost: 90 plus 30 with a maximum of 100 gives 100.
void PlayerMovement::Heal(int h) {
    health.currentHealth = std::min(health.currentHealth + static_cast<float>(h), health.maxHealth);
}

// 25 of 100 gives 0.25. The maximum must be above zero.
float PlayerMovement::GetHealthRatio() const {
    return health.currentHealth / health.maxHealth;
}

// Runs as the delayed call that StopBounce sets up. RestartGame cancels that call and clears the
// flag itself.
void PlayerMovement::ResetInvincibility() {
    health.invincible = false;
}

void PlayerMovement::KillPlayer(std::string_view cause) {
    // A run hands one death to the run summary; lava contacts in the same step must not repeat it.
    // Outside a run (the lobby) there is nothing to end, even with lava under the start.
    const Run::RunState* run = Run::RunState::Instance;
    if (autoBounce.autoBouncing || health.invincible || health.deathHandled ||
        (run != nullptr && !run->playing)) {
        return;
    }
    // Set before the calls below, so a second kill arriving while they run returns at the guard.
    // RestartGame clears it again.
    health.deathHandled = true;
    health.deathCause = cause;
    health.currentHealth = 0.0f;
    Run::EffectsContext::ShakeIfPresent(0.5f, 8.0f);
    Audio::AudioManager::SetFreqIfPresent(600.0f);
    scene().instantiate(templates.killFx, gameObject().position());
    gameObject().setActive(false);
    // A death in mid-aim finds the time scale lowered by HoldJump, so it is put back here instead
    // of waiting for a release.
    engine().time().timeScale = 1.0f;
    Audio::AudioManager::PlayIfPresent("KillPlayer");
    if (Game::GameController::Instance != nullptr) {
        Game::GameController::Instance->PlayerDied();
    }
    if (Score::Instance != nullptr) {
        Score::Instance->CheckHighscore();
    }
}

// Needs a SaveManager, and onStart must have run so that the body is known. The upgrade values are
// copied out of the save here, so a later change to the save reaches these fields at the next
// restart.
void PlayerMovement::RestartGame() {
    const Game::PlayerSave& save = SaveManager::Instance->state;
    gameObject().setPosition({0.0f, 0.0f});
    health.maxHealth = health.currentHealth = static_cast<float>(save.GetJuice());
    rig.rb->setVelocity({0.0f, 0.0f});
    gameObject().setActive(true);
    Run::Feedback::SlowMotion(false);
    // The first ground contact of the new run sets it again.
    launch.readyToJump = false;
    contacts.kills = 0;
    launch.maxLaunchSpeed = save.GetLaunchSpeed();
    launch.slowmoScale = save.GetSlowmoSpeed();
    rockets.missileCounter = 0;
    rockets.missileThreshold = save.GetMissileThreshold();
    contacts.splitChance = save.GetSplitChance();
    contacts.missileChance = save.GetMissileChance();
    autoBounce.bounceUpgrade = save.GetAutoUpgrade();
    contacts.explosionChance = save.GetExplosionChance();
    contacts.missileExplosion = save.missileExplosion;
    contacts.explosionScale = save.GetExplosionSize();
    contacts.spikeCrusher = save.spike;
    contacts.superSpikeCrusher = save.superSpike;
    if (rig.spriteObject != nullptr) {
        rig.spriteObject->setSprite(save.GetShape());
        rig.spriteObject->setColor(save.currentColor.toPlatform());
    }
    look.defaultColor = save.currentColor.toPlatform();
    for (platform::ObjectHandle m : rockets.missiles) {
        // A missile that is already gone no longer resolves from its handle and is skipped.
        if (platform::GameObject* o = scene().get(m)) {
            scene().destroy(*o);
        }
    }
    rockets.missiles.clear();
    // Drops the delayed calls of every name. What the pending gravity, cool-down and invincibility
    // resets would have done later is therefore done by hand below, and those lines must stay
    // after this one.
    cancelInvoke();
    // The cancelled calls include a pending gravity restore: start every run with normal gravity.
    rig.rb->setGravityScale(launch.deafultGravity);
    Audio::AudioManager::SetFreqIfPresent(22000.0f);
    ResetAuto();
    health.invincible = false;
    launch.pull = save.pull;
    launch.sensitivity = save.GetSensitivity();
    look.extra = save.currentFace;
    UpdateFace();
    // Comes last, so KillPlayer can take a new death once the run's values are in place.
    health.deathHandled = false;
}

} // namespace Player
