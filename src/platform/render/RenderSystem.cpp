/*
 * Keeps non-owning registries of cameras, buttons, and world and interface draw items, and works
 * out from them which button a pointer acts on. The renderer copies an item list, fills in the
 * current sort orders and sorts that copy, so the lists here stay unsorted. The places_ map
 * records each item's list and index, so adding and removing must change the map and the lists
 * together. Button picking uses the same map to rank overlapping buttons by their graphics' draw
 * order.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// The shorter side of the screen the interface is laid out for (1280x720).
constexpr float kReferenceShortSide = 720.0f;

} // namespace

RenderSystem* RenderSystem::of(Engine& engine) {
    return engine.services().find<RenderSystem>();
}

void RenderSystem::setScreenSize(Vec2 pixels) {
    screenSize_ = pixels;
    for (Camera* camera : cameras_) {
        camera->setScreenSize(pixels);
    }
}

float RenderSystem::uiScale() const {
    // A 1920x1080 screen gives 1080 / 720 = 1.5, and so does 1080x1920.
    return std::min(screenSize_.x, screenSize_.y) / kReferenceShortSide;
}

void RenderSystem::addCamera(Camera& camera) {
    // setScreenSize reaches only the cameras already listed, so a new one gets the current size
    // here.
    camera.setScreenSize(screenSize_);
    cameras_.push_back(&camera);
}

void RenderSystem::removeCamera(Camera& camera) {
    std::erase(cameras_, &camera);
}

void RenderSystem::addWorld(DrawKind kind, const void* item) {
    add(false, kind, item);
}

void RenderSystem::addInterface(DrawKind kind, const void* item) {
    add(true, kind, item);
}

void RenderSystem::add(bool interface, DrawKind kind, const void* item) {
    // Adding an item again moves it: the old entry goes first, so the item is in one list at a
    // time and takes a new, later sequence.
    remove(item);
    std::vector<DrawItem>& list = interface ? interface_ : world_;
    places_[item] = {interface, list.size()};
    list.push_back({0, nextSequence_++, kind, item});
}

void RenderSystem::remove(const void* item) {
    // The lists are sorted where they are drawn, so the last entry may fill the gap: removing is as
    // cheap with a hundred thousand items as with ten.
    const auto place = places_.find(item);
    if (place == places_.end()) {
        return;
    }
    std::vector<DrawItem>& list = place->second.interface ? interface_ : world_;
    const std::size_t index = place->second.index;
    places_.erase(place);
    // With [A, B, C], removing A copies C into slot 0 and corrects C's index before the pop. The
    // last item skips this: its places_ entry was just erased, and the [] lookup would create it
    // again.
    if (index + 1 != list.size()) {
        list[index] = list.back();
        places_[list[index].item].index = index;
    }
    list.pop_back();
}

void RenderSystem::addButton(Button& button) {
    buttons_.push_back(&button);
}

void RenderSystem::removeButton(Button& button) {
    std::erase(buttons_, &button);
}

const Button* RenderSystem::topmostButtonAt(Vec2 pixels) const {
    const Button* top = nullptr;
    DrawItem topOrder;
    for (const Button* button : buttons_) {
        if (!button->hitTest(pixels) || !insideModal(*button)) {
            continue;
        }
        const DrawItem order = drawOrderOf(*button);
        // Equal orders: the later enabled button lies on top, as its graphic would.
        if (top == nullptr || !(order < topOrder)) {
            top = button;
            topOrder = order;
        }
    }
    return top;
}

DrawItem RenderSystem::drawOrderOf(const Button& button) const {
    const Graphic* graphic = button.targetGraphic();
    if (graphic == nullptr) {
        return {std::numeric_limits<int>::min(), 0};
    }
    const auto place = places_.find(graphic);
    const bool listed = place != places_.end() && place->second.interface;
    // Listed items are stored with sort order 0, so the live order comes from the graphic; the
    // sequence settles ties.
    return {graphic->sortOrder(), listed ? interface_[place->second.index].sequence : 0};
}

bool RenderSystem::insideModal(const Button& button) const {
    if (modal_ == nullptr) {
        return true;
    }
    for (const GameObject* o = &button.gameObject(); o != nullptr; o = o->parent()) {
        if (o == modal_) {
            return true;
        }
    }
    return false;
}

bool RenderSystem::pointerOverButton(Vec2 pixels) const {
    if (modal_ != nullptr) {
        return true;
    }
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [pixels](const Button* button) { return button->hitTest(pixels); });
}

} // namespace platform
