#pragma once
// A missile enemy: it keeps the player as its target and counts the frames the player spends within
// its range. The homing missiles it is meant to fire do not exist in the game yet, so it fires
// nothing; it bounces and scores like the other kinds.

#include "entities/BounceEntity.h"
#include "platform/core/Handle.h"

namespace Entities {

class MissileEntity : public BounceEntity {
public:
    int GetScore() const override;
    /// Frames spent with the player within range; it never resets during the entity's life.
    int Tick() const { return tick; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    platform::ObjectHandle target;
    int tick = 0;
};

} // namespace Entities
