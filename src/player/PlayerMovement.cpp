// Set-up, the per-frame driver and the slingshot launch of the player.

#include "player/PlayerMovement.h"

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SmoothDamp.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "run/Feedback.h"
#include "run/RunState.h"
#include "save/SaveManager.h"
#include "shop/SpriteManager.h"

#include <cmath>

using platform::kUnlimitedSpeed;
using platform::smoothDamp;
using platform::Vec2;

namespace Player {
namespace {

constexpr float kGroundProbeRadius = 1.1f;
constexpr float kLaunchCost = 15.0f;
constexpr float kAimCostPerSecond = 1.5f;
constexpr float kPreviewStep = 0.02f;
constexpr float kPreviewGravity = 9.81f;
constexpr int kPreviewPathLength = 1500;
constexpr float kObstacleLaunchBound = 9.0f;
constexpr float kMusicCutoffAiming = 300.0f;
constexpr float kMusicCutoffOpen = 22000.0f;

} // namespace

void PlayerMovement::onStart() {
    registerInstance(this);
    contacts.kills = 0;
    launch.pull = false;
    rig.rb = gameObject().getComponent<platform::RigidBody>();
    look.squashScale = {0.8f, 0.5f};
    platform::GameObject* spriteChild = scene().get(rig.sprite);
    // Taken before any squash has touched the sprite, because SquashPlayer uses it as the resting
    // scale to return to.
    look.defaultScale = spriteChild != nullptr ? spriteChild->localScale() : Vec2{1.0f, 1.0f};
    health.currentHealth = health.maxHealth;
    const Game::PlayerSave& save = SaveManager::Instance->state;
    launch.maxLaunchSpeed = save.GetLaunchSpeed();
    rig.spriteObject =
        spriteChild != nullptr ? spriteChild->getComponent<platform::SpriteRenderer>() : nullptr;
    look.defaultColor = save.currentColor.toPlatform();
    rockets.missiles.clear();
    contacts.ignoreBounce = false;
}

void PlayerMovement::onDestroy() {
    clearInstance(this);
}

// Runs in stages, each of which can end the frame: flight look and bounce first, then the refill,
// the bounce key and the missile timer, then the empty-health stop, and last the aim. Moving a
// step past one of the returns changes when it runs; the missile timer, for instance, keeps
// counting while the health is empty.
void PlayerMovement::onLateUpdate() {
    // Every aim begins with a press the driver took: a press it let pass (on a control, during a
    // bounce or a cut-scene) is not taken up half way once the driver looks again.
    const platform::Aim& aim = engine().input().aim();
    if (aim.pressed || aim.source == platform::AimSource::None) {
        aimTaken_ = false;
    }
    // Comes before the aim handling, so that HoldJump has the last word on the sprite's scale and
    // rotation in the same frame.
    SquashPlayer();
    if (autoBounce.autoBouncing) {
        // Steers towards the closest target anew every frame. It may end the bounce itself, in
        // which case autoBouncing is already false at the test below and the frame carries on.
        SuperBounce();
    }
    const Run::RunState* run = Run::RunState::Instance;
    if (run == nullptr || run->cutscene || autoBounce.autoBouncing || !run->playing || run->paused) {
        return;
    }
    platform::Engine& e = engine();
    const float delta = e.time().deltaTime;

    health.closeToGround =
        e.physics().overlapCircle(gameObject().position(), kGroundProbeRadius, rig.whatIsGround) != nullptr;
    // A frame of 1/60 s gives 1.67, cut to 1 point; one of 1/30 s gives 3; a scaled frame time
    // under 0.01 s gives none.
    if (health.closeToGround) {
        // Whole points only: the refill counts frames, so it depends on the frame rate.
        health.currentHealth += std::trunc(delta * 100.0f);
        health.currentHealth = std::min(health.currentHealth, health.maxHealth);
    }

    if (e.input().keyPressed(platform::Key::Space) || e.input().padPressed(platform::PadButton::West)) {
        StartAutoBounce();
    }
    // Counted in frames: the missile's period in seconds follows the frame rate.
    rockets.missileCounter += 1;
    // With a threshold of 300 the missile comes on the 301st frame. In an obstacle course the
    // count still starts over, but nothing is fired.
    if (rockets.missileCounter > rockets.missileThreshold) {
        if (!run->obstacle) {
            SpawnMissile();
        }
        rockets.missileCounter = 0;
    }

    if (health.currentHealth <= 0.0f) {
        // ResetSlowmo also plays the jump sound. It sets the scale to 1, so this test keeps it
        // from running again on every frame with empty health.
        if (e.time().timeScale < 1.0f) {
            ResetSlowmo();
        }
        if (launch.readyToJump && e.input().pointerPressed() && !OnControl(e.input().firstTouchPosition())) {
            health.refusedPresses += 1;
        }
        return;
    }
    // Uses scaled time, so slow motion slows this drain; HoldJump charges for aiming separately.
    if (!health.closeToGround) {
        health.currentHealth = std::max(health.currentHealth - health.constantDamage * delta, 0.0f);
    }
    if (!launch.readyToJump) {
        return;
    }
    // The aim is the first touch, or the gamepad's trigger and stick; nothing holds it: no touch.
    if (aim.source == platform::AimSource::None) {
        return;
    }
    const Vec2 p = AimPoint(aim);
    if (aim.pressed) {
        // Decided once at the press and kept for the whole drag, so sliding onto a control later
        // does not break off the aim.
        aimTaken_ = aim.source == platform::AimSource::Pad || !OnControl(aim.pointer);
        if (aimTaken_) {
            // A pad aim starts from the stick at rest, so a stick already pushed aims at once.
            StartJump(aim.source == platform::AimSource::Pad ? Vec2{} : p);
        }
    }
    if (!aimTaken_) {
        return;
    }
    if (aim.held) {
        HoldJump(p);
    }
    if (aim.released) {
        ReleaseJump(p);
    }
}

bool PlayerMovement::OnControl(Vec2 pixels) {
    // A press on a control (the bounce's, the pause) belongs to the control, never to the aim.
    const platform::RenderSystem* screen = platform::RenderSystem::of(engine());
    return screen != nullptr && screen->pointerOverButton(pixels);
}

Vec2 PlayerMovement::AimPoint(const platform::Aim& aim) const {
    if (aim.source == platform::AimSource::Pad) {
        // GetLaunchDirection multiplies by kDragToDirection again. With a bound of 9, a full stick
        // gives 60 pixels, which turn back into 9.
        return aim.stick * (LaunchBound() / kDragToDirection);
    }
    return aim.pointer;
}

float PlayerMovement::LaunchBound() const {
    const bool obstacle = Run::RunState::Instance != nullptr && Run::RunState::Instance->obstacle;
    return obstacle ? kObstacleLaunchBound : launch.maxLaunchSpeed;
}

// Stores the origin of the drag. The time scale is untouched here; HoldJump eases it down frame by
// frame.
void PlayerMovement::StartJump(Vec2 p) {
    launch.startHoldPosition = p;
    Audio::AudioManager::PlayIfPresent("slowmo");
    Run::Feedback::SlowMotion(true);
    Audio::AudioManager::SetFreqIfPresent(kMusicCutoffAiming);
}

void PlayerMovement::HoldJump(Vec2 p) {
    platform::Time& time = engine().time();
    // Dividing by the time scale makes deep slow motion dear: 1.5 points per real second at scale
    // 1, 30 at scale 0.05. The scale must be above zero here.
    health.currentHealth =
        std::max(health.currentHealth - kAimCostPerSecond * time.unscaledDeltaTime / time.timeScale, 0.0f);
    time.timeScale = smoothDamp(time.timeScale, launch.slowmoScale, launch.velSlowmo, 0.1f, kUnlimitedSpeed,
                                time.deltaTime);
    DrawLine(p);
    if (platform::GameObject* spriteChild = scene().get(rig.sprite)) {
        spriteChild->setLocalScale(smoothDamp(spriteChild->localScale(), look.squashScale, look.velSquash,
                                              0.1f, kUnlimitedSpeed, time.deltaTime));
        // DrawLine has already called GetLaunchDirection this frame when there is a preview line.
        // Each call moves the smoothed direction on, so adding or removing one changes how quickly
        // the aim follows.
        const Vec2 d = GetLaunchDirection(p);
        spriteChild->setRotation(std::atan2(d.y, d.x) * platform::kRadiansToDegrees + 270.0f);
    }
}

void PlayerMovement::ReleaseJump(Vec2 p) {
    ResetSlowmo();
    // A very short drag cancels the launch at no cost: at sensitivity 1 a direction of length 1 is
    // a drag of about 7 pixels. Slow motion has ended by then either way.
    if (GetLaunchDirection(p).length() < 1.0f) {
        return;
    }
    // The cost stops at zero, so a player with 5 points left can still launch.
    health.currentHealth = std::max(health.currentHealth - kLaunchCost, 0.0f);
    rig.rb->setVelocity({0.0f, 0.0f});
    rig.rb->setVelocity(GetLaunchDirection(p) * (launch.jumpForce * platform::Time::kFixedDeltaTime));
    scene().instantiate(templates.jumpFx, gameObject().position(), gameObject().rotation());
    launch.readyToJump = true;
}

void PlayerMovement::ResetSlowmo() {
    Run::Feedback::SlowMotion(false);
    if (rig.lr != nullptr) {
        rig.lr->setEnabled(false);
    }
    Audio::AudioManager::SetFreqIfPresent(kMusicCutoffOpen);
    Audio::AudioManager::PlayIfPresent("Jump");
    engine().time().timeScale = 1.0f;
}

// Turns the drag into a direction whose length sets the launch strength, then eases currLook
// towards it. The result depends on earlier calls, so this is no plain query.
Vec2 PlayerMovement::GetLaunchDirection(Vec2 p) {
    const float s = launch.sensitivity;
    const float bound = LaunchBound();
    // Dragging 40 pixels to the left gives 6 to the right with pull set, and 6 to the left without
    // it.
    Vec2 r = launch.pull ? (launch.startHoldPosition - p) * kDragToDirection
                         : (p - launch.startHoldPosition) * kDragToDirection;
    if (s < 1.0f) {
        r = r * 1.05f;
    }
    if (s > 3.0f) {
        r = r * 0.6f;
    }
    // Shrink along the direction until neither component is beyond the bound.
    if (std::abs(r.x) > bound) {
        r = r * (bound / std::abs(r.x));
    }
    if (std::abs(r.y) > bound) {
        r = r * (bound / std::abs(r.y));
    }
    // The smoothing time grows with the sensitivity: 0.014 s at 1, 0.042 s at 3.
    launch.currLook =
        smoothDamp(launch.currLook, r, launch.dirVel, s * 0.014f, kUnlimitedSpeed, engine().time().deltaTime);
    return launch.currLook;
}

void PlayerMovement::DrawLine(Vec2 p) {
    if (rig.lr == nullptr) {
        return;
    }
    rig.lr->setEnabled(true);
    Vec2 v = GetLaunchDirection(p) * (launch.jumpForce * platform::Time::kFixedDeltaTime);
    const int n = static_cast<int>(v.length());
    // Speeds below 1 leave the line's points as they were and keep the division below from
    // dividing by zero.
    if (n == 0) {
        return;
    }
    // Faster launches get fewer points, which limits the length drawn: a speed of 30 gives 50
    // points, one second of flight.
    const int count = kPreviewPathLength / n;
    rig.lr->setPositionCount(count);
    Vec2 point = gameObject().position();
    const float g = rig.rb->gravityScale() * kPreviewGravity;
    for (int i = 0; i < count; ++i) {
        rig.lr->setPosition(i, point);
        // The velocity changes before the position. At gravity scale 1.5 each step takes about
        // 0.29 off the upward speed.
        v.y -= g * kPreviewStep;
        point.x += v.x * kPreviewStep;
        point.y += v.y * kPreviewStep;
    }
}

void PlayerMovement::UpdateFace() {
    if (rig.extraSprite != nullptr && SpriteManager::Instance != nullptr) {
        rig.extraSprite->setSprite(SpriteManager::Instance->GetExtraSprite(look.extra));
    }
}

void PlayerMovement::ChangeGravity() {
    rig.rb->setGravityScale(0.0f);
    // A restart within these 15 seconds cancels the call and restores the gravity itself.
    invoke("ResetGravity", 15.0f, [this] { ResetGravity(); });
}

void PlayerMovement::ResetGravity() {
    rig.rb->setGravityScale(launch.deafultGravity);
}

} // namespace Player
