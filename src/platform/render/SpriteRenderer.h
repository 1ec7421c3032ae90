#pragma once
// Draws one generated sprite at its object's interpolated pose, tinted, in sort order.

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/render/DrawRegistration.h"
#include "platform/render/SpriteId.h"

namespace platform {

class SpriteRenderer : public Component {
public:
    /// A renderer of the given sprite; white (untinted) and one world unit across.
    explicit SpriteRenderer(SpriteId sprite = SpriteId::Circle) : sprite_(sprite) {}

    SpriteId sprite() const { return sprite_; }
    void setSprite(SpriteId sprite) { sprite_ = sprite; }
    /// The tint multiplied into the white sprite (alpha included).
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// Lower orders are drawn first, further back.
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }
    /// Width and height in world units before the object's scale.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    /// Size in world units (before the object's scale) of one repeat of the sprite: the sprite is then
    /// drawn as a pattern of such tiles over its whole size rather than stretched once. (0, 0): stretched.
    /// Tiles are drawn only while the object is not turned.
    Vec2 tile() const { return tile_; }
    void setTile(Vec2 size) { tile_ = size; }
    /// How far the pattern of tiles is moved within the sprite, in world units (right and up); the
    /// sprite's outline stays put, so a moving offset makes the surface flow.
    Vec2 tileOffset() const { return tileOffset_; }
    void setTileOffset(Vec2 offset) { tileOffset_ = offset; }
    /// Whether the screen's glow and colour fringe apply to this sprite (off for decorations drawn
    /// over another sprite, which would fringe twice).
    bool screenEffects() const { return screenEffects_; }
    void setScreenEffects(bool on) { screenEffects_ = on; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    SpriteId sprite_;
    Color color_;
    int sortOrder_ = 0;
    Vec2 size_{1.0f, 1.0f};
    bool screenEffects_ = true;
    Vec2 tile_{};
    Vec2 tileOffset_{};
    DrawRegistration registration_;
};

} // namespace platform
