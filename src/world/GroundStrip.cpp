#include "world/GroundStrip.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

namespace World {
namespace {

const platform::Color kGroundColor{0.16f, 0.18f, 0.26f, 1.0f};
// The lit top edge, a little lighter and as thick as a thin line at the usual zoom.
const platform::Color kEdgeColor{0.32f, 0.36f, 0.5f, 1.0f};
constexpr float kEdgeDepth = 0.12f;
// The faint pattern just under the edge: its tile divides a segment's width, so the pattern runs on
// unbroken from one segment to the next, and it fades out with depth.
const platform::Vec2 kPatternTile{2.5f, 1.6f};
constexpr int kGroundSortOrder = -10;
// The ground is drawn this much deeper than it is solid, so that a view zoomed far out (a tall
// screen framing a boss's hall) sees earth below the ground and never the sky under it.
constexpr float kDrawnDepth = 40.0f;

} // namespace

void GroundStrip::build(int count) {
    platform::Scene& s = scene();
    const int groundLayer = engine().layers().index("Ground");
    platform::GameObject& solid = s.createObject("Ground", &gameObject());
    solid.setLayer(groundLayer);
    // A static body moved by game code keeps its contacts (a collider alone would turn kinematic
    // at its first move and end them).
    solid.addComponent<platform::RigidBody>(platform::BodyType::Static);
    solid.addComponent<platform::BoxCollider>(
        platform::Vec2{segmentWidth * static_cast<float>(count), thickness});
    body = solid.handle();
    for (int i = 0; i < count; ++i) {
        platform::GameObject& segment = s.createObject("Ground Segment", &gameObject());
        segment.setLayer(groundLayer);
        auto& sprite = segment.addComponent<platform::SpriteRenderer>(platform::SpriteId::Block);
        sprite.setSize({segmentWidth, thickness});
        sprite.setColor(kGroundColor);
        sprite.setSortOrder(kGroundSortOrder);
        dress(segment);
        place(segment, i);
        segments.push_back(segment.handle());
    }
    placeBody();
}

void GroundStrip::dress(platform::GameObject& segment) {
    platform::Scene& s = scene();
    platform::GameObject& depth = s.createObject("Ground Depth", &segment);
    depth.setLocalPosition({0.0f, -(thickness + kDrawnDepth) * 0.5f});
    auto& earth = depth.addComponent<platform::SpriteRenderer>(platform::SpriteId::Block);
    earth.setSize({segmentWidth, kDrawnDepth});
    earth.setColor(kGroundColor);
    earth.setSortOrder(kGroundSortOrder);
    platform::GameObject& pattern = s.createObject("Ground Pattern", &segment);
    pattern.setLocalPosition({0.0f, thickness * 0.5f - kPatternTile.y * 0.5f});
    auto& tiles = pattern.addComponent<platform::SpriteRenderer>(platform::SpriteId::GroundTile);
    tiles.setSize({segmentWidth, kPatternTile.y});
    tiles.setTile(kPatternTile);
    tiles.setSortOrder(kGroundSortOrder + 1);
    platform::GameObject& edge = s.createObject("Ground Edge", &segment);
    edge.setLocalPosition({0.0f, thickness * 0.5f - kEdgeDepth * 0.5f});
    auto& line = edge.addComponent<platform::SpriteRenderer>(platform::SpriteId::Block);
    line.setSize({segmentWidth, kEdgeDepth});
    line.setColor(kEdgeColor);
    line.setSortOrder(kGroundSortOrder + 2);
}

void GroundStrip::place(platform::GameObject& segment, int slot) {
    segment.setPosition({from + (static_cast<float>(slot) + 0.5f) * segmentWidth, top - thickness * 0.5f});
}

void GroundStrip::placeBody() {
    if (platform::GameObject* solid = scene().get(body)) {
        const float slots = static_cast<float>(firstSlot_) + static_cast<float>(segments.size()) * 0.5f;
        solid->setPosition({from + slots * segmentWidth, top - thickness * 0.5f});
    }
}

void GroundStrip::onUpdate() {
    const platform::GameObject* target = scene().get(follow);
    if (target == nullptr || segments.empty()) {
        return;
    }
    // Keep the followed x inside the second segment, so one segment always lies behind it.
    const auto count = static_cast<int>(segments.size());
    const int wanted =
        std::max(0, static_cast<int>(std::floor((target->position().x - from) / segmentWidth)) - 1);
    while (firstSlot_ != wanted) {
        if (wanted > firstSlot_) {
            // The leftmost segment leapfrogs to the right end.
            platform::GameObject* segment =
                scene().get(segments[static_cast<std::size_t>(firstSlot_ % count)]);
            place(*segment, firstSlot_ + count);
            ++firstSlot_;
        } else {
            --firstSlot_;
            platform::GameObject* segment =
                scene().get(segments[static_cast<std::size_t>(firstSlot_ % count)]);
            place(*segment, firstSlot_);
        }
        placeBody();
    }
}

} // namespace World
