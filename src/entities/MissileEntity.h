#pragma once
// A missile enemy: it keeps the player as its target, counts the frames the player spends within its
// range and fires a homing missile on the 75th such frame and every 200th after it.

#include "entities/BounceEntity.h"
#include "platform/core/Handle.h"

#include <string>

namespace platform {
class Collider;
}

namespace Entities {

class MissileEntity : public BounceEntity {
public:
    /// Template of the enemy missile it fires.
    std::string missile;
    /// Its own collider, which its missiles pass through until they arm.
    platform::Collider* myCollider = nullptr;

    int GetScore() const override;
    /// Frames spent with the player within range; it never resets during the entity's life.
    int Tick() const { return tick; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void FireMissile();

    platform::ObjectHandle target;
    int tick = 0;
};

} // namespace Entities
