#pragma once
// The one main loop: simulate a frame, draw it, pace, until quit or a frame or time limit. Frames of a
// fast-forward are simulated only: neither drawn nor waited for.

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

class Engine;
class FrameBackend;

struct RunLimits {
    /// Stop after this many frames.
    std::optional<std::uint64_t> frames;
    /// Stop after this many seconds of unscaled game time.
    std::optional<double> seconds;
    /// The first this many frames are simulated without being drawn or paced (a replay jumping to
    /// the part worth watching; its deltas come from the file, so the result is the same).
    std::uint64_t fastForward = 0;
};

/// Runs frames until the back end reports quit, a limit is reached or keepRunning returns false.
/// Returns the number of frames run.
std::uint64_t runMainLoop(Engine& engine, FrameBackend& backend, const RunLimits& limits,
                          const std::function<bool()>& keepRunning = {});

/// The program's own loop: the same frames, then `finish`, whose result is the program's exit status.
/// On a desktop it returns that status. In the browser the page runs one frame at each of its
/// animation frames, which also pace them: this never returns (the caller's locals stay where they
/// are for the frames to use), the page hears of its first frame drawn (Module.onFirstFrame), and
/// once the loop has ended, `finish` runs and the page hears the status (Module.onGameEnd).
int runProgramLoop(Engine& engine, FrameBackend& backend, const RunLimits& limits,
                   const std::function<bool()>& keepRunning, const std::function<int()>& finish);

} // namespace platform
