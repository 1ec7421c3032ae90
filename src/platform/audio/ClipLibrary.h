#pragma once
// Every sound of the game, synthesised by our own code when the library is built (no sound files).

#include "platform/audio/AudioClip.h"
#include "platform/core/Threads.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The named clips: effects ("bounce", "hit", "coin", "launch", "explosion", "death", "click", "heal",
/// "power-up", ...), the menu buttons' own "menu-click" and the looping "music".
class ClipLibrary {
public:
    /// When clip(), takes() and all() answer.
    enum class Handout {
        /// Once every clip is made: whoever reads or mixes the samples hears every sound from its start
        /// (tests, tools, and headless runs, whose mixer moves its voices on by a clock of its own).
        WhenMade,
        /// At once, with clips promised until their samples are made (AudioClip::promised), so that a
        /// windowed game shows its first frame while the sounds are still being made. What plays
        /// meanwhile is unchanged (the same sounds, takes and pitches); the mixer holds such a voice
        /// silent at its start and it is heard whole, a little late, once its clip is there. The
        /// clips are read from the cache, or synthesised, once makeNow() is called (so that the window
        /// is made with the processors and the memory bus to itself), or at the latest a second on.
        AtOnce,
        /// At once, every clip silent and empty, for a run that nobody hears (headless): nothing is read,
        /// synthesised or cached. What plays is unchanged (the same sounds, takes and pitches); each
        /// voice simply ends at once.
        Unheard,
    };
    /// Who makes the clips: a thread of the library's, or whoever first needs them (the browser,
    /// which has no threads to spare), in turn, the moment makeNow is called or WhenMade answers.
    /// Made in turn they are synthesised at each start and never cached: the browser reads its whole
    /// storage before the first frame, and 18 MB of cached sounds would hold that frame up longer
    /// than making them after it.
    enum class Maker { OwnThread, InTurn };

    /// Starts synthesising every clip, side by side on short-lived threads, and returns at once:
    /// the work runs beside whatever the caller does next (opening the window, say). Deterministic.
    ClipLibrary();
    /// The same, but the clips are first looked for in `cacheFile` under `key` (programFingerprint in
    /// the game; 0 caches nothing), and written there after synthesis when they were not found, so a
    /// later start of the same build reads them instead. The clips are the same either way. The write
    /// comes after every clip has been handed over, on the library's own thread.
    ClipLibrary(std::filesystem::path cacheFile, std::uint64_t key, Handout handout = Handout::WhenMade,
                Maker maker = kOwnThreads ? Maker::OwnThread : Maker::InTurn);
    /// Clips whose synthesis has not begun are not made (they stay silent, and nothing is cached);
    /// then waits for the library's thread: the synthesis still running, or the cache's write.
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    /// The clip of that name, or null for a name the library does not have (see Handout for when).
    ClipPtr clip(std::string_view name) const;
    /// Every take of a sound: the clip of that name, then those named "name/2", "name/3" and on, as far as
    /// they go; empty for a name the library does not have.
    std::vector<ClipPtr> takes(std::string_view name) const;
    /// Every clip with its name, in a fixed order.
    const std::vector<std::pair<std::string, ClipPtr>>& all() const;
    /// Lets a synthesis waiting in AtOnce begin (the game calls it once its first frame is on screen).
    void makeNow() { allowMaking(); }
    /// Waits until every clip's samples are there (the cache may still be being written).
    void waitUntilMade() const;

private:
    void makeClips(const std::filesystem::path& file, std::uint64_t key,
                   const std::vector<std::shared_ptr<AudioClip>>& promised);
    void answerWhenDue() const;
    void allowMaking() const;

    // Fixed when the library is built; each clip is filled by the library's thread.
    std::vector<std::pair<std::string, ClipPtr>> clips_;
    Handout handout_;
    mutable std::mutex makeMutex_;
    mutable std::condition_variable makeSignal_;
    mutable bool mayMake_ = false;
    std::atomic<bool> stop_{false};
    // Made in turn: the making, until someone asks for it.
    mutable std::function<void()> inTurn_;
    // Last, so that it starts when everything it uses is there.
    std::future<void> worker_;
};

} // namespace platform
