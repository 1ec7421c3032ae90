#include "player/StartLavaWall.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "presentation/CameraShake.h"

namespace {

constexpr float kWallSpeed = 3.5f;

} // namespace

void StartLavaWall::onStart() {
    if (const platform::GameObject* wall = scene().get(lavaWall)) {
        wallStart_ = wall->position();
    }
}

void StartLavaWall::Restart() {
    activated = false;
    if (platform::GameObject* wall = scene().get(lavaWall)) {
        wall->setPosition(wallStart_);
    }
}

void StartLavaWall::onTriggerEnter(platform::Collider& other) {
    CameraShake::ShakeOnce(0.2f, 5.0f);
    if (other.gameObject().compareTag("Player")) {
        activated = true;
    }
}

void StartLavaWall::onUpdate() {
    if (!activated) {
        return;
    }
    CameraShake::ShakeOnce(0.2f, 0.1f);
    if (platform::GameObject* wall = scene().get(lavaWall)) {
        const platform::Vec2 p = wall->position();
        wall->setPosition({p.x + engine().time().deltaTime * kWallSpeed, p.y});
    }
}
