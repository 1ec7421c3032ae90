#include "bosses/Boss.h"

#include "audio/AudioManager.h"
#include "bosses/BossController.h"
#include "bosses/EnemyMissile.h"
#include "bosses/HpBar.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SmoothDamp.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerMovement.h"
#include "progression/Score.h"
#include "run/EffectsContext.h"
#include "run/Feedback.h"
#include "run/RunState.h"
#include "save/SaveManager.h"

#include <algorithm>
#include <string>

using platform::Color;
using platform::kUnlimitedSpeed;
using platform::smoothDamp;
using platform::Vec2;

namespace {

// Pull of the spawn point on the boss outside a charge, per unit of distance and second of step.
constexpr float kReturnForce = 650.0f;
constexpr float kShrinkInSeconds = 0.6f;
constexpr float kShrinkAwaySeconds = 0.3f;
constexpr float kSpikeRest = 0.6f;
constexpr float kSpikeSeconds = 0.5f;
constexpr float kColorSeconds = 1.0f;
// Intro steps: the two lines, then the fight.
constexpr int kFirstLine = 125;
constexpr int kSecondLine = 250;
constexpr int kFightBegins = 350;
// A dead boss's count stops here, so its intro never plays again.
constexpr int kDeadTick = 100;
// Charge steps: spikes out, deadly and aiming, direction locked, the line narrows, the charge.
constexpr int kSpikesOut = 1;
constexpr int kDeadlyFrom = 41;
constexpr int kAimLocked = 80;
constexpr int kNarrowUntil = 99;
constexpr int kChargeAt = 120;
constexpr float kAimWidth = 10.0f;
constexpr float kAimNarrowing = 20.0f;
constexpr float kDragAfterCharge = 3.0f;
// Volley steps: the colour, the first step a missile may leave, and the ends counted from missileLength.
constexpr int kVolleyColorAt = 1;
constexpr int kFirstMissileFrom = 21;
constexpr int kFiringStops = 250;
constexpr int kVolleyEnds = 350;
constexpr float kMissilePush = 550.0f;
constexpr float kMissileSpread = 0.3f;
constexpr int kVulnerableColorAt = 5;
constexpr int kHealPerHit = 20;
constexpr float kFinaleTimeScale = 0.05f;
constexpr float kFinaleZoom = 9.0f;
constexpr float kPopUpScale = 4.0f;
// Hits show their colour this long before the boss's own colour returns.
constexpr int kHitFlashSteps = 2;

float squaredDistance(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da;
}

Run::RunState* run() {
    return Run::RunState::Instance;
}

} // namespace

// [set-up] ------------------------------------------------------------------------------------------

void Boss::onStart() {
    platform::GameObject& self = gameObject();
    spawnPoint = self.position();
    registerSelf();
    phases = allPhases;
    missiles = {};

    // The full scale is kept as the target before the body is set to zero, so that the intro can
    // grow it back.
    desiredScale = self.localScale();
    self.setLocalScale({0.0f, 0.0f});
    scaleSpeed = kShrinkInSeconds;
    rb = self.getComponent<platform::RigidBody>();
    phase = kIntro;
    tick = 0;

    damageColor = {1.0f, 0.0f, 0.0f, 1.0f};
    vulnerableColor = {1.0f, 0.5f, 0.4f, 0.9f};
    missileColor = {1.0f, 0.5f, 0.65f, 0.9f};
    hitColor = {1.0f, 0.85f, 0.85f, 0.9f};
    flashColor = hitColor;
    sprites.clear();
    findSprites(self);

    if (platform::GameObject* crown = scene().get(spike)) {
        defaultSpikeScale = crown->localScale();
        minSpikeScale = defaultSpikeScale * kSpikeRest;
        desiredSpikeScale = minSpikeScale;
        crown->setLocalScale({0.0f, 0.0f});
    }

    currentColor = vulnerableColor;
    ChangeColor(vulnerableColor);
    desiredColor = vulnerableColor;

    // This multiplies the field in place, so a second run would scale it twice, and the save
    // manager must already exist. The result may be fractional: 10 at a scale of 1.25 becomes
    // 12.5, the bar starts at 12, and 13 hits of 1 are needed to use it up.
    health = health * SaveManager::Instance->state.GetDifficultyScale();
    if (HpBar* hp = bar()) {
        hp->SetStartHP(static_cast<int>(health));
    }
    onHealthScaled();
}

