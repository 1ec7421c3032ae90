#pragma once
// A wall that opens for a player holding its key, and closes again at every new run. Nothing is
// saved: the key is, so the next run opens it again on contact.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class KeyHole : public platform::Behaviour {
public:
    /// Which key opens it: 1, 2 or 3.
    int keyHoleNr = 1;
    /// The portal behind the key hole, restored with it (none when unset).
    platform::ObjectHandle warp;

    /// Closes the key hole again and restores its portal.
    void Restart();

protected:
    void onCollisionEnter(const platform::Collision& collision) override;
};
