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

} // namespace platform
