/*
 * Marks its object in onStart, so the mark is missing until then.
 */
#include "game/DontDestroy.h"

#include "platform/core/GameObject.h"

namespace Game {

void DontDestroy::onStart() {
    gameObject().setSurvivesSceneLoad(true);
}

} // namespace Game
