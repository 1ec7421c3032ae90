/*
 * Copies the saved shape, colour and face onto the player's sprites on each update while the lobby
 * flag is set. Because it polls the save, code that changes the look needs no call into this
 * class.
 */
#include "game/LobbyLook.h"

#include "game/GameController.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerMovement.h"
#include "save/SaveManager.h"
#include "shop/SpriteManager.h"

namespace Game {

void LobbyLook::onUpdate() {
    const GameController* game = GameController::Instance;
    Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    if (game == nullptr || !game->lobby || player == nullptr || SaveManager::Instance == nullptr) {
        return;
    }
    const PlayerSave& save = SaveManager::Instance->state;
    if (player->spriteObject != nullptr) {
        player->spriteObject->setSprite(save.GetShape());
        player->spriteObject->setColor(save.currentColor.toPlatform());
    }
    // The face also needs the SpriteManager; without it, shape and colour still apply.
    if (player->extraSprite != nullptr && SpriteManager::Instance != nullptr) {
        player->extraSprite->setSprite(SpriteManager::Instance->GetExtraSprite(save.currentFace));
    }
}

} // namespace Game
