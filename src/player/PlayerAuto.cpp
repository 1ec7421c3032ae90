// The auto-bounce (a timed flight from enemy to enemy that cannot die, followed by a heal, a moment of
// invincibility and a cool-down) and the player's homing missiles.

#include "player/PlayerMovement.h"

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "player/AutoBounce.h"
#include "player/AutoButton.h"
#include "run/Feedback.h"
#include "run/RunState.h"

namespace Player {
namespace {

constexpr float kStep = platform::Time::kFixedDeltaTime;
// The bounce flies at 18 launch units: 36 units a second at the usual launch force and step.
constexpr float kBounceSpeedFactor = 18.0f;
constexpr float kBounceGravity = 1.5f;
constexpr int kBounceHeal = 100;
constexpr float kInvincibleSeconds = 1.5f;
constexpr float kMusicCutoffBounce = 600.0f;
constexpr float kMissilePush = 250.0f;
constexpr float kMissileInheritedSpeed = 0.8f;

} // namespace

void PlayerMovement::StartAutoBounce() {
    const Run::RunState* run = Run::RunState::Instance;
    // A paused run stays held: the bounce control still shows beside the pause card, and a bounce
    // would set the time scale back to 1 behind it.
    if (!autoBounce.readyToAuto || run == nullptr || !run->playing || run->paused || run->obstacle) {
        return;
    }
    if (AutoButton::Instance != nullptr) {
        AutoButton::Instance->SetActive(false);
    }
    if (AutoBounce::Instance != nullptr) {
        AutoBounce::Instance->Activate(true);
    }
    invoke("SuperBounce", 2.0f * kStep, [this] { SuperBounce(); });
    engine().time().timeScale = 1.0f;
    autoBounce.autoBouncing = true;
    invoke("StopBounce", autoBounce.bounceUpgrade, [this] { StopBounce(); });
    Run::Feedback::AutoBounce();
    Audio::AudioManager::SetFreqIfPresent(kMusicCutoffBounce);
    if (rig.spriteObject != nullptr) {
        rig.spriteObject->setColor({1.0f, 1.0f, 1.0f, 1.0f});
    }
}

void PlayerMovement::SuperBounce() {
    const AutoBounce* collector = AutoBounce::Instance;
    platform::GameObject* next = collector != nullptr ? collector->GetClosestTarget() : nullptr;
    autoBounce.target = next != nullptr ? next->handle() : platform::ObjectHandle{};
    if (next != nullptr) {
        const platform::Vec2 d = next->position() - gameObject().position();
        const float length = d.length();
        const platform::Vec2 direction = length > 0.00001f ? d / length : platform::Vec2{};
        rig.rb->setGravityScale(0.0f);
        rig.rb->setVelocity(direction * (launch.jumpForce * kStep * kBounceSpeedFactor));
    } else if (collector == nullptr || collector->GetTargets() <= 0) {
        StopBounce();
    }
    // Otherwise only destroyed enemies were ever listed: fly on straight until the timed stop.
}

void PlayerMovement::StopBounce() {
    cancelInvoke("SuperBounce");
    autoBounce.readyToAuto = false;
    autoBounce.autoBouncing = false;
    rig.rb->setGravityScale(kBounceGravity);
    invoke("ResetAuto", autoBounce.autoCooldown, [this] { ResetAuto(); });
    ResetSlowmo();
    if (rig.spriteObject != nullptr) {
        rig.spriteObject->setColor(look.defaultColor);
    }
    if (AutoBounce::Instance != nullptr) {
        AutoBounce::Instance->Activate(false);
    }
    Heal(kBounceHeal);
    health.invincible = true;
    invoke("ResetInvincibility", kInvincibleSeconds, [this] { ResetInvincibility(); });
}

void PlayerMovement::ResetAuto() {
    autoBounce.readyToAuto = true;
    if (AutoButton::Instance != nullptr) {
        AutoButton::Instance->SetActive(true);
    }
}

void PlayerMovement::SpawnMissile() {
    platform::GameObject* m = scene().instantiate(templates.missile, gameObject().position());
    if (m == nullptr) {
        return;
    }
    if (auto* body = m->getComponent<platform::RigidBody>()) {
        body->setVelocity(rig.rb->velocity() * kMissileInheritedSpeed);
        // One of the eight directions, or none.
        platform::Random& random = engine().random();
        const int a = random.range(-1, 2);
        const int b = random.range(-1, 2);
        body->addForce({static_cast<float>(a) * kMissilePush, static_cast<float>(b) * kMissilePush});
    }
    rockets.missiles.push_back(m->handle());
}

} // namespace Player