// The face keeps its own dark ink; every other renderer of the boss wears the phase colour.
void Boss::findSprites(platform::GameObject& object) {
    // Skipping an object skips its children too. A part that is inactive while the list is built
    // stays out of it, even if it is switched on later.
    if (!object.activeSelf() || object.name() == "Face") {
        return;
    }
    for (platform::SpriteRenderer* s : object.getComponents<platform::SpriteRenderer>()) {
        sprites.push_back(s);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        findSprites(object.child(i));
    }
}

void Boss::onDestroy() {
    // A boss removed by a restart takes its volley with it: an armed missile would otherwise home in
    // on the player across the world at the start of the next run. Its bar goes too, found by its
    // handle: when the whole scene goes, the bar may have gone first.
    destroyMissiles();
    if (platform::GameObject* b = scene().get(barObject)) {
        scene().destroy(*b);
    }
    unregisterSelf();
}

void Boss::destroyMissiles() {
    for (platform::ObjectHandle h : missiles) {
        if (platform::GameObject* m = scene().get(h)) {
            scene().destroy(*m);
        }
    }
    missiles = {};
}

// [phase machine] -----------------------------------------------------------------------------------

void Boss::onFixedUpdate() {
    const float step = engine().time().deltaTime;
    if (phase != kCharge && rb != nullptr) {
        rb->addForce((spawnPoint - gameObject().position()) * (kReturnForce * step));
    }
    if (phase == kIntro) {
        gameObject().setLocalScale(smoothDamp(gameObject().localScale(), desiredScale, totalScaleVel,
                                              scaleSpeed, kUnlimitedSpeed, step));
        if (dead && tick == kDeadTick) {
            return;
        }
        introStep();
    }
    if (phase == kCharge) {
        chargeStep();
    }
    if (phase == kVulnerable) {
        vulnerableStep();
    }
    if (phase == kMissiles) {
        missileStep();
    }
    refreshColor();
    if (platform::GameObject* crown = scene().get(spike)) {
        crown->setLocalScale(smoothDamp(crown->localScale(), desiredSpikeScale, scaleVel, kSpikeSeconds,
                                        kUnlimitedSpeed, step));
    }
    tick += 1;
}

void Boss::introStep() {
    const auto speak = [](const platform::Words& line) {
        if (BossController::Instance != nullptr) {
            BossController::Instance->SetDialogue(line);
        }
    };
    if (tick == kFirstLine || tick == kSecondLine) {
        speak(tick == kFirstLine ? text1 : text2);
        Run::EffectsContext::ShakeIfPresent(0.5f, 15.0f);
        Audio::AudioManager::PlayIfPresent("Speech");
    }
    if (tick == kFightBegins) {
        NewPhase();
        if (run() != nullptr) {
            run()->cutscene = false;
        }
        Run::EffectsContext::ShakeIfPresent(0.5f, 15.0f);
        speak("");
    }
}

void Boss::chargeStep() {
    if (tick == kSpikesOut) {
        desiredSpikeScale = defaultSpikeScale;
        setColor(damageColor);
    }
    if (tick >= kDeadlyFrom && tick < kAimLocked) {
        damage = true;
        if (lr != nullptr) {
            lr->setStartWidth(kAimWidth);
            lr->setEnabled(true);
            const Vec2 points[] = {gameObject().position(), playerPosition()};
            lr->setPositions(points);
        }
    }
    if (tick == kAimLocked) {
        // The direction is fixed 40 steps before the charge at 120, which leaves the player time
        // to move out of its way.
        targetDir = playerPosition() - gameObject().position();
    }
    if (tick > kAimLocked && tick <= kNarrowUntil && lr != nullptr) {
        const float width = lr->startWidth();
        lr->setStartWidth(width > 0.0f ? width - kAimNarrowing * engine().time().deltaTime : 0.0f);
    }
    if (tick == kChargeAt) {
        Bounce();
        if (lr != nullptr) {
            lr->setEnabled(false);
        }
    }
    // bounceLength has to be above 120: a value from 1 to 119 would end the phase before Bounce
    // runs.
    if (tick == bounceLength) {
        damage = false;
        desiredSpikeScale = minSpikeScale;
        setColor(vulnerableColor);
        NewPhase();
        // Bounce took the drag away; with it back, the boss slows down while the pull returns it
        // to its spawn point.
        if (rb != nullptr) {
            rb->setLinearDrag(kDragAfterCharge);
        }
    }
}

