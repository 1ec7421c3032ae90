#pragma once
// What Escape (or the pad's B) closes first on a screen that opens parts of itself in place, such as
// the settings' sub-screens or a question asked over a screen: the screen's root carries one of these,
// and Escape closes the inner part, as its own BACK or Cancel does, before it closes the screen.

#include "platform/core/Component.h"

#include <functional>

namespace platform {
class GameObject;
}

namespace Menus {

class StepBack : public platform::Component {
public:
    /// Closes the part open inside the screen; false when none is open.
    std::function<bool()> closeInner;
};

/// Closes the part open inside screen, if it has one open; false when there is nothing to close
/// short of the screen itself.
bool stepBackWithin(const platform::GameObject& screen);

} // namespace Menus
