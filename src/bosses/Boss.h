#pragma once
// What the two bosses share: the phase machine counted in physics steps (an intro that grows the
// boss in and speaks two lines, then an endless random order of charge, vulnerable spell and missile
// volley), the colours, the hits and the slow-motion finale. CircleBoss and FinalBoss name the few
// things that differ through the overridable steps at the end.

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"
#include "platform/text/Words.h"

#include <string>
#include <vector>

namespace platform {
class Collider;
class LineRenderer;
class RigidBody;
class SpriteRenderer;
} // namespace platform

class HpBar;

class Boss : public platform::Behaviour {
public:
    /// The phases; 0 is also the dying state.
    static constexpr int kIntro = 0;
    static constexpr int kCharge = 1;
    static constexpr int kVulnerable = 2;
    static constexpr int kMissiles = 3;

    // Tuning, set on the boss's template.
    /// Starting health before the difficulty scaling; then the current health.
    float health = 0.0f;
    /// Template names of the enemy missile, the death effect and the score pop-up.
    std::string missile;
    std::string killFx;
    std::string scoreFx;
    /// The spike crown, scaled in and out.
    platform::ObjectHandle spike;
    /// The body's collider, handed to its missiles.
    platform::Collider* bossCollider = nullptr;
    /// The aim line of the charge.
    platform::LineRenderer* lr = nullptr;
    int bounceLength = 490;
    /// A missile is fired on every step that is a multiple of this (at least 1).
    int missileSpeed = 120;
    int missileLength = 0;
    int bounceSpeed = 600;
    /// Index of this boss's arena in BossController::bossGates; also sets the reward.
    int bossNr = 1;
    platform::Words text1;
    platform::Words text2;
    /// Every missile fired so far.
    std::vector<platform::ObjectHandle> missiles;
    /// The object of the boss's health bar, which lies on the interface rather than on the boss and
    /// goes when the boss goes.
    platform::ObjectHandle barObject;

    // State.
    int phase = kIntro;
    /// Physics steps since the phase began.
    int tick = 0;
    bool dead = false;
    /// Contact kills the player.
    bool damage = false;
    std::vector<int> allPhases{kCharge, kVulnerable, kMissiles};
    std::vector<int> phases;
    std::vector<platform::SpriteRenderer*> sprites;
    /// The locked charge direction.
    platform::Vec2 targetDir;
    platform::Vec2 desiredScale, totalScaleVel;
    float scaleSpeed = 0.6f;
    platform::Vec2 defaultSpikeScale, minSpikeScale, desiredSpikeScale, scaleVel;
    /// Where the boss stood before its first frame; the return force pulls it back there.
    platform::Vec2 spawnPoint;
    platform::RigidBody* rb = nullptr;
    platform::Color damageColor, vulnerableColor, missileColor, hitColor;
    platform::Color currentColor{1.0f, 0.0f, 0.0f, 1.0f};
    platform::Color desiredColor{1.0f, 0.0f, 0.0f, 1.0f};
    float rVel = 0.0f, gVel = 0.0f, bVel = 0.0f;
    /// The colour a hit flashes in: hitColor, or part of the way to it.
    platform::Color flashColor{1.0f, 0.85f, 0.85f, 0.9f};

    /// One hit: every hit costs exactly one point of health, whatever made it.
    void DamageBoss();
    platform::Collider* GetCollider() const { return bossCollider; }
    /// Tints every renderer of the boss.
    void ChangeColor(platform::Color c);
    /// Back to the current colour after a hit flash.
    void ResetColor();

protected:
    void onStart() override;
    void onFixedUpdate() override;
    void onCollisionEnter(const platform::Collision& collision) override;
    void onDestroy() override;

    void NewPhase();
    void Bounce();
    void LaunchMissile();
    void KillBoss();

    /// The boss's health bar.
    virtual HpBar* bar() const = 0;
    /// Makes this boss the class-wide instance, or clears it when it goes.
    virtual void registerSelf() = 0;
    virtual void unregisterSelf() = 0;
    /// After the difficulty scaling, before the first frame.
    virtual void onHealthScaled() {}
    /// Physics steps of the vulnerable spell.
    virtual int vulnerableLength() const = 0;
    /// The list the next phase is drawn from, before the current one is removed.
    virtual std::vector<int> freshPhases() const { return allPhases; }
    /// Told once the current phase has left the list, before the next is drawn.
    virtual void onNewList(int) {}
    /// Torque added after the charge impulse.
    virtual float chargeTorque() const { return 0.0f; }
    /// Points paid for the kill, and the number its pop-up shows.
    virtual int killScore() const = 0;
    virtual int popUpScore() const = 0;
    /// Right after the pop-up: what the boss leaves behind.
    virtual void dropLoot(platform::Vec2) {}
    /// The last step of the death.
    virtual void afterKill(platform::Vec2) {}

private:
    void introStep();
    void chargeStep();
    void vulnerableStep();
    void missileStep();
    void refreshColor();
    /// Sets the shown and the target colour together, so a new colour shows at once.
    void setColor(platform::Color c);
    platform::Vec2 playerPosition() const;
    void findSprites(platform::GameObject& object);
    /// Every missile fired so far is blown away.
    void destroyMissiles();
};
