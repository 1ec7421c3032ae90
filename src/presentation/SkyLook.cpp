#include "presentation/SkyLook.h"

#include "entities/SpawnEnemies.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::Color;

// The stops of the run's hue. Each is dark and cool enough for the kind colours to stand out.
constexpr SkyLook::Sky kStart{{0.03f, 0.04f, 0.09f, 1.0f}, {0.11f, 0.13f, 0.24f, 1.0f}};
constexpr SkyLook::Sky kEmber{{0.06f, 0.03f, 0.05f, 1.0f}, {0.21f, 0.09f, 0.10f, 1.0f}};
constexpr SkyLook::Sky kCubes{{0.02f, 0.06f, 0.09f, 1.0f}, {0.06f, 0.17f, 0.22f, 1.0f}};
constexpr SkyLook::Sky kFar{{0.05f, 0.03f, 0.10f, 1.0f}, {0.17f, 0.10f, 0.26f, 1.0f}};
// Where the hue reaches its stops: the lava side, the cube zone's start (the spawner's own rule decides
// when it begins) and far beyond it.
constexpr float kEmberAt = -700.0f;
constexpr float kFarAt = 6000.0f;
constexpr float kCubesFrom = 1550.0f;
// How much of the cube zone's teal shows just before it begins, as a hint of what is coming.
constexpr float kCubeForetaste = 0.25f;

SkyLook::Sky mix(const SkyLook::Sky& a, const SkyLook::Sky& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {lerp(a.top, b.top, t), lerp(a.bottom, b.bottom, t)};
}

} // namespace

SkyLook::Sky SkyLook::SkyAt(float distance, bool cubeZone) {
    if (distance < 0.0f) {
        return mix(kStart, kEmber, distance / kEmberAt);
    }
    if (!cubeZone) {
        return mix(kStart, kCubes, kCubeForetaste * distance / kCubesFrom);
    }
    return mix(kCubes, kFar, (distance - kCubesFrom) / (kFarAt - kCubesFrom));
}

void SkyLook::onCreate() {
    current_ = SkyAt(0.0f, false);
    if (backdrop != nullptr) {
        backdrop->enabled = true;
        backdrop->horizon = horizon;
        backdrop->restHeight = restHeight;
        // The far band: tall, slow, a shade darker than the sky behind it. The near band: lower, a little
        // quicker and darker still. Both stand with their feet behind the ground.
        backdrop->layers[0] = {{}, 0.05f, 0.15f, 0.3f, 11U};
        backdrop->layers[1] = {{}, 0.14f, 0.11f, 0.17f, 29U};
        ApplyLayers();
    }
}

void SkyLook::onUpdate() {
    if (backdrop == nullptr) {
        return;
    }
    const Game::SpawnEnemies* spawner = Game::SpawnEnemies::Instance;
    const Sky target =
        spawner != nullptr ? SkyAt(spawner->GetCurrentDistance(), spawner->CubeZone()) : SkyAt(0.0f, false);
    // Real time: the sky keeps settling while the game runs in slow motion.
    const float t = 1.0f - std::exp(-easeRate * engine().time().unscaledDeltaTime);
    current_ = mix(current_, target, t);
    ApplyLayers();
}

void SkyLook::ApplyLayers() {
    backdrop->skyTop = current_.top;
    backdrop->skyBottom = current_.bottom;
    backdrop->layers[0].color = lerp(current_.bottom, current_.top, 0.55f).withAlpha(1.0f);
    backdrop->layers[1].color = lerp(current_.bottom, current_.top, 0.8f).withAlpha(1.0f);
}
