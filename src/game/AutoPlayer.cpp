#include "game/AutoPlayer.h"

#include "entities/EntityTargets.h"
#include "game/BossTactics.h"
#include "game/GameController.h"
#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerMovement.h"
#include "progression/LevelController.h"
#include "world/KeyHole.h"
#include "world/Warp.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
// An obstacle course bounds every launch component to this.
constexpr float kCourseBound = 9.0f;
// A move this long in one frame is a portal, not a flight.
constexpr float kRelocation = 20.0f;
// Getting no further for this long means a wall is in the way: climb over it.
constexpr float kClimbAfterSeconds = 4.0f;
// A portal near a player held up by a wall.
constexpr float kNearPortal = 15.0f;
// Hops in a course: how far ahead a landing is sought, and how high above the higher end a hop rises
// (the lava above a course is further up than that).
constexpr float kHopMin = 3.0f;
constexpr float kHopMax = 14.0f;
constexpr float kHopRise = 4.5f;

// The launch velocity of a hop through the offset d that rises kHopRise above its higher end.
platform::Vec2 hopVelocity(platform::Vec2 d, float gravity) {
    const float rise = std::max(d.y, 0.0f) + kHopRise;
    const float up = std::sqrt(2.0f * gravity * rise);
    const float time = (up + std::sqrt(std::max(up * up - 2.0f * gravity * d.y, 0.0f))) / gravity;
    return {d.x / time, up};
}

// How long the bot looks at the summary at rest before it starts again.
constexpr float kReadSummarySeconds = 0.75f;

platform::InputFrame touchAt(platform::Vec2 pixels) {
    return platform::InputFrame::touching(pixels);
}

} // namespace

