#include "game/AutoPlayer.h"

#include "entities/EntityTargets.h"
#include "game/BossTactics.h"
#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerMovement.h"
#include "progression/LevelController.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

// Pointer travel in pixels per unit of launch direction.
constexpr float kPixelsPerDirectionUnit = 1.0f / Player::PlayerMovement::kDragToDirection;
// Frames spent dragging, then held still so the aim settles, before the release.
constexpr int kDragFrames = 6;
constexpr int kSettleFrames = 4;
// The aim costs a few health points before the release; any launch after that is allowed, even one
// that costs more than is left (it leaves zero).
constexpr float kHealthForLaunch = 4.0f;
constexpr int kFramesBetweenLaunches = 30;

platform::InputFrame touchAt(platform::Vec2 pixels) {
    return platform::InputFrame{1, pixels, 0};
}

} // namespace

platform::InputFrame AutoPlayer::poll() {
    ++framesSinceLaunch_;
    const GameController* game = GameController::Instance;
    // A paused run waits for the player; the bot's half-made gesture is dropped with it.
    if (game != nullptr && game->paused) {
        planned_.clear();
        return {};
    }
    if (planned_.empty()) {
        if (game != nullptr && !game->playing) {
            planStart();
        } else if (game != nullptr && !game->cutscene && !planAutoBounce()) {
            planLaunch();
        }
    }
    if (planned_.empty()) {
        return {};
    }
    const platform::InputFrame next = planned_.front();
    planned_.pop_front();
    return next;
}

void AutoPlayer::planStart() {
    // After a death the bot lets the summary open, skips its counting with a touch (which only works
    // after its first second), and watches the bar fill before it starts the next run.
    if (const LevelController* summary = LevelController::Instance;
        summary != nullptr && summary->gameObject().activeInHierarchy()) {
        if (summary->Counting()) {
            if (summary->t > 1.0f) {
                // Near the top of the screen, clear of every button.
                const platform::RenderSystem* system = platform::RenderSystem::of(engine_);
                const platform::Vec2 screen =
                    system != nullptr ? system->screenSize() : platform::Vec2{1280.0f, 720.0f};
                planned_.push_back(touchAt({screen.x * 0.5f, screen.y * 0.97f}));
                planned_.push_back({});
            }
            return;
        }
        if (summary->Filling()) {
            return;
        }
    }
    const GameController* game = GameController::Instance;
    const platform::GameObject* start = engine_.scene().get(game->startButton);
    if (start != nullptr && start->activeInHierarchy()) {
        planClick(*start);
        return;
    }
    // A new save asks first how the game should look and which way to fling: the bot keeps the
    // performance look the save starts with and the default direction.
    const platform::GameObject* performance = engine_.scene().find("First Performance");
    const platform::GameObject* next = engine_.scene().find("First Continue");
    if (performance != nullptr && next != nullptr && next->activeInHierarchy()) {
        planClick(*performance);
        planClick(*next);
    }
}

void AutoPlayer::planClick(const platform::GameObject& button) {
    const auto* rect = button.getComponent<platform::UiRect>();
    if (rect == nullptr) {
        return;
    }
    const platform::ScreenRect r = rect->screenRect();
    const platform::Vec2 centre = r.min + r.size * 0.5f;
    // Press, then release in the next frame: a click a person could make.
    planned_.push_back(touchAt(centre));
    planned_.push_back({});
    planned_.push_back({});
}

bool AutoPlayer::planAutoBounce() {
    // Close enough that the bounce's reach (14 units) surely lists it.
    constexpr float kEnemyNear = 10.0f;
    const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    const GameController* game = GameController::Instance;
    if (player == nullptr) {
        return false;
    }
    // Nothing to aim while the bounce flies by itself.
    if (player->autoBouncing) {
        return true;
    }
    if (!player->readyToAuto) {
        return false;
    }
    const platform::GameObject* control = engine_.scene().get(game->autoBounceBtn);
    if (control == nullptr || !control->activeInHierarchy()) {
        return false;
    }
    const std::uint32_t enemies = engine_.layers().mask({"Enemy"});
    if (engine_.physics().overlapCircle(player->gameObject().position(), kEnemyNear, enemies) == nullptr) {
        return false;
    }
    const auto* rect = control->getComponent<platform::UiRect>();
    if (rect == nullptr) {
        return false;
    }
    const platform::ScreenRect r = rect->screenRect();
    planned_.push_back(touchAt(r.min + r.size * 0.5f));
    planned_.push_back({});
    return true;
}

void AutoPlayer::planLaunch() {
    const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    const platform::Camera* camera = platform::Camera::main(engine_);
    if (player == nullptr || camera == nullptr || player->rb == nullptr || !player->readyToJump) {
        return;
    }
    const platform::Vec2 velocity = player->rb->velocity();
    const bool falling = velocity.y < -1.0f || player->grounded;
    if (!falling || player->currentHealth < kHealthForLaunch || framesSinceLaunch_ < kFramesBetweenLaunches) {
        return;
    }
    // Up and to the right, steeper when low, flatter when high; a little seeded variety keeps runs apart.
    const float height = player->gameObject().position().y;
    const float bound = player->maxLaunchSpeed;
    const float up = std::clamp(bound - height * 0.05f, 2.0f, bound) * random_.range(0.8f, 1.0f);
    const float right = bound * random_.range(0.5f, 1.0f);
    platform::Vec2 direction{right, up};
    // A safe entity within reach is worth more than a blind hop: it scores and keeps the combo.
    const float launchScale = player->jumpForce * platform::Time::kFixedDeltaTime;
    const float gravity = -engine_.physics().gravity().y * player->rb->gravityScale();
    const platform::Vec2 from = player->gameObject().position();
    if (const auto boss = BossTactics::plan(engine_.scene(), from, bound * launchScale, gravity)) {
        if (boss->hold) {
            return;
        }
        direction = boss->velocity / launchScale;
    } else if (const auto aim =
                   Entities::launchTowardsSafeEntity(engine_.scene(), from, bound * launchScale, gravity)) {
        direction = *aim / launchScale;
    }

    const platform::Vec2 pressAt = camera->screenSize() * 0.5f;
    const platform::Vec2 drag = direction * kPixelsPerDirectionUnit;
    const platform::Vec2 releaseAt = player->pull ? pressAt - drag : pressAt + drag;
    for (int i = 0; i <= kDragFrames; ++i) {
        planned_.push_back(touchAt(lerp(pressAt, releaseAt, static_cast<float>(i) / kDragFrames)));
    }
    for (int i = 0; i < kSettleFrames; ++i) {
        planned_.push_back(touchAt(releaseAt));
    }
    planned_.push_back({});
    framesSinceLaunch_ = 0;
}

} // namespace Game
