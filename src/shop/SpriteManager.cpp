/*
 * Looks up shape and face sprites by passing each table to Game::spriteAt.
 */
#include "shop/SpriteManager.h"

platform::SpriteId SpriteManager::GetShapeSprite(int i) const {
    return Game::spriteAt(shapes, i);
}

platform::SpriteId SpriteManager::GetExtraSprite(int i) const {
    return Game::spriteAt(extra, i);
}
