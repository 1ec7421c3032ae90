#pragma once
// A polyline through points in world space, with round joints and ends, or a row of round dots along
// it (the aiming preview); its width and colour run linearly from the first point to the last.

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/render/DrawRegistration.h"

#include <span>
#include <vector>

namespace platform {

class LineRenderer : public Component {
public:
    /// Number of points drawn; growing it adds points at the origin, shrinking keeps the first ones.
    int positionCount() const { return static_cast<int>(points_.size()); }
    void setPositionCount(int count);
    /// Sets the point at an index (0-based) in world units; out-of-range indexes are ignored.
    void setPosition(int index, Vec2 world);
    /// Replaces every point.
    void setPositions(std::span<const Vec2> points);
    /// Width in world units at the first point; the width runs linearly to the end width.
    float startWidth() const { return startWidth_; }
    void setStartWidth(float width) { startWidth_ = width; }
    /// Width at the last point (the start width until set).
    float endWidth() const { return endWidth_ < 0.0f ? startWidth_ : endWidth_; }
    void setEndWidth(float width) { endWidth_ = width; }
    /// Colour at the first point.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// Colour at the last point (the start colour until set); a lower alpha fades the line out.
    Color endColor() const { return hasEndColor_ ? endColor_ : color_; }
    void setEndColor(Color color) {
        endColor_ = color;
        hasEndColor_ = true;
    }
    /// Distance in world units between the centres of the dots; 0 draws a solid line.
    float dotSpacing() const { return dotSpacing_; }
    void setDotSpacing(float spacing) { dotSpacing_ = spacing > 0.0f ? spacing : 0.0f; }
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }
    /// Every point, in order.
    std::span<const Vec2> points() const { return points_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<Vec2> points_;
    float startWidth_ = 0.1f;
    float endWidth_ = -1.0f;
    Color color_;
    Color endColor_;
    bool hasEndColor_ = false;
    float dotSpacing_ = 0.0f;
    int sortOrder_ = 0;
    DrawRegistration registration_;
};

} // namespace platform
