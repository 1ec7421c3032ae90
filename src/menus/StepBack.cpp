/*
 * Asks the screen's StepBack to close its inner part; a missing component or an unset closeInner
 * answers false.
 */
#include "menus/StepBack.h"

#include "platform/core/GameObject.h"

namespace Menus {

bool stepBackWithin(const platform::GameObject& screen) {
    const StepBack* step = screen.getComponent<StepBack>();
    return step != nullptr && step->closeInner && step->closeInner();
}

} // namespace Menus
