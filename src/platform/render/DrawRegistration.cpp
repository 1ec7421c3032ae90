/*
 * Ties one drawable to at most one render system, remembering both so that the entry can be
 * removed later.
 */
#include "platform/render/DrawRegistration.h"

#include "platform/render/RenderSystem.h"

namespace platform {

void DrawRegistration::attach(Engine& engine, DrawLayer layer, DrawKind kind, const void* item) {
    // Attaching again first drops the earlier entry, which would otherwise stay listed with
    // nothing to remove it.
    detach();
    system_ = RenderSystem::of(engine);
    if (system_ == nullptr) {
        return;
    }
    item_ = item;
    if (layer == DrawLayer::World) {
        system_->addWorld(kind, item);
    } else {
        system_->addInterface(kind, item);
    }
}

void DrawRegistration::detach() {
    if (system_ != nullptr) {
        system_->remove(item_);
    }
    system_ = nullptr;
    item_ = nullptr;
}

} // namespace platform
