/*
 * Copies the shape, colour and face of the save record into two images, both on enabling and on
 * each update, so a change shows without any notification; until a SaveManager exists the images
 * keep what they had.
 */
#include "shop/LookPreview.h"

#include "platform/ui/Image.h"
#include "save/SaveManager.h"
#include "shop/SpriteManager.h"

void LookPreview::show() {
    if (SaveManager::Instance == nullptr) {
        return;
    }
    const Game::PlayerSave& save = SaveManager::Instance->state;
    if (shape != nullptr) {
        shape->setSprite(save.GetShape());
        shape->setColor(save.currentColor.toPlatform());
    }
    if (face != nullptr) {
        const platform::SpriteId sprite = SpriteManager::Instance != nullptr
                                              ? SpriteManager::Instance->GetExtraSprite(save.currentFace)
                                              : platform::SpriteId::None;
        face->setSprite(sprite);
        face->setEnabled(save.currentFace != 0 && sprite != platform::SpriteId::None);
    }
}
