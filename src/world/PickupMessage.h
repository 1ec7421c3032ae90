#pragma once
// What every pickup of the world does when it is taken: a floating message where it was, and the
// "Cash" sound.

#include "platform/core/Vec2.h"
#include "platform/text/Words.h"

#include <string>

namespace platform {
class Scene;
}

/// Instantiates the pop-up template at a position, shows the text on its first child's pop-up and
/// plays "Cash".
void announcePickup(platform::Scene& scene, const std::string& popUp, platform::Vec2 at,
                    const platform::Words& text);
