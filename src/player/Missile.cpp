/*
 * Flies a rocket through two timers and the physics step. Sensing fills a list of handles from the
 * first step on, while steering waits for the drift timer and then works from that list. A contact
 * and the life timer both end in the same removal, after an optional blast that depends on the
 * distance to the camera.
 */
#include "player/Missile.h"

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleWatch.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Neighbours.h"
#include "player/PlayerMovement.h"
#include "save/SaveManager.h"
#include "shop/SpriteManager.h"

#include <cmath>

namespace {

constexpr int kHeartShape = 4;
// A contact shows its blast and plays "Rocket" within this range of the camera; the timeout only
// shows its blast, within a shorter range.
constexpr float kHitBlastRange = 30.0f;
constexpr float kTimeoutBlastRange = 25.0f;

// A handle can still resolve to an object already marked destroyed, so both conditions are
// checked.
bool exists(const platform::Scene& scene, platform::ObjectHandle h) {
    const platform::GameObject* o = scene.get(h);
    return o != nullptr && !o->destroyed();
}

} // namespace

// Set up at creation: trigger entries can arrive in the physics step before its first frame.
void Missile::onCreate() {
    rb = gameObject().getComponent<platform::RigidBody>();
    entities.clear();
    invoke("GetReady", kDriftSeconds, [this] { GetReady(); });
    invoke("DestroySelf", kLifeSeconds, [this] { DestroySelf(); });
    auto* sprite = gameObject().getComponent<platform::SpriteRenderer>();
    if (sprite != nullptr && SaveManager::Instance != nullptr) {
        const Game::PlayerSave& save = SaveManager::Instance->state;
        sprite->setColor(save.currentColor.toPlatform());
        if (save.currentShapeInt == kHeartShape && SpriteManager::Instance != nullptr) {
            sprite->setSprite(SpriteManager::Instance->heart);
        }
    }
}

void Missile::Sense() {
    // The watch is built on first use and again whenever the radius changes, so reach may be set
    // after creation.
    if (!reach_ || reach_->radius() != reach) {
        reach_.emplace(engine().physics(), reach, engine().layers().mask({"Enemy", "Boss"}));
    }
    for (const platform::Collider* c : reach_->arrivals(gameObject().position())) {
        entities.push_back(c->gameObject().handle());
    }
}

void Missile::onFixedUpdate() {
    // Runs during the drift too, so enemies met before steering starts are already listed.
    Sense();
    if (!ready || rb == nullptr) {
        return;
    }
    const platform::Vec2 v = rb->velocity();
    // Turns the sprite's up axis along the flight: a velocity of (0, 15) has an angle of 90
    // degrees and gives rotation 0.
    gameObject().setRotation(std::atan2(v.y, v.x) * platform::kRadiansToDegrees - 90.0f);
    const platform::GameObject* aim = scene().get(target);
    if (aim == nullptr || aim->destroyed()) {
        // This step only picks the target and keeps the old velocity; steering towards it starts
        // with the next step.
        FindTarget();
        return;
    }
    const platform::Vec2 d = aim->position() - gameObject().position();
    const float length = d.length();
    // Scales the offset to the fixed speed: (3, 4) has length 5, so it is multiplied by 3 into (9,
    // 12). At almost no distance the missile stops instead of dividing by zero.
    rb->setVelocity(length > 0.00001f ? d * (kSpeed / length) : platform::Vec2{});
}

void Missile::FindTarget() {
    target = {};
    // There is no early exit, so a later live entry replaces an earlier one and the newest arrival
    // wins.
    for (const platform::ObjectHandle h : entities) {
        if (exists(scene(), h)) {
            target = h;
        }
    }
}

void Missile::GetReady() {
    ready = true;
    Audio::AudioManager::PlayIfPresent("Hiss", gameObject().position());
}

void Missile::onCollisionEnter(const platform::Collision& collision) {
    // Further contacts can arrive after the first has removed the missile; they must not score
    // again.
    if (gameObject().destroyed()) {
        return;
    }
    platform::GameObject* other = collision.other;
    if (other != nullptr && other->isOnLayer("Enemy")) {
        if (Player::PlayerMovement::Instance != nullptr) {
            Player::PlayerMovement::Instance->HitEntity(*other, false, true);
        }
    } else if (other != nullptr && other->isOnLayer("Boss") && Player::Neighbours::strikeBoss) {
        Player::Neighbours::strikeBoss(*other);
    }
    if (ExplodeWithin(kHitBlastRange)) {
        Audio::AudioManager::PlayIfPresent("Rocket", gameObject().position());
    }
    Remove();
}

void Missile::DestroySelf() {
    ExplodeWithin(kTimeoutBlastRange);
    Remove();
}

bool Missile::ExplodeWithin(float range) {
    const platform::Vec2 here = gameObject().position();
    const platform::Camera* camera = platform::Camera::main(engine());
    // Without a main camera there is no blast, just as when it is too far away.
    if (camera == nullptr || platform::distance(here, camera->position()) >= range) {
        return false;
    }
    scene().instantiate(explosion, here);
    return true;
}

void Missile::Remove() {
    gameObject().setActive(false);
    scene().destroy(gameObject());
}
