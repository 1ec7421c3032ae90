#pragma once
// The player's homing rocket. It drifts on its launch push for half a second, then steers at a fixed
// speed towards the most recent enemy (or boss) that entered its reach and is still alive. Its first
// solid contact ends it: an enemy it strikes is scored as a missile hit. It ends by itself at 5 s.
//
// The reach works as a trigger area would, but is sensed with a circle watch at every physics step: a
// large trigger on a fast body makes the physics rebuild its pairs with everything around it at
// every step, which costs far more.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/CircleWatch.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class RigidBody;
} // namespace platform

class Missile : public platform::Behaviour {
public:
    /// Every enemy or boss that entered the reach, in order of entry; never pruned.
    std::vector<platform::ObjectHandle> entities;
    platform::RigidBody* rb = nullptr;
    /// What it flies at; empty until found, or once its object is gone.
    platform::ObjectHandle target;
    /// Effect template shown where the missile ends.
    std::string explosion;
    /// Steering; set half a second after creation.
    bool ready = false;
    /// Radius of the area in which it notices enemies and bosses.
    float reach = 8.0f;

    static constexpr float kDriftSeconds = 0.5f;
    static constexpr float kLifeSeconds = 5.0f;
    static constexpr float kSpeed = 15.0f;

protected:
    void onCreate() override;
    void onFixedUpdate() override;
    void onCollisionEnter(const platform::Collision& collision) override;

private:
    void GetReady();
    void DestroySelf();
    /// Lists every enemy or boss that has come into reach since the last step, in the order found.
    void Sense();
    /// The last listed entry that still exists, or none.
    void FindTarget();
    /// Shows the explosion when the missile is within range of the camera.
    bool ExplodeWithin(float range);
    void Remove();

    /// Notices what comes into reach; made at the first step, once the reach is set.
    std::optional<platform::CircleWatch> reach_;
};
