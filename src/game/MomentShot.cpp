#include "game/MomentShot.h"

#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"
#include "player/PlayerMovement.h"
#include "progression/LevelController.h"

#include <array>
#include <utility>

namespace Game {
namespace {

// Long enough for the lobby to ease in, and for a run to be under way.
constexpr float kSettleSeconds = 1.5f;
constexpr float kRunUnderWay = 3.0f;
// An aim held this many frames shows the slowed world and the whole preview (the bot's aim is
// short: a few frames of drag, a few of holding still).
constexpr int kAimFrames = 7;
constexpr float kFlightSpeed = 9.0f;
// Frames after a hit (its flash and dust spread, its number rises) and after a death (the burst).
constexpr int kAfterHitFrames = 4;
constexpr int kAfterDeathFrames = 8;
// The run summary has counted up most of its figures by then.
constexpr float kSummarySeconds = 2.5f;
// At rest: counted, filled, and its earned line settled.
constexpr float kSummaryRestSeconds = 0.5f;
// Into the first recharge: the ring has begun to fill, and the control says why it is grey.
constexpr float kRechargeSeconds = 1.0f;

} // namespace

std::optional<MomentShot::Moment> MomentShot::Parse(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Moment>, 8> kNames{
        {{"lobby", Moment::Lobby},
         {"aim", Moment::Aim},
         {"flight", Moment::Flight},
         {"hit", Moment::Hit},
         {"death", Moment::Death},
         {"summary", Moment::Summary},
         {"summary-rest", Moment::SummaryRest},
         {"recharge", Moment::Recharge}}};
    for (const auto& [text, m] : kNames) {
        if (text == name) {
            return m;
        }
    }
    return std::nullopt;
}

void MomentShot::onUpdate() {
    if (taken_ || !take) {
        return;
    }
    if (due(engine().time().unscaledDeltaTime)) {
        taken_ = true;
        take();
    }
}

bool MomentShot::due(float realDelta) {
    const GameController* game = GameController::Instance;
    const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    if (game == nullptr || player == nullptr) {
        return false;
    }
    if (countdown_ >= 0) {
        return countdown_-- == 0;
    }
    const bool died = wasPlaying_ && !game->playing;
    wasPlaying_ = game->playing;
    if (died) {
        sinceDeath_ = 0.0f;
    } else if (sinceDeath_ >= 0.0f) {
        sinceDeath_ += realDelta;
    }
    runFor_ = game->playing ? runFor_ + realDelta : 0.0f;
    const bool slowed = engine().time().timeScale < 0.2f;
    const bool aiming = game->playing && player->rig.lr != nullptr && player->rig.lr->enabled();
    aimFrames_ = aiming ? aimFrames_ + 1 : 0;
    lobbyFor_ = game->lobby && !game->playing ? lobbyFor_ + realDelta : 0.0f;
    const bool hit = player->contacts.kills > kills_;
    const bool recharging =
        game->playing && !player->autoBounce.readyToAuto && !player->autoBounce.autoBouncing;
    recharging_ = recharging ? recharging_ + realDelta : 0.0f;
    kills_ = player->contacts.kills;

    switch (moment) {
    case Moment::Lobby:
        return lobbyFor_ >= kSettleSeconds;
    case Moment::Aim:
        return runFor_ >= kRunUnderWay && aimFrames_ >= kAimFrames;
    case Moment::Flight:
        return runFor_ >= kRunUnderWay && !slowed && !player->health.closeToGround &&
               player->rig.rb != nullptr && player->rig.rb->velocity().length() >= kFlightSpeed;
    case Moment::Hit:
        if (hit && game->playing && runFor_ >= kRunUnderWay) {
            countdown_ = kAfterHitFrames;
        }
        return false;
    case Moment::Death:
        if (died) {
            countdown_ = kAfterDeathFrames;
        }
        return false;
    case Moment::Summary:
        return sinceDeath_ >= kSummarySeconds;
    case Moment::Recharge:
        return recharging_ >= kRechargeSeconds;
    case Moment::SummaryRest: {
        const LevelController* summary = LevelController::Instance;
        return !game->playing && summary != nullptr && summary->gameObject().activeInHierarchy() &&
               summary->RestingFor() >= kSummaryRestSeconds;
    }
    }
    return false;
}

} // namespace Game
