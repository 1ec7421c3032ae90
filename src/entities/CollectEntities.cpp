/*
 * Destroys the object owning a collider that enters, so whatever must survive needs the
 * "NoCollect" tag.
 */
#include "entities/CollectEntities.h"

#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace Entities {

void CollectEntities::onTriggerEnter(platform::Collider& other) {
    platform::GameObject& object = other.gameObject();
    if (!object.compareTag("NoCollect")) {
        scene().destroy(object);
    }
}

} // namespace Entities
