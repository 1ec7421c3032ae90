/*
 * Flies a missile from launch to blast. Launch creates it, pushes it and suspends contact with the
 * shooter; onCreate has meanwhile started two timers, one arming it through GetReady and one
 * ending its life through DestroySelf. Once ready is set, each physics step turns and pulls it
 * towards the player. A contact or a timer running out leads to Remove.
 */
#include "bosses/EnemyMissile.h"

#include "audio/AudioManager.h"
#include "bosses/StruckBoss.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "player/PlayerMovement.h"

#include <cmath>

namespace {

// The pull towards the player: 1.5 times the offset, as a force every physics step.
constexpr float kHomingPull = 0.5f * 3.0f;
// Blasts farther than this from the camera are neither shown nor heard.
constexpr float kBlastRange = 35.0f;

} // namespace

platform::GameObject* EnemyMissile::Launch(platform::Scene& scene, const std::string& missileTemplate,
                                           const platform::GameObject& shooter,
                                           platform::Collider* shooterCollider, platform::Vec2 force) {
    platform::GameObject* object = scene.instantiate(missileTemplate, shooter.position());
    if (object == nullptr) {
        return nullptr;
    }
    auto* missile = object->getComponent<EnemyMissile>();
    // An object without this component is returned as created, with no push and no ignored
    // contact.
    if (missile == nullptr) {
        return object;
    }
    if (missile->rb != nullptr) {
        missile->rb->addForce(force);
    }
    missile->SetTarget(shooterCollider);
    if (shooterCollider != nullptr && missile->myCollider != nullptr) {
        scene.engine().physics().ignoreCollision(*missile->myCollider, *shooterCollider);
    }
    return object;
}

void EnemyMissile::onCreate() {
    myCollider = gameObject().getComponent<platform::Collider>();
    rb = gameObject().getComponent<platform::RigidBody>();
    invoke("GetReady", kArmingSeconds, [this] { GetReady(); });
    // Both timers count from creation, so the armed flight lasts at most 8 - 0.75 = 7.25 seconds.
    invoke("DestroySelf", kLifeSeconds, [this] { DestroySelf(); });
    if (Player::PlayerMovement::Instance != nullptr) {
        target = Player::PlayerMovement::Instance->gameObject().handle();
    }
}

void EnemyMissile::SetTarget(platform::Collider* c) {
    if (c == nullptr) {
        return;
    }
    targetCollider = c;
    targetColliderOwner = c->gameObject().handle();
}

// targetCollider is a raw pointer and cannot tell when its object has gone, so the owner's handle
// decides. GetReady dereferences the pointer only after this returns true. A missile that was
// never given a collider also fails here and blows up when it should arm.
bool EnemyMissile::shooterAlive() const {
    const platform::GameObject* owner = scene().get(targetColliderOwner);
    return targetCollider != nullptr && owner != nullptr && !owner->destroyed();
}

void EnemyMissile::GetReady() {
    // A shooter that is gone by now leaves no live missiles behind.
    if (!shooterAlive()) {
        DestroySelf();
        return;
    }
    ready = true;
    Audio::AudioManager::PlayIfPresent("Hiss", gameObject().position());
    if (myCollider != nullptr) {
        // Passing false undoes the ignore set in Launch, so from here on the missile can strike
        // its own shooter.
        engine().physics().ignoreCollision(*myCollider, *targetCollider, false);
    }
}

void EnemyMissile::onFixedUpdate() {
    if (!ready || rb == nullptr) {
        return;
    }
    const platform::Vec2 v = rb->velocity();
    // atan2 measures from the x axis, and the 90 degrees taken off make straight up the unrotated
    // pose: a velocity of (0, 5) gives 0, and (5, 0) gives -90.
    gameObject().setRotation(std::atan2(v.y, v.x) * platform::kRadiansToDegrees - 90.0f);
    if (const platform::GameObject* player = scene().get(target)) {
        // The pull grows with distance: a player 10 units away gives a force of 15, one 2 units
        // away gives 3.
        rb->addForce((player->position() - gameObject().position()) * kHomingPull);
    }
}

void EnemyMissile::onCollisionEnter(const platform::Collision& collision) {
    // Two contacts in one step: the first one already blew it up.
    if (gameObject().destroyed()) {
        return;
    }
    if (platform::GameObject* other = collision.other) {
        if (other->isOnLayer("Player")) {
            if (Player::PlayerMovement::Instance != nullptr) {
                Player::PlayerMovement::Instance->KillPlayer("missile");
            }
        } else if (other->isOnLayer("Boss")) {
            damageStruckBoss(*other);
        } else if (other->isOnLayer("Enemy")) {
            // Destroyed outright: no score, no hit.
            other->setActive(false);
            scene().destroy(*other);
        }
    }
    const platform::Vec2 here = gameObject().position();
    const platform::Camera* camera = platform::Camera::main(engine());
    // Without a main camera, or at 35 units and beyond, the blast is skipped, but the missile is
    // still removed below.
    if (camera != nullptr && platform::distance(here, camera->position()) < kBlastRange) {
        scene().instantiate(explosion, here);
        Audio::AudioManager::PlayIfPresent("Rocket", here);
    }
    Remove();
}

void EnemyMissile::DestroySelf() {
    scene().instantiate(explosion, gameObject().position());
    Remove();
}

void EnemyMissile::Remove() {
    // Deactivated first because destroy only marks the object; it must not act again before the
    // sweep.
    gameObject().setActive(false);
    scene().destroy(gameObject());
}
