#include "presentation/EdgeArrow.h"

#include "bosses/BossController.h"
#include "bosses/BossGates.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "run/RunState.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr platform::Color kArenaColor{1.0f, 0.4f, 0.35f, 1.0f};
// The places do not move; looking for them a few times a second is plenty.
constexpr int kRescanFrames = 20;
// The arrow's size and its margin from the window's edges, as fractions of the view's shorter side
// (the margin is the safe area's 4 % plus half the arrow).
constexpr float kSize = 0.045f;
constexpr float kMargin = 0.04f + kSize * 0.5f;
// The top of the screen holds the score and the health bar: the arrow stays below this fraction of
// the view's height from its top.
constexpr float kHudBand = 0.24f;
constexpr float kRadiansToDegrees = 57.29578f;

} // namespace

std::optional<EdgeArrow::Placement> EdgeArrow::Place(platform::Vec2 centre, platform::Vec2 halfExtents,
                                                     const std::vector<Target>& targets) const {
    const Target* best = nullptr;
    float bestGap = reach * 2.0f * halfExtents.x;
    for (const Target& t : targets) {
        const platform::Vec2 d = t.position - centre;
        const float gap = std::max(std::abs(d.x) - halfExtents.x, std::abs(d.y) - halfExtents.y);
        if (gap > 0.0f && gap <= bestGap) {
            bestGap = gap;
            best = &t;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    const float shorter = 2.0f * std::min(halfExtents.x, halfExtents.y);
    const platform::Vec2 box{halfExtents.x - kMargin * shorter, halfExtents.y - kMargin * shorter};
    const platform::Vec2 d = best->position - centre;
    // Along the line to the place, as far as the safe area allows.
    float t = 1.0f;
    if (std::abs(d.x) > 0.0f) {
        t = std::min(t, box.x / std::abs(d.x));
    }
    if (std::abs(d.y) > 0.0f) {
        t = std::min(t, box.y / std::abs(d.y));
    }
    platform::Vec2 at = centre + d * t;
    at.y = std::min(at.y, centre.y + halfExtents.y * (1.0f - 2.0f * kHudBand));
    return Placement{at, std::atan2(d.y, d.x) * kRadiansToDegrees - 90.0f, best->color};
}

void EdgeArrow::findTargets(const Run::RunState& run) {
    targets_.clear();
    if (const BossController* bosses = BossController::Instance) {
        for (const BossGates* gates : bosses->bossGates) {
            if (gates == nullptr || gates->triggered) {
                continue;
            }
            if (const platform::GameObject* spawn = scene().get(gates->spawnPos)) {
                targets_.push_back({spawn->position(), kArenaColor});
            }
        }
    }
    for (const platform::ObjectHandle portal : run.portals) {
        const platform::GameObject* o = scene().get(portal);
        if (o != nullptr && o->activeInHierarchy() && !o->destroyed()) {
            const auto* look = o->getComponent<platform::SpriteRenderer>();
            targets_.push_back(
                {o->position(), look != nullptr ? look->color().withAlpha(1.0f) : kArenaColor});
        }
    }
}

void EdgeArrow::onLateUpdate() {
    if (sprite == nullptr) {
        return;
    }
    const Run::RunState* run = Run::RunState::Instance;
    const platform::Camera* camera = platform::Camera::main(engine());
    if (run == nullptr || camera == nullptr || !run->playing || run->cutscene) {
        sprite->setEnabled(false);
        framesToRescan_ = 0;
        return;
    }
    if (framesToRescan_-- <= 0) {
        findTargets(*run);
        framesToRescan_ = kRescanFrames;
    }
    const std::optional<Placement> place = Place(camera->position(), camera->halfExtents(), targets_);
    sprite->setEnabled(place.has_value());
    if (!place) {
        return;
    }
    age_ += engine().time().unscaledDeltaTime;
    const platform::Vec2 half = camera->halfExtents();
    const float side = kSize * 2.0f * std::min(half.x, half.y);
    gameObject().setPosition(place->position);
    gameObject().setRotation(place->rotationDegrees);
    sprite->setSize({side, side});
    // A slow beat, so it catches the eye without flashing.
    sprite->setColor(place->color.withAlpha(0.75f + 0.25f * std::sin(age_ * 5.0f)));
}