void Boss::vulnerableStep() {
    if (tick == vulnerableLength()) {
        NewPhase();
    }
    if (tick == kVulnerableColorAt) {
        setColor(vulnerableColor);
    }
}

void Boss::missileStep() {
    if (tick == kVolleyColorAt) {
        setColor(missileColor);
        // Painting at once also ends a hit flash in progress, since refreshColor holds back only
        // while the first sprite wears flashColor.
        ChangeColor(missileColor);
    }
    // With missileLength 100 and missileSpeed 30, missiles leave at steps 30, 60 and so on up to
    // 330, eleven in all, and the phase ends at 450. The lower bound of 1 avoids a remainder by
    // zero.
    if (tick >= kFirstMissileFrom && tick % std::max(missileSpeed, 1) == 0 &&
        tick < missileLength + kFiringStops) {
        LaunchMissile();
    }
    if (tick == missileLength + kVolleyEnds) {
        NewPhase();
    }
}

void Boss::refreshColor() {
    // ChangeColor paints the listed sprites alike, so the first stands for the rest. While it
    // wears the flash colour nothing is repainted here, or the flash would be gone within a step;
    // ResetColor lifts it.
    if (sprites.empty() || squaredDistance(sprites.front()->color(), flashColor) < 1e-10f) {
        return;
    }
    const float step = engine().time().deltaTime;
    currentColor.r = smoothDamp(currentColor.r, desiredColor.r, rVel, kColorSeconds, kUnlimitedSpeed, step);
    currentColor.g = smoothDamp(currentColor.g, desiredColor.g, gVel, kColorSeconds, kUnlimitedSpeed, step);
    currentColor.b = smoothDamp(currentColor.b, desiredColor.b, bVel, kColorSeconds, kUnlimitedSpeed, step);
    ChangeColor(currentColor.withAlpha(1.0f));
}

void Boss::setColor(Color c) {
    // Target and current colour change together, so refreshColor has no gap to glide over and
    // shows the new colour on its next repaint.
    desiredColor = currentColor = c;
}

void Boss::NewPhase() {
    tick = 0;
    phases = freshPhases();
    // The intro counts as a vulnerable phase here, so the fight does not open with one if the list
    // holds it once. Only the first match is erased: a phase listed twice can follow itself. The
    // list must still hold an entry after this and onNewList, because the draw below indexes into
    // it.
    const int leaving = phase == kIntro ? kVulnerable : phase;
    if (const auto it = std::find(phases.begin(), phases.end(), leaving); it != phases.end()) {
        phases.erase(it);
    }
    // The hook runs before the draw and is given the phase being left, which is still kIntro on
    // the first call.
    onNewList(phase);
    phase = phases[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(phases.size())))];
}

// [attacks] -----------------------------------------------------------------------------------------

Vec2 Boss::playerPosition() const {
    const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    // Without a player the boss aims at itself: the aim line then has no length and the charge
    // direction is a zero vector.
    return player != nullptr ? player->gameObject().position() : gameObject().position();
}

void Boss::Bounce() {
    if (rb == nullptr) {
        return;
    }
    rb->addImpulse(targetDir.normalized() * static_cast<float>(bounceSpeed));
    if (const float torque = chargeTorque(); torque != 0.0f) {
        // The charge's torque is a kick to the boss's turn, taken on its mass: it gains torque ÷ mass
        // radians a second (the final boss 2.5, about 140°) and spins on through the charge. As one
        // step of torque on the turning inertia of a disc its size (½ m r², 202 for the final boss)
        // it would gain a quarter of a degree a second, which nobody sees.
        rb->setAngularVelocity(rb->angularVelocity() + torque / rb->mass() * platform::kRadiansToDegrees);
    }
    rb->setLinearDrag(0.0f);
}

