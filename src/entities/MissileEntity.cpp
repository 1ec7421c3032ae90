#include "entities/MissileEntity.h"

#include "bosses/EnemyMissile.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "player/PlayerMovement.h"

namespace Entities {
namespace {

constexpr float kRange = 15.0f;
// The count is in frames: the fire rate follows the frame rate.
constexpr int kFirePeriod = 200;
constexpr int kFireFrame = 75;
constexpr float kLaunchPush = 450.0f;

} // namespace

int MissileEntity::GetScore() const {
    return 1000;
}

void MissileEntity::onStart() {
    // It faces its target rather than taking a random turn.
    ApplyLook();
    if (Player::PlayerMovement::Instance != nullptr) {
        target = Player::PlayerMovement::Instance->gameObject().handle();
    }
}

void MissileEntity::onUpdate() {
    const platform::GameObject* player = scene().get(target);
    if (player == nullptr) {
        return;
    }
    if (platform::distance(player->position(), gameObject().position()) >= kRange) {
        return;
    }
    ++tick;
    if (tick % kFirePeriod == kFireFrame) {
        FireMissile();
    }
}

void MissileEntity::FireMissile() {
    // One of the four diagonals, at random.
    platform::Random& random = engine().random();
    const int a = random.range(0, 2);
    const int b = random.range(0, 2);
    const platform::Vec2 push{static_cast<float>(2 * a - 1) * kLaunchPush,
                              static_cast<float>(2 * b - 1) * kLaunchPush};
    EnemyMissile::Launch(scene(), missile, gameObject(), myCollider, push);
}

} // namespace Entities
