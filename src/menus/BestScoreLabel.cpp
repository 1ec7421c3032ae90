#include "menus/BestScoreLabel.h"

#include "game/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "progression/ScoreText.h"
#include "save/SaveManager.h"

namespace Menus {

void BestScoreLabel::onEnable() {
    auto* label = gameObject().getComponent<platform::TextLabel>();
    if (label != nullptr && SaveManager::Instance != nullptr) {
        label->setText("BEST: " +
                       Progression::ScoreText(static_cast<float>(SaveManager::Instance->state.highScore)));
    }
}

void BestScoreLabel::onUpdate() {
    auto* label = gameObject().getComponent<platform::TextLabel>();
    const Game::GameController* game = Game::GameController::Instance;
    if (label != nullptr && game != nullptr) {
        label->setFadeAlpha(game->playing ? 1.0f : 0.0f);
    }
}

} // namespace Menus
