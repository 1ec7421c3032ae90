#pragma once
// The homing missile that enemies fire at the player. For its first 0.75 s it cannot touch its
// shooter and flies on its launch push; then it arms, turns along its flight and is pulled towards the
// player by a spring-like force. It kills the player, destroys an ordinary enemy it strikes and blows
// up on its first contact, armed or not; at 8 s it blows up by itself.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

#include <string>

namespace platform {
class Collider;
class GameObject;
class RigidBody;
class Scene;
} // namespace platform

class EnemyMissile : public platform::Behaviour {
public:
    platform::RigidBody* rb = nullptr;
    platform::Collider* myCollider = nullptr;
    /// What it homes on: the player, taken when the missile is created.
    platform::ObjectHandle target;
    /// The shooter's collider (not what it homes on); see shooterAlive().
    platform::Collider* targetCollider = nullptr;
    /// Armed: steers, and can hit its own shooter.
    bool ready = false;
    /// Effect template shown where the missile blows up.
    std::string explosion;

    /// Records the shooter's collider; none leaves the field as it was.
    void SetTarget(platform::Collider* c);
    platform::Collider* GetCollider() const { return myCollider; }

    /// The launch every shooter follows: a copy of the template at the shooter's position, unrotated,
    /// pushed by the shooter's force, told its shooter's collider, and kept from touching the shooter
    /// until it arms. Returns the missile's object, or nullptr for an unknown template.
    static platform::GameObject* Launch(platform::Scene& scene, const std::string& missileTemplate,
                                        const platform::GameObject& shooter,
                                        platform::Collider* shooterCollider, platform::Vec2 force);

    static constexpr float kArmingSeconds = 0.75f;
    static constexpr float kLifeSeconds = 8.0f;

protected:
    void onCreate() override;
    void onFixedUpdate() override;
    void onCollisionEnter(const platform::Collision& collision) override;

private:
    void GetReady();
    void DestroySelf();
    /// Whether the shooter's collider is still in the scene.
    bool shooterAlive() const;
    /// Takes the missile out of the world at once and marks it for the sweep.
    void Remove();

    /// The object carrying targetCollider, to tell when that collider is gone.
    platform::ObjectHandle targetColliderOwner;
};
