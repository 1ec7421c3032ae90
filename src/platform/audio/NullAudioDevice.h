#pragma once
// The device of muted and headless runs: voices move on at the game's pace, but no sample is mixed.

#include "platform/audio/AudioDevice.h"

namespace platform {

/// Plays nothing; advance() moves the mixer's voices on by the elapsed time so playback state still moves.
class NullAudioDevice : public AudioDevice {
public:
    /// A device consuming this mixer's output; the mixer must outlive it.
    explicit NullAudioDevice(Mixer& mixer);

    bool audible() const override { return false; }
    void advance(double seconds) override;
    std::string describe() const override { return "null"; }

private:
    Mixer& mixer_;
    OutputClock clock_;
};

} // namespace platform
