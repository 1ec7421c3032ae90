/*
 * Flags its object at start, so a later LoadGame leaves it standing.
 */
#include "game/DontDestroy.h"

#include "platform/core/Scene.h"

namespace Game {

void DontDestroy::onStart() {
    gameObject().setSurvivesSceneLoad(true);
}

void DontDestroy::LoadGame() {
    scene().loadScene("SampleScene");
}

} // namespace Game
