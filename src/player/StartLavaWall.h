#pragma once
// A trigger that sets the lava wall moving to the right once the player passes it. The wall is
// one-way: it keeps moving for the rest of the scene's life.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

class StartLavaWall : public platform::Behaviour {
public:
    platform::ObjectHandle lavaWall;
    bool activated = false;

    /// Stops the wall and puts it back where the scene placed it. Called at every new run: left
    /// moving, the wall would in time pass the start and kill every later run at once.
    void Restart();

protected:
    void onStart() override;
    void onTriggerEnter(platform::Collider& other) override;
    void onUpdate() override;

private:
    platform::Vec2 wallStart_;
};
