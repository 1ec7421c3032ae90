#pragma once
// Every sound of the game, synthesised by our own code when the library is built (no sound files).

#include "platform/audio/AudioClip.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The named clips: effects ("bounce", "hit", "coin", "launch", "explosion", "death", "click", "heal",
/// "power-up", ...) and the looping "music".
class ClipLibrary {
public:
    /// Synthesises every clip; deterministic, a few hundred milliseconds at most in an optimised build.
    ClipLibrary();

    /// The clip of that name, or null for a name the library does not have.
    ClipPtr clip(std::string_view name) const;
    /// Every clip with its name, in a fixed order.
    const std::vector<std::pair<std::string, ClipPtr>>& all() const { return clips_; }

private:
    std::vector<std::pair<std::string, ClipPtr>> clips_;
};

} // namespace platform
