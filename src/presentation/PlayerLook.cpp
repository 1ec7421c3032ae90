#include "presentation/PlayerLook.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

using platform::SpriteId;

PlayerLook::Spot PlayerLook::HighlightSpot(SpriteId shape) {
    switch (shape) {
    case SpriteId::Square:
        return {{-0.22f, 0.22f}, {0.32f, 0.22f}};
    case SpriteId::Triangle:
        // The narrow shapes turn in flight, so their spot stays close to the middle, where it lies
        // inside them at any angle.
        return {{-0.07f, 0.07f}, {0.2f, 0.14f}};
    case SpriteId::Heart:
        return {{-0.1f, 0.1f}, {0.24f, 0.17f}};
    case SpriteId::Pentagon:
        return {{-0.15f, 0.15f}, {0.3f, 0.21f}};
    case SpriteId::Blob:
        return {{-0.12f, 0.12f}, {0.28f, 0.2f}};
    default:
        return {{-0.18f, 0.18f}, {0.36f, 0.25f}};
    }
}

void PlayerLook::onStart() {
    Follow();
}

void PlayerLook::onLateUpdate() {
    Follow();
}

void PlayerLook::Follow() {
    if (shape == nullptr) {
        return;
    }
    const platform::Color color = shape->color();
    const bool shown = shape->enabled() && shape->sprite() != SpriteId::None;
    if (outline != nullptr) {
        outline->setSprite(shape->sprite());
        outline->setEnabled(shown);
        outline->setSize(shape->size());
        outline->gameObject().setLocalScale({outlineScale, outlineScale});
        const platform::Color white{1.0f, 1.0f, 1.0f, color.a};
        outline->setColor(lerp(color, white, outlinePale).withAlpha(color.a));
    }
    if (highlight != nullptr) {
        // The light comes from above whichever way the shape turns in flight: the spot's place and
        // its upright ellipse are turned back by the shape's rotation and undo its squash.
        const platform::GameObject& body = shape->gameObject();
        const Spot spot = HighlightSpot(shape->sprite());
        const float radians = -body.rotation() * 0.0174532925f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const platform::Vec2 squash = body.localScale();
        const platform::Vec2 turned{spot.at.x * c - spot.at.y * s, spot.at.x * s + spot.at.y * c};
        platform::GameObject& dot = highlight->gameObject();
        dot.setLocalPosition(
            {squash.x != 0.0f ? turned.x / squash.x : 0.0f, squash.y != 0.0f ? turned.y / squash.y : 0.0f});
        dot.setLocalRotation(-body.rotation());
        highlight->setEnabled(shown);
        highlight->setSize(spot.size);
        highlight->setColor({1.0f, 1.0f, 1.0f, color.a * highlightOpacity});
    }
}
