/*
 * Builds two child images for a shape once, at start, then copies the shape's present state onto
 * them in every late update, after the frame's ordinary updates have had their chance to change
 * it. `Follow` does all the copying and returns early if the images were never made.
 */
#include "presentation/InterfaceLook.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "presentation/PlayerLook.h"

namespace {

// Makes a centred child image of zero size; `Follow` gives it its real size. The object is
// awakened last, once its components and sort order are in place.
platform::Image& dressing(platform::Scene& scene, const char* name, platform::GameObject& shape,
                          platform::SpriteId sprite, int sortOrder) {
    platform::GameObject& o = scene.createObject(name, &shape);
    o.addComponent<platform::UiRect>(platform::anchors::kCenter, platform::Vec2{}, platform::Vec2{});
    auto& image = o.addComponent<platform::Image>(sprite);
    image.setSortOrder(sortOrder);
    scene.awaken(o);
    return image;
}

} // namespace

void InterfaceLook::onStart() {
    if (shape == nullptr) {
        return;
    }
    platform::GameObject& body = shape->gameObject();
    // The rim behind the shape, the highlight over it (the face, drawn above the shape's order, stays
    // on top).
    outline_ = &dressing(scene(), "Outline", body, shape->sprite(), shape->sortOrder() - 1);
    highlight_ = &dressing(scene(), "Highlight", body, platform::SpriteId::GlowDot, shape->sortOrder());
    // Run once here so that the new images do not wait at zero size for the first late update.
    Follow();
}

void InterfaceLook::onLateUpdate() {
    Follow();
}

void InterfaceLook::Follow() {
    if (shape == nullptr || outline_ == nullptr || highlight_ == nullptr) {
        return;
    }
    const auto* rect = shape->gameObject().getComponent<platform::UiRect>();
    // A shape without a `UiRect` counts as zero in size, which shrinks the rim and highlight to
    // nothing.
    const platform::Vec2 size = rect != nullptr ? rect->size() : platform::Vec2{};
    const platform::Color color = shape->color();
    const bool shown = shape->enabled() && shape->sprite() != platform::SpriteId::None;

    outline_->setSprite(shape->sprite());
    outline_->setEnabled(shown);
    outline_->gameObject().getComponent<platform::UiRect>()->setSize(size * PlayerLook::kOutlineScale);
    const platform::Color white{1.0f, 1.0f, 1.0f, color.a};
    outline_->setColor(lerp(color, white, PlayerLook::kOutlinePale).withAlpha(color.a));

    // The spot is given for a shape one unit across, up and to the left (y up, as the interface's).
    const PlayerLook::Spot spot = PlayerLook::HighlightSpot(shape->sprite());
    auto* dot = highlight_->gameObject().getComponent<platform::UiRect>();
    // The spot is scaled by the shape's size: a spot at (-0.2, 0.3) on a shape of 100 by 80 gives
    // an offset of (-20, 24).
    dot->setOffset({spot.at.x * size.x, spot.at.y * size.y});
    dot->setSize({spot.size.x * size.x, spot.size.y * size.y});
    highlight_->setEnabled(shown);
    // Multiplied by the shape's own opacity, so the highlight fades together with it.
    highlight_->setColor({1.0f, 1.0f, 1.0f, color.a * PlayerLook::kHighlightOpacity});
}
