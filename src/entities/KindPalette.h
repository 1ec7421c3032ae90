#pragma once
// The enemy kinds' colours for players with red-green colour blindness. The game's own palette tells
// several kinds apart by red against green, which protanopes and deuteranopes cannot; this one is
// chosen (from the Okabe-Ito colours and lighter tints) so that every pair of kinds stays at least
// 15 apart in CIELAB under a simulation of either, as well as to normal sight. Each kind's colour
// stands in its row of the kinds table (EnemyKinds). The kinds differ by shape and face as well, so
// colour is never the only sign.

#include "platform/core/Color.h"

#include <optional>
#include <string_view>

namespace platform {
class Scene;
}

namespace Entities {

class KindPalette {
public:
    /// The colour-safe colour of a kind, or none for a name that is no kind.
    static std::optional<platform::Color> safeColour(std::string_view kind);
    /// Paints every entity of the scene in the palette now chosen (the player's option, in the
    /// scene's effects context).
    static void Repaint(platform::Scene& scene);
};

} // namespace Entities
