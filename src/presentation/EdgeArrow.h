#pragma once
// A small arrow at the edge of the screen that points at the nearest boss arena (not yet entered
// this run) or portal lying just out of view, in that place's colour, so the player knows there is
// something worth flying to. It keeps inside the safe area and out of the HUD's top rows, and hides
// when nothing is near, outside a run and during a boss's entrance.

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

#include <optional>
#include <vector>

namespace platform {
class SpriteRenderer;
}
namespace Run {
class RunState;
}

class EdgeArrow : public platform::Behaviour {
public:
    /// The arrow's sprite (a triangle pointing up at rotation 0).
    platform::SpriteRenderer* sprite = nullptr;
    /// How far beyond the view's edge a place may lie and still be pointed at, in view widths.
    float reach = 0.75f;

    struct Target {
        platform::Vec2 position;
        platform::Color color;
    };
    /// Where the arrow sits and which way it points for a view (centre, half extents in world units)
    /// and the places there are; nothing when every place is in view or out of reach.
    struct Placement {
        platform::Vec2 position;
        float rotationDegrees = 0.0f;
        platform::Color color;
    };
    std::optional<Placement> Place(platform::Vec2 centre, platform::Vec2 halfExtents,
                                   const std::vector<Target>& targets) const;

protected:
    void onLateUpdate() override;

private:
    void findTargets(const Run::RunState& run);

    std::vector<Target> targets_;
    int framesToRescan_ = 0;
    float age_ = 0.0f;
};
