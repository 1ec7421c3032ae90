#include "shop/TileShake.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <cmath>
#include <numbers>

namespace {

// Three swings either way, fading out; the swing is in the interface's reference pixels.
constexpr float kSwing = 9.0f;
constexpr float kSwingsPerSecond = 10.0f;

} // namespace

void TileShake::Shake() {
    left_ = kLength;
}

void TileShake::onUpdate() {
    if (left_ <= 0.0f) {
        return;
    }
    // Unscaled: the menus shake the same whatever the game's clock is doing.
    left_ -= engine().time().unscaledDeltaTime;
    if (left_ <= 0.0f) {
        settle();
        return;
    }
    const float elapsed = kLength - left_;
    const float fade = left_ / kLength;
    const float x = kSwing * fade * std::sin(2.0f * std::numbers::pi_v<float> * kSwingsPerSecond * elapsed);
    gameObject().setLocalPosition({x, 0.0f});
}

void TileShake::onDisable() {
    settle();
}

void TileShake::settle() {
    left_ = 0.0f;
    gameObject().setLocalPosition({0.0f, 0.0f});
}
