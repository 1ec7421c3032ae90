/*
 * Keeps a text label in step with the saved high score by comparing the score each frame with the
 * number last shown, so the text is rebuilt only on a change.
 */
#include "menus/BestScoreLabel.h"

#include "game/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "progression/ScoreText.h"
#include "save/SaveManager.h"

namespace Menus {

void BestScoreLabel::onUpdate() {
    if (SaveManager::Instance != nullptr && SaveManager::Instance->state.highScore != shown_) {
        refresh();
    }
    auto* label = gameObject().getComponent<platform::TextLabel>();
    const Game::GameController* game = Game::GameController::Instance;
    if (label != nullptr && game != nullptr) {
        label->setFadeAlpha(game->playing ? 1.0f : 0.0f);
    }
}

void BestScoreLabel::refresh() {
    auto* label = gameObject().getComponent<platform::TextLabel>();
    if (label == nullptr || SaveManager::Instance == nullptr) {
        return;
    }
    // Reached only with a label to write to; until then a differing score makes onUpdate try again
    // each frame.
    shown_ = SaveManager::Instance->state.highScore;
    label->setText("BEST: " + Progression::ScoreText(static_cast<float>(shown_)));
}

} // namespace Menus
