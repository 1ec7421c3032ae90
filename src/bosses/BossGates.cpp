/*
 * Runs one arena's fight from the entrance trigger to the return of the camera. A Player collider
 * entering closes the gates and spawns the boss, with the cutscene flag set. BossFinished, reached
 * through BossController, opens the gates at once but leaves the flag and the time scale to a
 * timer ending in ResetTime. The triggered flag blocks a second start until ResetBoss clears it.
 */
#include "bosses/BossGates.h"

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerMovement.h"
#include "run/EffectsContext.h"
#include "run/Feedback.h"
#include "run/RunState.h"

namespace {

// The whole fight is seen from the arena's centre at this size.
constexpr float kArenaZoom = 21.0f;
// The camera's size once the finale hands it back to the player.
constexpr float kAfterFightZoom = 10.0f;
// Game seconds of the finale's slow motion (4 real seconds at 0.05).
constexpr float kFinaleSeconds = 0.2f;

} // namespace

void BossGates::onTriggerEnter(platform::Collider& other) {
    if (triggered || !other.gameObject().isOnLayer("Player")) {
        return;
    }
    setGates(true);
    triggered = true;
    SpawnBoss();
}

void BossGates::setGates(bool closed) {
    scene().setActive(gate1, closed);
    scene().setActive(gate2, closed);
}

void BossGates::SpawnBoss() {
    if (Player::PlayerMovement::Instance != nullptr) {
        Player::PlayerMovement::Instance->ResetSlowmo();
    }
    Audio::AudioManager::PlayIfPresent("BossSpawn");
    // If spawnPos no longer resolves, the boss is still created, at the default Vec2.
    const platform::GameObject* at = scene().get(spawnPos);
    if (platform::GameObject* created =
            scene().instantiate(boss, at != nullptr ? at->position() : platform::Vec2{})) {
        currentBoss = created->handle();
    }
    Run::Feedback::Frame(spawnPos, kArenaZoom);
    if (Run::RunState::Instance != nullptr) {
        Run::RunState::Instance->cutscene = true;
    }
    Run::EffectsContext::ShakeIfPresent(2.0f, 7.0f);
}

void BossGates::BossFinished() {
    setGates(false);
    invoke("ResetTime", kFinaleSeconds, [this] { ResetTime(); });
}

void BossGates::ResetTime() {
    if (Run::RunState::Instance != nullptr) {
        Run::RunState::Instance->cutscene = false;
    }
    engine().time().timeScale = 1.0f;
    // The empty handle names no arena object to frame, unlike the call in SpawnBoss.
    Run::Feedback::Frame({}, kAfterFightZoom);
}

void BossGates::ResetBoss() {
    setGates(false);
    triggered = false;
    if (bosstext != nullptr) {
        bosstext->setText("");
    }
    // Looked up by handle, so a reset before any fight, or after the boss has gone, destroys
    // nothing.
    if (platform::GameObject* b = scene().get(currentBoss)) {
        scene().destroy(*b);
    }
    currentBoss = {};
}
