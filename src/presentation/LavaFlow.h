#pragma once
// Makes lava look alive and hot: its brighter swirls drift across it (or, on the lava wall, rise up
// it), and the heat over its face swells and ebbs. Visual only; it freezes with game time. The world's
// LavaFlows shows every flow in view once a frame.

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace platform {
class SpriteRenderer;
}
class LavaFlows;

class LavaFlow : public platform::Component {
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

    /// The swell's wave at a game time for a rate: two waves out of step, so the heat breathes
    /// unevenly instead of ticking; between -1 and 1.
    static double Wave(double time, float rate);
    /// How far the swirls have drifted along an axis at a game time, wrapped to within a tile (so the
    /// offset stays small however long the game runs).
    static float Drift(double time, float speed, float tile);
    /// Shows the flow with its swirls shifted by tileOffset and its heat's swell at this wave.
    void Show(platform::Vec2 tileOffset, double wave);
    /// Half the size of the box around the lava's centre that its swirls and heat can cover.
    platform::Vec2 Reach() const;
    /// The lava's centre in the world, kept up to date as it moves.
    platform::Vec2 Centre() const { return centre_; }

protected:
    void onCreate() override;
    void onTransformChanged() override;
    void onDestroy() override;

private:
    friend class LavaFlows;
    platform::Vec2 centre_;
    /// The world's flows that show this one, until either is gone.
    LavaFlows* flows_ = nullptr;
};
