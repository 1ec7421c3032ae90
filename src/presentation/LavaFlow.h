#pragma once
// Makes lava look alive and hot: its brighter swirls drift across it (or, on the lava wall, rise up
// it), and the heat over its face swells and ebbs. Visual only; it freezes with game time.

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace platform {
class SpriteRenderer;
}

class LavaFlow : public platform::Behaviour {
public:
    /// The tiled swirl pattern over the lava, and the heat glow beside it (each on a child object).
    platform::SpriteRenderer* pattern = nullptr;
    platform::SpriteRenderer* heat = nullptr;
    /// How fast the swirls move, world units per second (right and up).
    platform::Vec2 flow{0.6f, 0.0f};
    /// Where the heat's fixed edge lies (local to the lava), its resting size, and the direction it
    /// reaches out in from that edge ((0, 1): up from the top face; (1, 0): right from the side).
    platform::Vec2 heatEdge{};
    platform::Vec2 heatSize{1.0f, 1.0f};
    platform::Vec2 heatReach{0.0f, 1.0f};
    /// How much the heat's reach swells (a share of its resting reach) and how often, per second.
    float swell = 0.25f;
    float swellRate = 0.7f;

    /// The heat's reach as a share of its resting reach at a game time: between 1 - swell and 1 + swell.
    float SwellAt(double time) const;

protected:
    void onStart() override;
    void onUpdate() override;
};
