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

protected:
    void onEnable() override;

private:
    SpriteId sprite_;
};

} // namespace platform
