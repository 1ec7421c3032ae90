#pragma once
// Our software mixer: voices of clips resampled and summed, the listener's low-pass over the filtered ones,
// master volume and a peak limiter. The game thread changes settings; render() runs on the audio thread (or
// in a test).

#include "platform/audio/AudioSource.h"
#include "platform/audio/BiquadLowPass.h"
#include "platform/audio/PeakLimiter.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

/// Mixes every source's voices into interleaved stereo float at the clip rate.
class Mixer {
public:
    /// Voices that may sound at once; a further one steals the oldest non-looping voice.
    static constexpr int kMaxVoices = 32;
    /// Extra voices that only fade out stopped or stolen sounds, so a steal never clicks.
    static constexpr int kFadeVoices = 8;
    /// Length of the fade of a stopped or stolen voice, in frames (about 2.7 ms).
    static constexpr int kFadeFrames = 128;
    /// render() works through its output in blocks of at most this many frames.
    static constexpr int kBlockFrames = 256;

    /// A silent mixer: no sources, the low-pass off and open, master volume 1.
    Mixer();
    /// Every AudioSource of this mixer must be gone before it.
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Creates a source; it plays at once when the settings ask for it and carry a clip.
    AudioSource createSource(const AudioSourceSettings& settings = {});

    /// Writes the next frames of the mix as interleaved stereo (2 * frames floats). The mix comes out
    /// PeakLimiter::kLatencyFrames late, its gain lowered smoothly wherever it would pass the limiter's
    /// ceiling. A voice whose clip is only promised so far (see AudioClip::promised) waits silent at the
    /// clip's start until the samples are there. With `limiterGain`, the limiter's gain on each frame
    /// written goes there too (`frames` values; 1 where it leaves the mix alone).
    void render(float* out, int frames, float* limiterGain = nullptr);

    /// Moves every voice on by this many frames as render() would, without computing a sample: voices
    /// end, loops wrap and fades finish at the same times. For devices nobody hears.
    void advance(int frames);

    /// Sets the gain applied to the whole mix (followed smoothly).
    void setMasterVolume(float volume);
    /// The gain applied to the whole mix.
    float masterVolume() const { return masterVolume_.load(std::memory_order_relaxed); }

    /// Sets the gain of one volume group (0 or more); its sounding voices follow it smoothly.
    void setBusVolume(AudioBus bus, float volume);
    /// The gain of one volume group (1 until set).
    float busVolume(AudioBus bus) const;

    /// Turns the listener's low-pass filter on or off.
    void setLowPassEnabled(bool enabled);
    /// Whether the listener's low-pass filter is on.
    bool lowPassEnabled() const { return lowPassEnabled_.load(std::memory_order_relaxed); }
    /// Sets the cutoff the listener's low-pass glides to; cheap enough to call every frame.
    void setLowPassCutoff(float hz);
    /// The cutoff last set (the glide's target).
    float lowPassCutoff() const { return lowPassCutoff_.load(std::memory_order_relaxed); }

    /// Voices sounding now, not counting fading ones.
    int activeVoices() const;

private:
    friend class AudioSource;

    struct SourceSlot {
        const AudioClip* clip = nullptr;
        float volume = 1.0f;
        float pitch = 1.0f;
        float pan = 0.0f;
        bool loop = false;
        bool bypass = false;
        bool inUse = false;
        AudioBus bus = AudioBus::Effects;
    };

    struct Voice {
        const AudioClip* clip = nullptr;
        int slot = -1;
        double position = 0.0;
        float volumeScale = 1.0f;
        float gain = 0.0f;
        float targetGain = 0.0f;
        float pitch = 1.0f;
        // The gains of the two speakers, fixed where the voice starts.
        float panLeft = 1.0f;
        float panRight = 1.0f;
        int fadeLeft = 0;
        std::uint64_t serial = 0;
        bool active = false;
        // Whether any of it has been mixed (or skipped) yet: until then a new volume applies at once.
        bool begun = false;
        bool oneShot = false;
        bool fading = false;
        bool loop = false;
        bool bypass = false;
    };

    // Game-thread entry points of AudioSource; each takes the lock briefly.
    int openSlot();
    void closeSlot(int slot);
    void updateSlot(int slot, const AudioSource& source);
    void startVoice(int slot, const ClipPtr& clip, float volumeScale, bool oneShot);
    void stopSlot(int slot);
    bool slotPlaying(int slot) const;
    void retain(const ClipPtr& clip);

    // Audio-thread and locked helpers.
    void fadeSlotVoices(int slot, bool oneShotsToo);
    int claimVoice();
    void fadeOut(Voice& voice);
    void mixVoice(Voice& voice, float* bus, int frames);
    void followSlot(Voice& voice);
    static void skipVoice(Voice& voice, int frames);

    mutable std::mutex mutex_;
    std::vector<SourceSlot> slots_;
    std::array<Voice, kMaxVoices + kFadeVoices> voices_{};
    std::uint64_t nextSerial_ = 1;
    // Every clip ever handed over stays alive here, so the audio thread never frees memory.
    std::vector<ClipPtr> retained_;

    /// Guarded by mutex_, like the slots.
    std::array<float, kAudioBusCount> busVolume_{1.0f, 1.0f};
    std::atomic<float> masterVolume_{1.0f};
    std::atomic<bool> lowPassEnabled_{false};
    std::atomic<float> lowPassCutoff_{22000.0f};
    float masterGain_ = 1.0f;
    bool lowPassWasOn_ = false;
    BiquadLowPass lowPass_;
    PeakLimiter limiter_;
    std::array<float, 2 * kBlockFrames> filteredBus_{};
    std::array<float, 2 * kBlockFrames> dryBus_{};
};

} // namespace platform