platform::InputFrame AutoPlayer::poll() {
    ++framesSinceLaunch_;
    watchProgress();
    const GameController* game = GameController::Instance;
    // A paused run waits for the player; the bot's half-made gesture is dropped with it.
    // An advert on screen runs to its end: the bot never skips or closes one.
    if ((game != nullptr && game->paused) || platform::advertOnScreen(engine_.services())) {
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
    // after its first second), watches the bar fill and reads the summary at rest for a moment, as
    // a player would, before it starts the next run.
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
        if (summary->Filling() || summary->RestingFor() < kReadSummarySeconds) {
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
    if (player->autoBounce.autoBouncing) {
        return true;
    }
    if (!player->autoBounce.readyToAuto) {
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
    if (player == nullptr || camera == nullptr || player->rig.rb == nullptr || !player->launch.readyToJump) {
        return;
    }
    const platform::Vec2 velocity = player->rig.rb->velocity();
    // Resting counts too: pressed into a corner the player may stand still without a ground contact.
    const bool resting = player->health.closeToGround && velocity.length() < 0.5f;
    const bool falling = velocity.y < -1.0f || player->contacts.grounded || resting;
    if (!falling || player->health.currentHealth < kHealthForLaunch ||
        framesSinceLaunch_ < kFramesBetweenLaunches) {
        return;
    }
    const bool inCourse = GameController::Instance->obstacle;
    // In a course, a launch in the air would climb into the lava above: only from the ground, or to
    // save a fall below the last foothold.
    if (inCourse && !player->contacts.grounded && player->gameObject().position().y > lastGroundY_ - 1.0f) {
        return;
    }
    const platform::Vec2 from = player->gameObject().position();
    const float bound = inCourse ? kCourseBound : player->launch.maxLaunchSpeed;
    const float launchScale = player->launch.jumpForce * platform::Time::kFixedDeltaTime;
    const float gravity = -engine_.physics().gravity().y * player->rig.rb->gravityScale();
    platform::Vec2 direction;
    // A boss fight has its own plan, and holding still through it is no dead end.
    const auto boss =
        inCourse ? std::nullopt : BossTactics::plan(engine_.scene(), from, bound * launchScale, gravity);
    if (boss) {
        if (boss->hold) {
            return;
        }
        direction = boss->velocity / launchScale;
    } else if (stalledFor_ >= kClimbAfterSeconds) {
        // A portal close by is the way out of a dead end (a vault); otherwise over the wall.
        direction = {bound * random_.range(0.1f, 0.3f), bound};
        if (const auto portal = nearestPortal(from, kNearPortal, false)) {
            // An arc to the left is the mirror image of one to the right.
            const float side = portal->x < 0.0f ? -1.0f : 1.0f;
            if (const auto arc =
                    Entities::lowerArc({portal->x * side, portal->y}, bound * launchScale, gravity)) {
                direction = platform::Vec2{arc->x * side, arc->y} / launchScale;
            }
        }
    } else if (inCourse) {
        direction = courseHop(from, bound * launchScale, gravity) / launchScale;
    } else {
        // Up and to the right, steeper when low, flatter when high; a little seeded variety keeps runs
        // apart.
        const float up = std::clamp(bound - from.y * 0.05f, 2.0f, bound) * random_.range(0.8f, 1.0f);
        const float right = bound * random_.range(0.5f, 1.0f);
        direction = {right, up};
        // A safe entity within reach is worth more than a blind hop: it scores and keeps the combo.
        if (const auto aim =
                Entities::launchTowardsSafeEntity(engine_.scene(), from, bound * launchScale, gravity)) {
            direction = *aim / launchScale;
        }
    }

    const platform::Vec2 pressAt = camera->screenSize() * 0.5f;
    const platform::Vec2 drag = direction * kPixelsPerDirectionUnit;
    const platform::Vec2 releaseAt = player->launch.pull ? pressAt - drag : pressAt + drag;
    for (int i = 0; i <= kDragFrames; ++i) {
        planned_.push_back(touchAt(lerp(pressAt, releaseAt, static_cast<float>(i) / kDragFrames)));
    }
    for (int i = 0; i < kSettleFrames; ++i) {
        planned_.push_back(touchAt(releaseAt));
    }
    planned_.push_back({});
    framesSinceLaunch_ = 0;
}

void AutoPlayer::watchProgress() {
    const GameController* game = GameController::Instance;
    const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    if (game == nullptr || player == nullptr || !game->playing) {
        tracking_ = false;
        return;
    }
    const platform::Vec2 p = player->gameObject().position();
    if (player->contacts.grounded) {
        lastGroundY_ = p.y;
    }
    if (!tracking_ || platform::distance(p, lastPosition_) > kRelocation) {
        tracking_ = true;
        // Nothing stood on yet where the player arrived: no launch in the air until it lands.
        lastGroundY_ = std::numeric_limits<float>::lowest();
        furthest_ = p.x;
        stalledFor_ = 0.0f;
    } else if (p.x > furthest_ + 1.0f) {
        furthest_ = p.x;
        stalledFor_ = 0.0f;
    } else {
        stalledFor_ += engine_.time().deltaTime;
    }
    lastPosition_ = p;
}

platform::Vec2 AutoPlayer::courseHop(platform::Vec2 from, float speed, float gravity) const {
    // The portal out, once it is within a hop; else the furthest ground within a hop with no spike
    // on it.
    const auto portal = nearestPortal(from, kHopMax, true);
    platform::Vec2 d{kHopMin, 0.0f};
    if (portal) {
        d = *portal;
    } else {
        const platform::Layers& layers = engine_.layers();
        const std::uint32_t ground = layers.mask({"Ground"});
        const std::uint32_t enemies = layers.mask({"Enemy"});
        const platform::PhysicsWorld& physics = engine_.physics();
        for (float dx = kHopMax; dx >= kHopMin; dx -= 0.5f) {
            const platform::Vec2 at{from.x + dx, lastGroundY_};
            const bool footing =
                physics.overlapCircle(at + platform::Vec2{-0.6f, -0.9f}, 0.2f, ground) != nullptr &&
                physics.overlapCircle(at + platform::Vec2{0.6f, -0.9f}, 0.2f, ground) != nullptr;
            if (footing && physics.overlapCircle(at, 1.8f, enemies) == nullptr) {
                d = {dx, lastGroundY_ - from.y};
                break;
            }
        }
    }
    platform::Vec2 v = hopVelocity(d, gravity);
    // Within the course's bound on each component.
    const float largest = std::max(std::abs(v.x), std::abs(v.y));
    return largest > speed ? v * (speed / largest) : v;
}

std::optional<platform::Vec2> AutoPlayer::nearestPortal(platform::Vec2 from, float reach,
                                                        bool aheadOnly) const {
    if (Warp::Instance == nullptr) {
        return std::nullopt;
    }
    // Every portal of the world: the standard ones, those behind key holes, and the home portal.
    std::vector<platform::ObjectHandle> portals = Warp::Instance->standardWarps;
    portals.push_back(Warp::Instance->homeWarp);
    for (platform::ObjectHandle h : GameController::Instance->keyHoles) {
        if (const platform::GameObject* hole = engine_.scene().get(h)) {
            portals.push_back(hole->getComponent<KeyHole>()->warp);
        }
    }
    std::optional<platform::Vec2> best;
    for (platform::ObjectHandle h : portals) {
        const platform::GameObject* portal = engine_.scene().get(h);
        if (portal == nullptr || !portal->activeInHierarchy()) {
            continue;
        }
        const platform::Vec2 d = portal->position() - from;
        if ((!aheadOnly || d.x > 0.0f) && d.length() < reach && (!best || d.length() < best->length())) {
            best = d;
        }
    }
    return best;
}

} // namespace Game
