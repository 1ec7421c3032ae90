/*
 * Looks up a sprite by index, with entry 0 of the array as the answer for an index outside it.
 */
#include "shop/SpriteManager.h"

platform::SpriteId SpriteManager::GetShapeSprite(int i) const {
    return i >= 0 && i < static_cast<int>(shapes.size()) ? shapes[static_cast<std::size_t>(i)] : shapes[0];
}

platform::SpriteId SpriteManager::GetExtraSprite(int i) const {
    return i >= 0 && i < static_cast<int>(extra.size()) ? extra[static_cast<std::size_t>(i)] : extra[0];
}
