#pragma once
// A sound emitter owned by game code: its clip and playback settings live in the mixer, this is the handle.

#include "platform/audio/AudioClip.h"

#include <cstdint>

namespace platform {

class Mixer;

/// The two groups the player sets a volume for: the music, and every other sound.
enum class AudioBus : std::uint8_t { Effects, Music };
inline constexpr int kAudioBusCount = 2;

/// What a new source starts with.
struct AudioSourceSettings {
    /// The clip that play() plays; may be empty.
    ClipPtr clip;
    /// Linear gain, 0 or more.
    float volume = 1.0f;
    /// Playback rate: 2 is an octave up and twice as fast; clamped to 0 ... 8.
    float pitch = 1.0f;
    /// Whether play() repeats the clip without a gap.
    bool loop = false;
    /// Whether the source starts playing its clip as soon as it is created.
    bool playOnCreation = true;
    /// Whether the source skips the listener's low-pass filter.
    bool bypassListenerEffects = false;
    /// The volume group the source belongs to, for as long as it lives.
    AudioBus bus = AudioBus::Effects;
};

/// Owning handle to a mixer source; destroying it stops whatever it plays. The mixer must outlive it.
class AudioSource {
public:
    /// An empty handle: every call does nothing and isPlaying() is false.
    AudioSource() = default;
    /// Stops and frees the source.
    ~AudioSource();
    /// Moves ownership; the moved-from handle is empty.
    AudioSource(AudioSource&& other) noexcept;
    /// Frees this handle's source, then takes over the other's.
    AudioSource& operator=(AudioSource&& other) noexcept;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Whether the handle refers to a live source.
    bool valid() const { return mixer_ != nullptr; }

    /// Sets the clip of later play() calls; a clip already sounding keeps playing.
    void setClip(ClipPtr clip);
    /// The clip of play().
    const ClipPtr& clip() const { return clip_; }
    /// Sets the gain; a sounding voice follows it smoothly.
    void setVolume(float volume);
    /// Current gain.
    float volume() const { return volume_; }
    /// Sets the playback rate (clamped to 0 ... 8); sounding voices follow it.
    void setPitch(float pitch);
    /// Current playback rate.
    float pitch() const { return pitch_; }
    /// Whether play() loops.
    bool loop() const { return loop_; }
    /// Sets where later plays sit between the speakers, -1 (left) to 1 (right), at an equal loudness
    /// (clamped); a sound already playing stays where it started.
    void setPan(float pan);
    /// Where plays sit between the speakers.
    float pan() const { return pan_; }
    /// Whether this source skips the listener's low-pass filter.
    bool bypassListenerEffects() const { return bypass_; }

    /// Plays the clip from its start, replacing this source's previous play() (one-shots keep sounding);
    /// this play sounds at `volumeScale` times the source's volume for as long as it lasts.
    void play(float volumeScale = 1.0f);
    /// Plays a clip once on a voice of its own, overlapping anything else this source plays.
    void playOneShot(ClipPtr clip, float volumeScale = 1.0f);
    /// Stops every voice of this source (with a few milliseconds' fade so nothing clicks).
    void stop();
    /// Whether any voice of this source is sounding.
    bool isPlaying() const;

private:
    friend class Mixer;
    AudioSource(Mixer* mixer, int slot, const AudioSourceSettings& settings);
    void release();

    Mixer* mixer_ = nullptr;
    int slot_ = -1;
    ClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float pan_ = 0.0f;
    bool loop_ = false;
    bool bypass_ = false;
};

} // namespace platform
