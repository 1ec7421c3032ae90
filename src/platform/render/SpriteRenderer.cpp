/*
 * Attaches the sprite to the engine's world drawing on enable and detaches it on disable.
 */
#include "platform/render/SpriteRenderer.h"

namespace platform {

void SpriteRenderer::onEnable() {
    registration_.attach(engine(), DrawLayer::World, DrawKind::Sprite, this);
}

void SpriteRenderer::onDisable() {
    registration_.detach();
}

} // namespace platform
