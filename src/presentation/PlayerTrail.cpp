#include "presentation/PlayerTrail.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerMovement.h"

#include <vector>

bool PlayerTrail::Flying() const {
    const platform::GameObject* o = scene().get(player);
    if (o == nullptr || !o->activeInHierarchy() || body == nullptr) {
        return false;
    }
    const auto* movement = o->getComponent<Player::PlayerMovement>();
    return (movement == nullptr || !movement->contacts.grounded) && body->velocity().length() >= minimumSpeed;
}

void PlayerTrail::onFixedUpdate() {
    // Called before the step moves the body: what is recorded here is where the body was when the
    // latest step began.
    if (Flying()) {
        const platform::Vec2 at = scene().get(player)->position();
        // A jump no flight could make in a step (a teleport, a portal) starts a new trail.
        const float reach = body->velocity().length() * platform::Time::kFixedDeltaTime * 3.0f + 1.0f;
        if (!points_.empty() && platform::distance(points_.front(), at) > reach) {
            points_.clear();
        }
        points_.push_front(at);
    } else if (!points_.empty()) {
        points_.pop_back();
    }
    while (static_cast<int>(points_.size()) > steps) {
        points_.pop_back();
    }
}

void PlayerTrail::onLateUpdate() {
    if (line == nullptr) {
        return;
    }
    const platform::GameObject* o = scene().get(player);
    if (points_.size() < 2 || o == nullptr || !o->activeInHierarchy()) {
        // A trail left where the player died or was reset would hang in the air.
        if (o == nullptr || !o->activeInHierarchy()) {
            points_.clear();
        }
        line->setPositionCount(0);
        return;
    }
    const std::vector<platform::Vec2> path(points_.begin(), points_.end());
    line->setPositions(path);
    const platform::Color color = shape != nullptr ? shape->color() : platform::Color{};
    line->setColor(color.withAlpha(color.a * opacity));
    line->setEndColor(color.withAlpha(0.0f));
}
