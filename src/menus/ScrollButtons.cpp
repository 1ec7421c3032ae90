/*
 * Pages a strip sideways by easing its offset from glideFrom to desiredPos. MoveShop shifts the
 * target and restarts glideTime, then onUpdate carries the strip there frame by frame. index and
 * desiredPos.x have to change together, since Restep works the target out afresh from index.
 * onStart records the resting offset that onEnable and Restep return to, so both leave the strip
 * alone until started is set.
 */
#include "menus/ScrollButtons.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRect.h"
#include "presentation/CameraMovement.h"
#include "run/RunState.h"

#include <algorithm>
#include <string>

namespace Menus {
namespace {

constexpr float kLobbyZoom = 6.0f;
constexpr float kScrollGlideTime = 0.3f;

// Fast at first, settling gently: the cubic ease-out over t from 0 to 1.
float easeOut(float t) {
    // At half time, left is 0.5 and the result is 1 - 0.125 = 0.875, so most of the way is already
    // covered.
    const float left = 1.0f - std::clamp(t, 0.0f, 1.0f);
    return 1.0f - left * left * left;
}

} // namespace

void ScrollButtons::onStart() {
    started = true;
    index = 0;
    if (const auto* rect = gameObject().getComponent<platform::UiRect>()) {
        desiredPos = rect->offset();
        defaultPos = rect->offset();
        glideFrom = rect->offset();
        // A full glideTime means at rest: the ease gives 1 and onUpdate holds the strip on
        // desiredPos.
        glideTime = kScrollGlideTime;
    }
}

void ScrollButtons::onEnable() {
    index = 0;
    if (started) {
        desiredPos = defaultPos;
        glideFrom = defaultPos;
        glideTime = kScrollGlideTime;
        if (auto* rect = gameObject().getComponent<platform::UiRect>()) {
            rect->setOffset(defaultPos);
        }
    }
    // The first opening too: the strip has not moved yet, but the shop shows page 0 from the start.
    if (onPage) {
        onPage(index);
    }
}

void ScrollButtons::onUpdate() {
    const Run::RunState* run = Run::RunState::Instance;
    if (run != nullptr && run->playing) {
        return;
    }
    if (platform::Camera* camera = platform::Camera::main(engine())) {
        camera->setOrthographicSize(kLobbyZoom);
    }
    if (CameraMovement::Instance != nullptr) {
        CameraMovement::Instance->StartPos();
    }
    if (auto* rect = gameObject().getComponent<platform::UiRect>()) {
        glideTime = std::min(kScrollGlideTime, glideTime + engine().time().deltaTime);
        rect->setOffset(glideFrom + (desiredPos - glideFrom) * easeOut(glideTime / kScrollGlideTime));
    }
}

void ScrollButtons::MoveShop(int dir) {
    if ((dir < 0 && index < 0) || (dir > 0 && index >= max)) {
        return;
    }
    index += dir;
    platform::log(std::to_string(index));
    if (index == -1) {
        scene().setActive(newText, false);
    }
    // The shift is added to the target, not to the strip's present offset, so quick presses still
    // add up to whole pages. With step 20, two presses right move the target by -40.
    desiredPos.x += static_cast<float>(dir) * -step;
    if (const auto* rect = gameObject().getComponent<platform::UiRect>()) {
        glideFrom = rect->offset();
    }
    glideTime = 0.0f;
    if (onPage) {
        onPage(index);
    }
}

void ScrollButtons::Restep(float newStep) {
    step = newStep;
    if (!started) {
        return;
    }
    desiredPos.x = defaultPos.x - static_cast<float>(index) * step;
    glideFrom = desiredPos;
    glideTime = kScrollGlideTime;
    if (auto* rect = gameObject().getComponent<platform::UiRect>()) {
        rect->setOffset(desiredPos);
    }
}

} // namespace Menus