void Boss::LaunchMissile() {
    platform::Random& random = engine().random();
    const float rx = random.range(-kMissileSpread, kMissileSpread);
    const float ry = random.range(-kMissileSpread, kMissileSpread);
    const Vec2 u = (playerPosition() - gameObject().position()).normalized();
    // The spread is added to the unit direction on each axis, so it changes both angle and
    // strength. For a player straight to the right, x lies between 385 and 715 and y between -165
    // and 165.
    const Vec2 push{(u.x + rx) * kMissilePush, (u.y + ry) * kMissilePush};
    if (platform::GameObject* shot =
            EnemyMissile::Launch(scene(), missile, gameObject(), bossCollider, push)) {
        missiles.push_back(shot->handle());
    }
}

// [contacts and hits] -------------------------------------------------------------------------------

void Boss::onCollisionEnter(const platform::Collision& collision) {
    const platform::GameObject* other = collision.other;
    if (other == nullptr) {
        return;
    }
    if (other->isOnLayer("Player")) {
        if (phase == kCharge && damage) {
            Player::PlayerMovement::Instance->KillPlayer("boss");
        } else if (phase == kVulnerable || phase == kMissiles) {
            DamageBoss();
        }
    }
    if (other->isOnLayer("Ground") && run() != nullptr && run()->playing) {
        Audio::AudioManager::PlayIfPresent("Hit", gameObject().position());
        Run::EffectsContext::ShakeIfPresent(0.4f, 12.0f);
    }
}

void Boss::ChangeColor(Color c) {
    for (platform::SpriteRenderer* s : sprites) {
        s->setColor(c);
    }
}

void Boss::ResetColor() {
    ChangeColor(currentColor);
}

void Boss::DamageBoss() {
    if (dead) {
        return;
    }
    cancelInvoke("ResetColor");
    // A hit's flash goes that share of the way from the boss's colour to hitColor (the player's
    // flashing option: 1, a third or 0, where a hit does not flash).
    if (const float share = Run::EffectsContext::Current().flashing; share > 0.0f) {
        flashColor = share >= 1.0f ? hitColor : lerp(currentColor, hitColor, share);
        ChangeColor(flashColor);
        invoke("ResetColor", kHitFlashSteps * platform::Time::kFixedDeltaTime, [this] { ResetColor(); });
    } else {
        // A flash cut short by this hit must not stay on: back to the colour the phase shows.
        ChangeColor(currentColor.withAlpha(1.0f));
    }
    health -= 1.0f;
    Run::EffectsContext::ShakeIfPresent(0.3f, 6.0f);
    if (Audio::AudioManager::Instance != nullptr) {
        Audio::AudioManager::Instance->PlayHitEnemy(gameObject().position());
    }
    if (Player::PlayerMovement::Instance != nullptr) {
        Player::PlayerMovement::Instance->Heal(kHealPerHit);
    }
    if (health <= 0.0f) {
        KillBoss();
        dead = true;
    }
    if (HpBar* hp = bar()) {
        hp->UpdateHp(static_cast<int>(health));
    }
}

void Boss::KillBoss() {
    const Vec2 at = gameObject().position();
    if (BossController::Instance != nullptr) {
        BossController::Instance->BossFinished(bossNr);
    }
    scene().instantiate(killFx, at);
    if (Score::Instance != nullptr) {
        Score::Instance->AddScore(static_cast<float>(killScore()));
    }
    if (platform::GameObject* pop = scene().instantiate(scoreFx, at)) {
        Run::Feedback::PopUpText(*pop, platform::Words::number(popUpScore()));
        pop->setLocalScale(pop->localScale() * kPopUpScale);
    }
    dropLoot(at);

    desiredScale = {0.0f, 0.0f};
    scaleSpeed = kShrinkAwaySeconds;
    phase = kIntro;
    tick = 0;
    if (rb != nullptr) {
        rb->setVelocity({0.0f, 0.0f});
    }
    // A kill in the middle of a charge's aim must not leave the line frozen on screen.
    if (lr != nullptr) {
        lr->setEnabled(false);
    }
    if (run() != nullptr) {
        run()->cutscene = true;
    }
    Run::Feedback::Frame(gameObject().handle(), kFinaleZoom);
    engine().time().timeScale = kFinaleTimeScale;
    Audio::AudioManager::PlayIfPresent("BossKill");
    Run::EffectsContext::ShakeIfPresent(1.0f, 20.0f);
    destroyMissiles();
    afterKill(at);
}
