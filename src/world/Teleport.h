#pragma once
// A portal: touching it sends the player to its destination and closes the portal until a new run
// (or a key hole, or the final boss) opens it again. A portal into an obstacle course switches the
// run into the course's rules; any other portal switches them off and lets the spawner go on at
// least at the depth of a distance of 4000.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class Teleport : public platform::Behaviour {
public:
    /// Where the player is sent.
    platform::ObjectHandle desiredPosition;
    /// The destination is an obstacle course.
    bool obstacleCourse = false;

protected:
    void onCollisionEnter(const platform::Collision& collision) override;
};
