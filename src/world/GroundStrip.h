#pragma once
// Ground that goes on without end to the right: a few static segments that leapfrog ahead of the
// camera, so the world never needs one huge body (Box2D loses precision on very long shapes).

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

#include <vector>

namespace World {

class GroundStrip : public platform::Behaviour {
public:
    /// Top surface height and where the ground begins on the left.
    float top = -3.0f;
    float from = -1000.0f;
    float segmentWidth = 100.0f;
    float thickness = 20.0f;
    /// Object whose x the strip keeps covered (the camera rig).
    platform::ObjectHandle follow;
    /// Segments, left to right.
    std::vector<platform::ObjectHandle> segments;

    /// Builds the segments as children of the strip's object.
    void build(int count);

protected:
    void onUpdate() override;

private:
    void place(platform::GameObject& segment, int slot);
    int firstSlot_ = 0;
};

} // namespace World
