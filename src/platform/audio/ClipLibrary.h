#pragma once
// Every sound of the game, synthesised by our own code when the library is built (no sound files).

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The named clips: effects ("bounce", "hit", "coin", "launch", "explosion", "death", "click", "heal",
/// "power-up", ...), the menu buttons' own "menu-click" and the looping "music".
class ClipLibrary {
public:
    /// Starts synthesising every clip, side by side on short-lived threads, and returns at once:
    /// the work runs beside whatever the caller does next (opening the window, say). Deterministic.
    ClipLibrary();
    /// The same, but the clips are first looked for in `cacheFile` under `key` (programFingerprint in
    /// the game; 0 caches nothing), and written there after synthesis when they were not found, so a
    /// later start of the same build reads them instead. The clips are the same either way.
    ClipLibrary(std::filesystem::path cacheFile, std::uint64_t key);
    /// Waits for any synthesis still running.
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    /// The clip of that name, or null for a name the library does not have; the first call waits
    /// until every clip is ready.
    ClipPtr clip(std::string_view name) const;
    /// Every take of a sound: the clip of that name, then those named "name/2", "name/3" and on, as far as
    /// they go; empty for a name the library does not have (waits as clip() does).
    std::vector<ClipPtr> takes(std::string_view name) const;
    /// Every clip with its name, in a fixed order (waits as clip() does).
    const std::vector<std::pair<std::string, ClipPtr>>& all() const;

private:
    void finish() const;

    // Read into clips_ on first use; both only ever touched by the thread that owns the library.
    mutable std::future<std::vector<ClipPtr>> pending_;
    mutable std::vector<std::pair<std::string, ClipPtr>> clips_;
};

} // namespace platform
