#pragma once
// Where the mixer's output goes: a sound card, or nowhere when muted, headless or without one.

#include <memory>
#include <string>

namespace platform {

class Mixer;

/// Turns the real time each frame took into whole frames of output for a device that pulls the mix itself,
/// carrying the fractions of a frame over so that no time is lost to rounding.
class OutputClock {
public:
    /// The frames due after `seconds` more; a stall (a debugger, a slow first frame) counts as at most a
    /// quarter of a second, so that one call never asks for minutes of sound.
    int framesDue(double seconds);

private:
    double pending_ = 0.0;
};

/// A consumer of the mixer's output.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Whether samples reach a sound card.
    virtual bool audible() const = 0;
    /// Called once a frame with real elapsed time; a device without a sound card pulls that much output
    /// and drops it, so voices end and loops advance exactly as they would when heard.
    virtual void advance(double seconds) = 0;
    /// A short name for diagnostics ("sdl: pulseaudio", "null").
    virtual std::string describe() const = 0;

    /// Opens the sound card for the mixer, or the null device when muted or when none opens (one log line
    /// says which and why).
    static std::unique_ptr<AudioDevice> open(Mixer& mixer, bool mute);
};

} // namespace platform
