#pragma once
// A trigger that sets the lava wall moving to the right once the player passes it. The wall is
// one-way: it keeps moving until the next run puts it back.
//
// The wall also hunts a run that is going nowhere: when the run has covered no new ground for 60 s
// of game time (a player resting with no health left, or shut in somewhere), the wall rises close
// behind the player and sets off, so every run ends by the game's own rules instead of hanging.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

class StartLavaWall : public platform::Behaviour {
public:
    platform::ObjectHandle lavaWall;
    bool activated = false;
    /// Game seconds without new ground before the wall hunts the player, and how far behind the
    /// player it then appears.
    float stallSeconds = 60.0f;
    float huntDistance = 40.0f;

    /// Stops the wall and puts it back where the scene placed it. Called at every new run: left
    /// moving, the wall would in time pass the start and kill every later run at once.
    void Restart();

protected:
    void onStart() override;
    void onTriggerEnter(platform::Collider& other) override;
    void onUpdate() override;

private:
    /// Counts the time the run covers no new ground; sends the wall after the player when it is up.
    void WatchProgress();

    platform::Vec2 wallStart_;
    int lastTravelled_ = 0;
    float stalledFor_ = 0.0f;
};
