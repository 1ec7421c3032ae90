/*
 * Compares the saved high score with the one last written on each update and rewrites the text
 * only when they differ; the fade follows the run's playing flag.
 */
#include "menus/BestScoreLabel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "progression/ScoreText.h"
#include "run/RunState.h"
#include "save/SaveManager.h"

namespace Menus {

void BestScoreLabel::onUpdate() {
    if (SaveManager::Instance != nullptr && SaveManager::Instance->state.highScore != shown_) {
        refresh();
    }
    auto* label = gameObject().getComponent<platform::TextLabel>();
    const Run::RunState* run = Run::RunState::Instance;
    if (label != nullptr && run != nullptr) {
        label->setFadeAlpha(run->playing ? 1.0f : 0.0f);
    }
}

void BestScoreLabel::refresh() {
    auto* label = gameObject().getComponent<platform::TextLabel>();
    // Returning here leaves shown_ as it was, so a differing record is tried again on the next
    // update.
    if (label == nullptr || SaveManager::Instance == nullptr) {
        return;
    }
    shown_ = SaveManager::Instance->state.highScore;
    label->setText({"BEST: {0}", {Progression::ScoreWords(static_cast<float>(shown_))}});
}

} // namespace Menus
