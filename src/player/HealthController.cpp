#include "player/HealthController.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SmoothDamp.h"
#include "player/PlayerMovement.h"

namespace UI {

void HealthController::onStart() {
    registerInstance(this);
    if (const platform::GameObject* fill = scene().get(green)) {
        defaultScale = fill->localScale();
    }
}

void HealthController::onDestroy() {
    clearInstance(this);
}

void HealthController::onUpdate() {
    platform::GameObject* fill = scene().get(green);
    const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    if (fill == nullptr || player == nullptr) {
        return;
    }
    const platform::Time& time = engine().time();
    const float r = player->GetHealthRatio();
    // Snap to empty rather than creep towards zero for ever.
    if (r * defaultScale.x < 0.01f && fill->localScale().x < 0.01f) {
        fill->setLocalScale({0.0f, defaultScale.y});
        return;
    }
    fill->setLocalScale(platform::smoothDamp(fill->localScale(), {r * defaultScale.x, defaultScale.y},
                                             velScale, scaleSpeed * time.timeScale, platform::kUnlimitedSpeed,
                                             time.deltaTime));
}

} // namespace UI
