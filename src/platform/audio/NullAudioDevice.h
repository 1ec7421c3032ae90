#pragma once
// The device of muted and headless runs: the mix is computed at the game's pace and thrown away.

#include "platform/audio/AudioDevice.h"

#include <vector>

namespace platform {

/// Plays nothing; advance() renders the elapsed time into a scratch buffer so playback state still moves.
class NullAudioDevice : public AudioDevice {
public:
    /// A device consuming this mixer's output; the mixer must outlive it.
    explicit NullAudioDevice(Mixer& mixer);

    bool audible() const override { return false; }
    void advance(double seconds) override;
    std::string describe() const override { return "null"; }

private:
    Mixer& mixer_;
    std::vector<float> scratch_;
    // Fractions of a frame carried between calls so that time is not lost to rounding.
    double pendingFrames_ = 0.0;
};

} // namespace platform
