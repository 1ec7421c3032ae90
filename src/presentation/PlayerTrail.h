#pragma once
// A short trail behind the flying player that shows its speed: the line through where the body was at
// the last few physics steps, so a fast flight draws a long streak and a slow one a stub. It starts
// at the body's position before the latest step, which the drawn player (placed between the last two
// steps) never lies behind, so the trail never runs ahead of the shape. On the ground it shrinks away.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

#include <deque>

namespace platform {
class LineRenderer;
class RigidBody;
class SpriteRenderer;
} // namespace platform

class PlayerTrail : public platform::Behaviour {
public:
    /// The player's object, its body and the sprite whose colour the trail takes.
    platform::ObjectHandle player;
    platform::RigidBody* body = nullptr;
    const platform::SpriteRenderer* shape = nullptr;
    /// The line the trail is drawn with (on this object).
    platform::LineRenderer* line = nullptr;
    /// Physics steps the trail reaches back (at 0.02 s each).
    int steps = 8;
    /// Below this speed nothing new is added: resting and rolling leave no streak.
    float minimumSpeed = 4.0f;
    /// Opacity at the player's end; the far end fades to nothing.
    float opacity = 0.7f;

    /// Where the trail runs, newest first.
    const std::deque<platform::Vec2>& points() const { return points_; }

protected:
    void onFixedUpdate() override;
    void onLateUpdate() override;

private:
    bool Flying() const;

    std::deque<platform::Vec2> points_;
};
