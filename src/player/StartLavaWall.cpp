/*
 * Moves a lava wall to the right at a fixed speed for as long as `activated` is set. The trigger
 * and the stall watch both raise that flag, and `onUpdate` runs the watch before it moves the
 * wall, so a wall sent out by the watch sets off in the same frame.
 */
#include "player/StartLavaWall.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "player/Neighbours.h"
#include "player/PlayerMovement.h"
#include "run/EffectsContext.h"
#include "run/RunState.h"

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
    stalledFor_ = 0.0f;
    lastTravelled_ = 0;
    if (platform::GameObject* wall = scene().get(lavaWall)) {
        wall->setPosition(wallStart_);
    }
}

void StartLavaWall::onTriggerEnter(platform::Collider& other) {
    Run::EffectsContext::ShakeIfPresent(0.2f, 5.0f);
    if (other.gameObject().compareTag("Player")) {
        activated = true;
    }
}

void StartLavaWall::WatchProgress() {
    const Run::RunState* run = Run::RunState::Instance;
    const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    // `distTravelled` is a hook that may be unset, so it is tested before it is called. Time
    // outside play or in a cutscene clears the count: only an unbroken stall adds up.
    if (run == nullptr || !Player::Neighbours::distTravelled || player == nullptr || !run->playing ||
        run->cutscene) {
        stalledFor_ = 0.0f;
        return;
    }
    const int travelled = Player::Neighbours::distTravelled();
    if (travelled != lastTravelled_) {
        lastTravelled_ = travelled;
        stalledFor_ = 0.0f;
        return;
    }
    stalledFor_ += engine().time().deltaTime;
    if (stalledFor_ < stallSeconds || activated) {
        return;
    }
    if (platform::GameObject* wall = scene().get(lavaWall)) {
        const platform::Vec2 p = player->gameObject().position();
        // With the player at x = 100 and a `huntDistance` of 40 the wall lands at x = 60, and at
        // 3.5 units a second covers that gap in about 11.4 seconds.
        wall->setPosition({p.x - huntDistance, p.y});
        activated = true;
    }
}

void StartLavaWall::onUpdate() {
    WatchProgress();
    if (!activated) {
        return;
    }
    Run::EffectsContext::ShakeIfPresent(0.2f, 0.1f);
    if (platform::GameObject* wall = scene().get(lavaWall)) {
        const platform::Vec2 p = wall->position();
        wall->setPosition({p.x + engine().time().deltaTime * kWallSpeed, p.y});
    }
}
