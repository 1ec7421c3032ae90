#pragma once
// Ground that goes on without end to the right: a few drawn segments that leapfrog ahead of the
// camera, over one solid body as long as all of them together that moves along in the same steps.
// So the world never needs one huge body (Box2D loses precision on very long shapes), and the player
// rolling along meets one unbroken surface: no seam where one contact ends as the next begins.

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
    /// Drawn segments, left to right.
    std::vector<platform::ObjectHandle> segments;
    /// The one solid body under them all, on the "Ground" layer.
    platform::ObjectHandle body;

    /// Builds the segments and the body as children of the strip's object.
    void build(int count);

protected:
    void onUpdate() override;

private:
    void place(platform::GameObject& segment, int slot);
    /// Gives a segment its lit top edge and the faint pattern under it.
    void dress(platform::GameObject& segment);
    /// Centres the body under the segments from firstSlot_ on.
    void placeBody();
    int firstSlot_ = 0;
};

} // namespace World
