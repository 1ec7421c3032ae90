#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

Scene& Component::scene() const {
    return owner_->scene();
}

Engine& Component::engine() const {
    return owner_->scene().engine();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    refreshLive();
}

void Component::refreshActiveAndEnabled() {
    activeAndEnabled_ = awake_ && enabled_ && owner_->activeInHierarchy() && !owner_->destroyed();
}

// Brings the enable/disable hooks in line with the current flags: onEnable and onDisable always
// alternate, whatever order flags change in.
void Component::refreshLive() {
    refreshActiveAndEnabled();
    const bool shouldBeLive = awake_ && enabled_ && owner_->activeInHierarchy();
    if (shouldBeLive == live_) {
        return;
    }
    live_ = shouldBeLive;
    if (live_) {
        owner_->scene().queueStart(*this);
        onEnable();
    } else {
        onDisable();
    }
}

} // namespace platform
