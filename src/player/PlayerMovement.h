#pragma once
// The player: slingshot launch with slow motion and a trajectory preview, contacts and entity hits,
// health, death and the per-run restart. Operations are split by topic over several source files:
// PlayerMovement.cpp (set-up, per-frame driver, launch), PlayerContacts.cpp (contacts, hits, squash),
// PlayerHealth.cpp (health, death, restart), PlayerAuto.cpp (auto-bounce and the player's missiles).

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"
#include "platform/core/Vec2.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct Aim;
class RigidBody;
class SpriteRenderer;
class LineRenderer;
} // namespace platform

namespace Player {

class PlayerMovement : public platform::Behaviour, public platform::UniqueInstance<PlayerMovement> {
public:
    /// Pointer travel in pixels times this is the raw launch direction.
    static constexpr float kDragToDirection = 0.15f;

    // The fields are grouped by the part of the player that uses them; the restart (RestartGame)
    // sets this run's upgrade values in each part from the save record.

    /// The player object's own pieces, found at the start or set by the scene's builder.
    struct Rig {
        platform::RigidBody* rb = nullptr;
        /// Layers that count as ground for the proximity test.
        std::uint32_t whatIsGround = 0;
        /// Child object showing the shape; it is turned and scaled, the body is not.
        platform::ObjectHandle sprite;
        platform::SpriteRenderer* spriteObject = nullptr;
        platform::SpriteRenderer* extraSprite = nullptr;
        /// The trajectory preview.
        platform::LineRenderer* lr = nullptr;
    };

    /// Template names of what the player makes appear, set by the scene's builder.
    struct Templates {
        std::string hitFx;
        std::string killFx;
        std::string dust;
        std::string jumpFx;
        std::string scoreFx;
        std::string missile;
        std::string explosion;
    };

    /// Aiming, slow motion and the launch.
    struct Launch {
        float deafultGravity = 1.5f;
        bool readyToJump = false;
        float jumpForce = 100.0f;
        platform::Vec2 startHoldPosition;
        float maxLaunchSpeed = 0.0f;
        float slowmoScale = 0.05f;
        float velSlowmo = 0.0f;
        platform::Vec2 currLook;
        platform::Vec2 dirVel;
        /// true: launch opposite to the drag (slingshot); false: along it.
        bool pull = false;
        float sensitivity = 1.0f;
    };

    /// How the shape looks: its squash while aiming and in flight, its face and its colour.
    struct Look {
        platform::Vec2 squashScale{0.8f, 0.5f};
        platform::Vec2 defaultScale{1.0f, 1.0f};
        platform::Vec2 velSquash;
        platform::Vec2 velSquashConstant;
        int extra = 0;
        platform::Color defaultColor;
    };

    /// Health, its drain and refill, and the run's death.
    struct Health {
        float constantDamage = 3.0f;
        float maxHealth = 100.0f;
        float currentHealth = 100.0f;
        bool closeToGround = false;
        bool invincible = false;
        /// Set once the run's death has been handed over, so a second kill in the same run does nothing.
        bool deathHandled = false;
        /// What ended the last run ("lava", "spike", ...), for the run line of the bot and the log.
        std::string deathCause;
        /// Presses that launched nothing because the health was empty, counted since the game started;
        /// the health bar watches it to pulse and explain.
        int refusedPresses = 0;
    };

    /// The ground under the player and what a hit on an entity may set off.
    struct Contacts {
        bool grounded = false;
        int kills = 0;
        bool missileExplosion = false;
        float explosionScale = 1.0f;
        float splitChance = 0.0f;
        float missileChance = 0.0f;
        float explosionChance = 0.0f;
        bool spikeCrusher = false;
        bool superSpikeCrusher = false;
        bool ignoreBounce = false;
    };

    /// The timed flight from enemy to enemy and its cool-down.
    struct Bouncing {
        bool readyToAuto = true;
        bool autoBouncing = false;
        float bounceUpgrade = 0.0f;
        float autoCooldown = 20.0f;
        platform::ObjectHandle target;
    };

    /// The player's homing rockets of this run and the period of the ones fired unasked.
    struct Rockets {
        std::vector<platform::ObjectHandle> missiles;
        int missileCounter = 0;
        int missileThreshold = 0;
    };

    Rig rig;
    Templates templates;
    Launch launch;
    Look look;
    Health health;
    Contacts contacts;
    Bouncing autoBounce;
    Rockets rockets;

    // Launch control.
    platform::Vec2 GetLaunchDirection(platform::Vec2 p);
    /// The pointer position an aim stands for: the pointer's own, or for a gamepad the stick's
    /// deflection from the origin (where a pad aim is pressed), scaled so that the stick pushed all
    /// the way along an axis gives the strongest launch there is.
    platform::Vec2 AimPoint(const platform::Aim& aim) const;
    void ResetSlowmo();
    void ChangeGravity();
    platform::RigidBody* GetRb() const { return rig.rb; }
    int GetKills() const { return contacts.kills; }
    bool GetSpikeCrusher() const { return contacts.spikeCrusher; }
    bool GetSuperSpikeCrusher() const { return contacts.superSpikeCrusher; }

    // Contacts and hits.
    void HitEntity(platform::GameObject& entity, bool hitPlayer, bool missileHit);

    // Health, death and restart.
    void DamagePlayer(float damage);
    void Heal(int h);
    float GetHealthRatio() const;
    /// Ends the run; the cause names what killed the player.
    void KillPlayer(std::string_view cause = "unknown");
    void RestartGame();
    void ResetInvincibility();

    // Auto-bounce and missiles.
    /// Starts an auto-bounce if one is ready, during a run and outside obstacle courses.
    void StartAutoBounce();

protected:
    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override;
    void onCollisionEnter(const platform::Collision& collision) override;
    void onCollisionExit(const platform::Collision& collision) override;

private:
    /// The bound on each component of the launch direction.
    float LaunchBound() const;
    /// Whether a pointer at these pixels is on an on-screen control.
    bool OnControl(platform::Vec2 pixels);
    void StartJump(platform::Vec2 p);
    void HoldJump(platform::Vec2 p);
    void ReleaseJump(platform::Vec2 p);
    void DrawLine(platform::Vec2 p);
    void UpdateFace();
    void ResetGravity();
    void SplitEntity(platform::GameObject& en);
    void MakeExplosion(platform::Vec2 position);
    void SquashPlayer();
    void SuperBounce();
    void StopBounce();
    void ResetAuto();
    void SpawnMissile();

    /// Whether the aim in progress is one the driver took at its press.
    bool aimTaken_ = false;
};

} // namespace Player
