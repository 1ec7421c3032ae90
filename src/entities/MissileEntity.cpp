#include "entities/MissileEntity.h"

#include "platform/core/Scene.h"
#include "player/PlayerMovement.h"

namespace Entities {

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
    constexpr float kRange = 15.0f;
    const platform::GameObject* player = scene().get(target);
    if (player == nullptr) {
        return;
    }
    if (platform::distance(player->position(), gameObject().position()) >= kRange) {
        return;
    }
    ++tick;
}

} // namespace Entities
