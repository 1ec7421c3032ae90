/*
 * Runs the steps shared by the shapes, leaving the flag and the taker to subclasses.
 */
#include "world/ShapePickup.h"

#include "platform/core/Scene.h"
#include "save/SaveManager.h"
#include "world/PickupMessage.h"

void ShapePickup::onTriggerEnter(platform::Collider& other) {
    if (!TakenBy(other) || SaveManager::Instance == nullptr || gameObject().destroyed()) {
        return;
    }
    Flag(SaveManager::Instance->state) = true;
    SaveManager::Instance->Save();
    // The position is copied before the object is destroyed, as the message needs it afterwards.
    const platform::Vec2 at = gameObject().position();
    scene().destroy(gameObject());
    announcePickup(scene(), scoreFx, at, "You found a new shape!");
}
