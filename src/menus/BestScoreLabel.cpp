#include "menus/BestScoreLabel.h"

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

} // namespace Menus
