/*
 * Copies the saved level, money and look onto the panel's widgets, from onStart the first time and
 * from onEnable afterwards; a widget that is not set is passed over.
 */
#include "menus/Lobby.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PrefixedNumber.h"
#include "platform/ui/TextLabel.h"
#include "save/SaveManager.h"
#include "shop/SpriteManager.h"

#include <string>

namespace Menus {

void Lobby::onStart() {
    UpdateLevel();
    started = true;
}

void Lobby::onEnable() {
    // Holds back an enable that comes before onStart, which does the first fill itself.
    if (started) {
        UpdateLevel();
    }
}

void Lobby::UpdateLevel() {
    if (SaveManager::Instance == nullptr) {
        return;
    }
    const Game::PlayerSave& save = SaveManager::Instance->state;
    if (levelText != nullptr) {
        levelText->setText({"lvl {0}", {platform::Words::number(save.GetLevel())}});
    }
    if (moneyText != nullptr) {
        moneyText->setText(::moneyText(save.money));
    }
    const SpriteManager* sprites = SpriteManager::Instance;
    // Without a SpriteManager the shape keeps the look it had, while the face further down is
    // hidden.
    if (playerSprite != nullptr && sprites != nullptr) {
        playerSprite->setSprite(sprites->GetShapeSprite(save.currentShapeInt));
        playerSprite->setColor(save.currentColor.toPlatform());
    }
    if (extraSprite != nullptr) {
        const platform::SpriteId face =
            sprites != nullptr ? sprites->GetExtraSprite(save.currentFace) : platform::SpriteId::None;
        extraSprite->setSprite(face);
        // Face 0 has no sprite: the image would draw a plain rectangle, so it is not drawn at all.
        extraSprite->setEnabled(face != platform::SpriteId::None);
    }
}

} // namespace Menus
