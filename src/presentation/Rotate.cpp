/*
 * Adds speed to the local rotation once per update, whatever the frame time.
 */
#include "presentation/Rotate.h"

#include "platform/core/GameObject.h"

void Rotate::onUpdate() {
    gameObject().setLocalRotation(gameObject().localRotation() + speed);
}
