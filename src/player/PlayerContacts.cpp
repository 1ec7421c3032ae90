// The player's solid contacts and the flight look of its sprite.

#include "player/PlayerMovement.h"

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SmoothDamp.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

namespace Player {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;
constexpr int kGroundHeal = 30;

bool onLayer(const platform::GameObject& object, const char* layerName) {
    return object.layer() == object.scene().engine().layers().index(layerName);
}

} // namespace

void PlayerMovement::onCollisionEnter(const platform::Collision& collision) {
    platform::GameObject* other = collision.other;
    if (other == nullptr) {
        return;
    }
    if (onLayer(*other, "Ground")) {
        grounded = true;
        readyToJump = true;
        if (Audio::AudioManager::Instance != nullptr) {
            Audio::AudioManager::Instance->Play("Hit");
        }
        scene().instantiate(dust, gameObject().position());
        Heal(kGroundHeal);
    }
}

void PlayerMovement::onCollisionExit(const platform::Collision& collision) {
    platform::GameObject* other = collision.other;
    if (other != nullptr && onLayer(*other, "Ground")) {
        grounded = false;
    }
}

void PlayerMovement::SquashPlayer() {
    platform::GameObject* spriteChild = scene().get(sprite);
    if (spriteChild == nullptr || rb == nullptr) {
        return;
    }
    if (grounded) {
        spriteChild->setLocalScale(defaultScale);
        return;
    }
    const platform::Vec2 v = rb->velocity();
    spriteChild->setRotation(std::atan2(v.y, v.x) * kRadiansToDegrees - 90.0f);
    const float speed = v.length();
    const float k = speed < 7.0f ? 1.0f : std::min(speed, 16.0f) / 10.0f;
    spriteChild->setLocalScale(platform::smoothDamp(spriteChild->localScale(), {defaultScale.x / k, defaultScale.y},
                                                    velSquashConstant, 0.2f, platform::kUnlimitedSpeed,
                                                    engine().time().deltaTime));
}

} // namespace Player
