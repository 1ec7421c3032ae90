#pragma once
// An interface image: a generated sprite, or a plain rectangle, filling its UiRect.

#include "platform/render/SpriteId.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Image : public Graphic {
public:
    /// An image of the sprite; SpriteId::None draws a plain rectangle of the colour.
    explicit Image(SpriteId sprite = SpriteId::None) : sprite_(sprite) {}

    SpriteId sprite() const { return sprite_; }
    void setSprite(SpriteId sprite) { sprite_ = sprite; }

    /// The colour of a Plate's lighter top edge, drawn over it with the same state and fade; none
    /// while transparent.
    Color edgeColor() const { return edgeColor_; }
    void setEdgeColor(Color color) { edgeColor_ = color; }

protected:
    void onEnable() override;

private:
    SpriteId sprite_;
    Color edgeColor_{1.0f, 1.0f, 1.0f, 0.0f};
};

} // namespace platform
