#pragma once
// Game time: scaled and unscaled frame deltas, the fixed physics step and the render interpolation.

#include <cstdint>

namespace platform {

struct Time {
    /// Length of one physics step in game seconds.
    static constexpr float kFixedDeltaTime = 0.02f;
    /// Most physics steps one frame may run to catch up; the rest of a long stall is dropped.
    static constexpr int kMaxStepsPerFrame = 8;

    /// Scaled seconds of this frame (the fixed step length while physics-step hooks run).
    float deltaTime = 0.0f;
    /// Real seconds of this frame, capped by maximumDeltaTime.
    float unscaledDeltaTime = 0.0f;
    /// Multiplier of game time: 1 normally, small while aiming in slow motion, 0 holds the game.
    float timeScale = 1.0f;
    /// Longest real frame that counts in full; a longer stall is shortened to this.
    float maximumDeltaTime = 1.0f / 3.0f;
    /// Frames per second the loop paces to (120 or 60).
    int targetFrameRate = 60;
    /// Game seconds since start (scaled).
    double time = 0.0;
    /// Real seconds since start.
    double unscaledTime = 0.0;
    /// Game time of the last physics step.
    double fixedTime = 0.0;
    /// Fraction (0..1) of a step that scaled time has run past the last physics step; drawing
    /// interpolates bodies by it, which keeps slow motion smooth.
    float interpolation = 0.0f;
    /// Frames run so far.
    std::uint64_t frameCount = 0;
    /// True while physics-step hooks and contact hooks run.
    bool inFixedStep = false;
};

} // namespace platform
