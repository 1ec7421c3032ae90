#include "player/AutoBounce.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"

void AutoBounce::onCreate() {
    registerInstance(this);
    enemies.clear();
}

void AutoBounce::onDestroy() {
    clearInstance(this);
}

void AutoBounce::onTriggerEnter(platform::Collider& other) {
    platform::GameObject& object = other.gameObject();
    if (object.isOnLayer("Enemy")) {
        enemies.push_back(object.handle());
    }
}

void AutoBounce::Activate(bool b) {
    const bool wasActive = gameObject().activeSelf();
    gameObject().setActive(b);
    if (!b || wasActive) {
        return;
    }
    // Trigger entries arrive only with the next physics step, and at high frame rates the first
    // re-aim can come before one: list what is already in reach now, so the bounce does not end at
    // once for want of a step. The step then lists the same enemies again, which changes nothing.
    const auto* area = gameObject().getComponent<platform::CircleCollider>();
    if (area == nullptr) {
        return;
    }
    const float reach = area->radius() * gameObject().lossyScale().x;
    const std::uint32_t enemyLayer = engine().layers().mask({"Enemy"});
    for (platform::Collider* c :
         engine().physics().overlapCircleAll(gameObject().position(), reach, enemyLayer)) {
        enemies.push_back(c->gameObject().handle());
    }
}

platform::GameObject* AutoBounce::GetClosestTarget() const {
    const platform::GameObject* parent = gameObject().parent();
    const platform::Vec2 from = parent != nullptr ? parent->position() : gameObject().position();
    platform::GameObject* closest = nullptr;
    float best = 0.0f;
    for (const platform::ObjectHandle h : enemies) {
        platform::GameObject* o = scene().get(h);
        if (o == nullptr || o->destroyed()) {
            continue;
        }
        const float d = platform::distance(o->position(), from);
        if (closest == nullptr || d < best) {
            closest = o;
            best = d;
        }
    }
    return closest;
}
