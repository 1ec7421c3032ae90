/*
 * Keeps the save holder alive across scenes, registering it before loading.
 */
#include "save/SaveManager.h"

#include "platform/core/GameObject.h"

void SaveManager::onCreate() {
    gameObject().setSurvivesSceneLoad(true);
    registerInstance(this);
    Load();
}

void SaveManager::onDestroy() {
    clearInstance(this);
}
