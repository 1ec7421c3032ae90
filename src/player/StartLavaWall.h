#pragma once
// A trigger that sets the lava wall moving to the right once the player passes it. The wall is
// one-way: it keeps moving for the rest of the scene's life.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class StartLavaWall : public platform::Behaviour {
public:
    platform::ObjectHandle lavaWall;
    bool activated = false;

protected:
    void onTriggerEnter(platform::Collider& other) override;
    void onUpdate() override;
};
