#pragma once
// Dresses the player's shape: a pale rim of its own colour drawn just behind it, so the player reads
// first against any sky, and a small soft highlight near its upper left, as if lit from above. Both
// are children of the shape's object, so they turn and squash with it, and they follow whatever shape
// and colour the save or a hit flash gives the shape, every frame.

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"
#include "platform/render/SpriteId.h"

namespace platform {
class GameObject;
class SpriteRenderer;
} // namespace platform

class PlayerLook : public platform::Behaviour {
public:
    /// The player's shape, its rim and its highlight (the last two on children of the shape's object).
    platform::SpriteRenderer* shape = nullptr;
    platform::SpriteRenderer* outline = nullptr;
    platform::SpriteRenderer* highlight = nullptr;
    /// How far the rim reaches beyond the shape (1.12: 6 % of its size on each side), and how much
    /// of the way from the shape's colour to white it is; the interface's pictures of the player are
    /// dressed alike (InterfaceLook).
    static constexpr float kOutlineScale = 1.12f;
    static constexpr float kOutlinePale = 0.6f;
    static constexpr float kHighlightOpacity = 0.6f;
    float outlineScale = kOutlineScale;
    float outlinePale = kOutlinePale;
    /// The highlight's opacity.
    float highlightOpacity = kHighlightOpacity;

    /// Where the highlight sits on a shape, up and left in the world's own axes (units of a shape one
    /// unit across), and its size: inside the shape at whatever angle the shape has turned to.
    struct Spot {
        platform::Vec2 at;
        platform::Vec2 size;
    };
    static Spot HighlightSpot(platform::SpriteId shape);

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    void Follow();
};
