/*
 * Copies the saved shape, colour and face onto the player's sprites on every update in the lobby,
 * so a change in the save shows up without any notification. Outside the lobby, or while the game,
 * player or save instance is missing, it leaves the sprites alone.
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
    if (player->rig.spriteObject != nullptr) {
        player->rig.spriteObject->setSprite(save.GetShape());
        player->rig.spriteObject->setColor(save.currentColor.toPlatform());
    }
    if (player->rig.extraSprite != nullptr && SpriteManager::Instance != nullptr) {
        player->rig.extraSprite->setSprite(SpriteManager::Instance->GetExtraSprite(save.currentFace));
    }
}

} // namespace Game
