#pragma once
// Where an interface element sits: a point of its parent's rectangle (or the screen's) to anchor to,
// an offset and a size in reference pixels (scaled with the screen), and the element's own pivot.
// The object's scale (and its parents') grows or shrinks the element about its pivot (used for popping
// counters and panels); the object's local position moves it further, in reference pixels.

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/ui/ScreenRect.h"

namespace platform {

/// Common anchor points, as fractions of the parent's width and height from its bottom-left corner.
namespace anchors {
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1.0f, 0.5f};
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
} // namespace anchors

class UiRect : public Component {
public:
    UiRect() = default;
    /// An element anchored at a point of its parent, offset and sized in reference pixels; the pivot
    /// defaults to the anchor, so an element anchored to a corner stays inside it.
    UiRect(Vec2 anchor, Vec2 offset, Vec2 size)
        : anchor_(anchor), pivot_(anchor), offset_(offset), size_(size) {}

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// The point of the element (fractions of its size) placed at anchor + offset.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) { offset_ = offset; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    /// Stretches the element over its whole parent (offset and size then ignored), as an overlay does,
    /// short of its left and right sides by sideInset reference pixels (a caption's margin).
    void setFillsParent(bool fill, float sideInset = 0.0f) {
        fillsParent_ = fill;
        sideInset_ = sideInset;
    }
    bool fillsParent() const { return fillsParent_; }

    /// The rectangle on a screen of the given size with the given reference-pixel scale.
    ScreenRect screenRect(Vec2 screenSize, float uiScale) const;
    /// The rectangle on the engine's current screen (the render system's size and scale).
    ScreenRect screenRect() const;
    /// Where the pivot lies on the screen: the element's position, which its scale leaves in place.
    Vec2 screenPivot() const;
    /// Moves the element (through its local position) so that its pivot lies on a screen point.
    void movePivotTo(Vec2 screenPoint);

private:
    Vec2 anchor_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 offset_;
    Vec2 size_{100.0f, 100.0f};
    bool fillsParent_ = false;
    float sideInset_ = 0.0f;
};

} // namespace platform
