/*
 * Compares the game with what it remembered from the previous frame and writes a line of text to
 * the stream for each difference. A late update handles world events first, then checks whether
 * play has just ended, so a find made in the frame of a death comes before that run's line. The
 * helpers for figures and progress leave the line open, and their caller adds the rest and ends
 * it.
 */
#include "game/RunReport.h"

#include "entities/SpawnEnemies.h"
#include "game/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "player/PlayerMovement.h"
#include "progression/LevelController.h"
#include "progression/Score.h"
#include "save/SaveManager.h"
#include "world/KeyHole.h"

#include <string>

namespace Game {
namespace {

// The figures of the run in progress, as they stand now.
LevelController::RunFigures liveFigures() {
    // A missing singleton gives 0 for its figure, so a line keeps all its fields.
    const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    const SpawnEnemies* spawner = SpawnEnemies::Instance;
    return {Score::Instance != nullptr ? Score::Instance->GetScore() : 0,
            spawner != nullptr ? spawner->GetDistTravelled() : 0,
            player != nullptr ? player->contacts.kills : 0};
}

} // namespace

void RunReport::onLateUpdate() {
    ++frame_;
    writeWorldEvents();
    const GameController* game = GameController::Instance;
    const bool playing = game != nullptr && game->playing;
    // Only the change from playing to not playing counts, so a run gives one line. A controller
    // that disappears in mid-run reads as not playing and ends the run too.
    if (wasPlaying_ && !playing) {
        ++runs_;
        const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
        // The run's line tells what the save was credited with at the death.
        const LevelController* summary = LevelController::Instance;
        writeFigures("run " + std::to_string(runs_), summary != nullptr ? summary->credited : liveFigures());
        writeProgress();
        out_ << " death " << (player != nullptr ? player->health.deathCause : std::string("unknown"))
             << std::endl;
    }
    wasPlaying_ = playing;
}

void RunReport::writeWorldEvents() {
    const GameController* game = GameController::Instance;
    if (game == nullptr || SaveManager::Instance == nullptr) {
        return;
    }
    const PlayerSave& state = SaveManager::Instance->state;
    // The order must match kFinds, since the index picks the name.
    const std::array<bool, 5> found{state.key, state.key2, state.key3, state.pentagon, state.blob};
    static const std::array<const char*, 5> kFinds{"key 1", "key 2", "key 3", "the pentagon", "the blob"};
    for (std::size_t i = 0; i < found.size(); ++i) {
        // The remembered flags start false, so whatever the save already holds is reported at the
        // first check.
        if (found[i] && !found_[i]) {
            out_ << "frame " << frame_ << " found " << kFinds[i] << std::endl;
        }
    }
    found_ = found;
    // Keeps the state of holes already known; added ones start closed.
    open_.resize(game->keyHoles.size(), false);
    for (std::size_t i = 0; i < game->keyHoles.size(); ++i) {
        const platform::GameObject* hole = scene().get(game->keyHoles[i]);
        // An open hole still exists but is switched off itself; one whose handle finds nothing
        // counts as closed.
        const bool open = hole != nullptr && !hole->activeSelf();
        if (open && !open_[i]) {
            out_ << "frame " << frame_ << " opened key hole " << hole->getComponent<KeyHole>()->keyHoleNr
                 << std::endl;
        }
        open_[i] = open;
    }
    if (game->obstacle != obstacle_) {
        out_ << "frame " << frame_ << (game->obstacle ? " entered a course" : " left the course")
             << std::endl;
        obstacle_ = game->obstacle;
    }
}

void RunReport::writeStop() {
    // No death has credited this run, so the figures are read live.
    writeFigures("stopped", liveFigures());
    if (const Player::PlayerMovement* player = Player::PlayerMovement::Instance) {
        const platform::Vec2 p = player->gameObject().position();
        out_ << " at " << p.x << " " << p.y;
    }
    out_ << std::endl;
}

void RunReport::writeProgress() {
    const LevelController* summary = LevelController::Instance;
    const SaveManager* save = SaveManager::Instance;
    out_ << " xp " << (summary != nullptr ? static_cast<long long>(summary->xpGained) : 0LL) << " level "
         << (save != nullptr ? save->state.GetLevel() : 0) << " money "
         << (save != nullptr ? save->state.money : 0);
}

void RunReport::writeFigures(const std::string& heading, const LevelController::RunFigures& figures) {
    out_ << heading << " score " << figures.score << " distance " << figures.distance << " kills "
         << figures.kills;
}

} // namespace Game
