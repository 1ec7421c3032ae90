/*
 * Each frame picks one of three views, in this order: the lobby, a boss handed in through
 * `SetPosition`, or the player. The three share `velZoom`, so the zoom carries its speed over from
 * one view to the next instead of starting afresh. `Run::Feedback` reaches the camera through a
 * callback that is set in `onStart` and taken back in `onDestroy`.
 */
#include "presentation/CameraMovement.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SmoothDamp.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "player/PlayerMovement.h"
#include "run/Feedback.h"
#include "run/RunState.h"

#include <algorithm>
#include <cmath>

using platform::kUnlimitedSpeed;
using platform::smoothDamp;
using platform::Vec2;

namespace {

constexpr float kLobbyZoom = 6.0f;
constexpr float kMaxFollowZoom = 12.0f;
// Below this height the floor lets go and the camera follows the player down.
constexpr float kFloorReleaseHeight = -20.0f;
// The view widens or narrows as the zoom eases between the lobby and the run.
constexpr float kWidthSmoothing = 0.3f;

} // namespace

void CameraMovement::onStart() {
    registerInstance(this);
    if (Run::Feedback* feedback = Run::Feedback::Instance) {
        feedback->frame = [this](platform::ObjectHandle at, float zoom) { SetPosition(at, zoom); };
    }
    startPos = gameObject().position();
}

void CameraMovement::onDestroy() {
    // The callback holds a bare `this`, so it must not outlive this object. `Instance` is compared
    // before `clearInstance` gives up the registration, so a camera that is not the registered one
    // leaves the callback alone.
    if (Run::Feedback* feedback = Run::Feedback::Instance; feedback != nullptr && Instance == this) {
        feedback->frame = nullptr;
    }
    clearInstance(this);
}

void CameraMovement::SetPosition(platform::ObjectHandle pos, float zoom) {
    bossPos = pos;
    bossZoom = zoom;
}

void CameraMovement::ResetGame() {
    gameObject().setPosition({0.0f, 0.0f});
    bossPos = {};
}

void CameraMovement::StartPos() {
    gameObject().setPosition(startPos);
}

void CameraMovement::FrameWidth(bool lobby) {
    widthShare_ = smoothDamp(widthShare_, lobby ? 0.0f : playWidthShare, widthShareVel_, kWidthSmoothing,
                             kUnlimitedSpeed, engine().time().unscaledDeltaTime);
    cam->setMinimumWidthShare(widthShare_);
}

void CameraMovement::onUpdate() {
    if (cam == nullptr) {
        return;
    }
    platform::Engine& e = engine();
    const float delta = e.time().deltaTime;
    platform::GameObject& rig = gameObject();
    const bool lobby = Run::RunState::Instance != nullptr && Run::RunState::Instance->lobby;
    FrameWidth(lobby);

    if (lobby) {
        cam->setOrthographicSize(
            smoothDamp(cam->orthographicSize(), kLobbyZoom, velZoom, 0.1f, kUnlimitedSpeed, delta));
        // The rig jumps to its start at once, while the zoom above eases.
        rig.setPosition(startPos);
        return;
    }
    // When the boss is gone the handle stays set but this test fails, and the camera goes back to
    // following the player without a call to end the framing.
    if (const platform::GameObject* boss = scene().get(bossPos); boss != nullptr && !boss->destroyed()) {
        rig.setPosition(
            smoothDamp(rig.position(), boss->position(), velSpeed, speed, kUnlimitedSpeed, delta));
        cam->setOrthographicSize(
            smoothDamp(cam->orthographicSize(), bossZoom, velZoom, 0.25f, kUnlimitedSpeed, delta));
        return;
    }

    Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    const platform::GameObject* playerObject = scene().get(this->player);
    if (player == nullptr || playerObject == nullptr || player->rig.rb == nullptr) {
        return;
    }
    const Vec2 v = player->rig.rb->velocity();
    Vec2 aim;
    const platform::Input& input = e.input();
    const bool playing = Run::RunState::Instance != nullptr && Run::RunState::Instance->playing;
    // The view leans towards the launch only while the aim is held, a jump is ready and time is
    // slowed.
    if (input.aim().held && player->launch.readyToJump && playing && e.time().timeScale < 1.0f) {
        const Vec2 d = player->GetLaunchDirection(player->AimPoint(input.aim()));
        aim = {d.x / 1.3f, d.y * 0.5f};
    }
    const Vec2 p = playerObject->position();
    // The target leads the player by its velocity, less so vertically: at a velocity of (9, 7.5)
    // with no aim it lies (3, 2) ahead.
    const Vec2 target{p.x + aim.x + v.x / 3.0f, p.y + aim.y + (v.y / 3.0f) / 1.25f};
    Vec2 position = smoothDamp(rig.position(), target, velSpeed, speed, kUnlimitedSpeed, delta);

    const float distanceToPlayer = platform::distance(position, p);
    // The further the eased rig is from the player, the wider the view. With a default of 4, a
    // distance of 1 and a height of 16 the zoom is 4 + 3 + 2 = 9; the height's part stops growing
    // at 4, and the whole at 12.
    const float zoom = std::min(
        defaultZoom + 3.0f * distanceToPlayer + std::min(std::abs(p.y * 0.125f), 4.0f), kMaxFollowZoom);
    cam->setOrthographicSize(
        smoothDamp(cam->orthographicSize(), zoom, velZoom, zoomSpeed, kUnlimitedSpeed, delta));

    // With `yMin` at 0 and the player at y = -10 the rig is held at 0; from -20 down it follows.
    // The zoom above was worked out from the position before this limit.
    if (position.y < yMin && p.y > kFloorReleaseHeight) {
        position.y = yMin;
    }
    rig.setPosition(position);
}
