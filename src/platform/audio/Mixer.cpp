#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {
namespace {

// Catmull-Rom through four neighbouring samples: smoother than linear when a clip is pitched.
inline float interpolate(float s0, float s1, float s2, float s3, float t) {
    const float a = -0.5f * s0 + 1.5f * s1 - 1.5f * s2 + 0.5f * s3;
    const float b = s0 - 2.5f * s1 + 2.0f * s2 - 0.5f * s3;
    const float c = -0.5f * s0 + 0.5f * s2;
    // Gives exactly s1 at t = 0 and s2 at t = 1, so successive segments meet. Between them it can
    // overshoot: 0, 1, 1, 0 gives 1.125 at t = 0.5.
    return ((a * t + b) * t + c) * t + s1;
}

// A clip's samples as it keeps them: the gains the mixer reads them at carry AudioClip::kStep, so
// that a kept sample becomes a float only once, on its way into the bus.
using Kept = std::int16_t;

// Sample k of a channel, wrapping for loops and silent outside a one-shot clip.
inline float fetch(const Kept* data, int channels, int channel, int frames, int k, bool loop) {
    if (k < 0 || k >= frames) {
        if (!loop) {
            return 0.0f;
        }
        k = ((k % frames) + frames) % frames;
    }
    return static_cast<float>(data[k * channels + channel]);
}

// Where a voice is in its clip and how loud it is on each speaker (its gain times what the speaker takes of
// it), advanced frame by frame through a block.
struct Cursor {
    double position;
    float left;
    float right;
    float leftStep;
    float rightStep;
};

// The cursor's fields are read into locals first: the bus is written through a float pointer, which the
// compiler must otherwise assume could change them on every frame.
template <int Channels> void copyRun(const Kept* data, Cursor& cursor, float* bus, int frames) {
    const Kept* src = data + static_cast<int>(cursor.position) * Channels;
    float left = cursor.left;
    float right = cursor.right;
    const float leftStep = cursor.leftStep;
    const float rightStep = cursor.rightStep;
    if (leftStep == 0.0f && rightStep == 0.0f) {
        // A voice at a steady level (most of the time): no ramp to follow, so the compiler reads the
        // samples several at a time.
        for (int i = 0; i < frames; ++i) {
            bus[2 * i] += static_cast<float>(src[Channels * i]) * left;
            bus[2 * i + 1] += static_cast<float>(src[Channels * i + Channels - 1]) * right;
        }
        cursor.position += frames;
        return;
    }
    for (int i = 0; i < frames; ++i) {
        bus[2 * i] += static_cast<float>(src[Channels * i]) * left;
        bus[2 * i + 1] += static_cast<float>(src[Channels * i + Channels - 1]) * right;
        left += leftStep;
        right += rightStep;
    }
    cursor.left = left;
    cursor.right = right;
    cursor.position += frames;
}

template <int Channels>
void interpolateRun(const Kept* data, Cursor& cursor, double step, float* bus, int frames) {
    double position = cursor.position;
    float toLeft = cursor.left;
    float toRight = cursor.right;
    const float leftStep = cursor.leftStep;
    const float rightStep = cursor.rightStep;
    const auto at = [](const Kept* p, int i) { return static_cast<float>(p[i]); };
    for (int i = 0; i < frames; ++i) {
        const int k = static_cast<int>(position);
        const float t = static_cast<float>(position - k);
        const Kept* p = data + (k - 1) * Channels;
        const float left =
            interpolate(at(p, 0), at(p, Channels), at(p, 2 * Channels), at(p, 3 * Channels), t);
        const float right = Channels == 1 ? left
                                          : interpolate(at(p, 1), at(p, Channels + 1),
                                                        at(p, 2 * Channels + 1), at(p, 3 * Channels + 1), t);
        bus[2 * i] += left * toLeft;
        bus[2 * i + 1] += right * toRight;
        toLeft += leftStep;
        toRight += rightStep;
        position += step;
    }
    cursor.left = toLeft;
    cursor.right = toRight;
    cursor.position = position;
}

} // namespace

Mixer::Mixer() : lowPass_(kAudioSampleRate), limiter_(kAudioSampleRate) {
    // Not a limit: openSlot() can grow the list further. Sources know their slot by index, so
    // moving the list does no harm.
    slots_.reserve(64);
}

Mixer::~Mixer() {
    // Sources are given this mixer's address and must not outlive it. The check disappears where
    // NDEBUG is defined.
    assert(std::none_of(slots_.begin(), slots_.end(), [](const SourceSlot& s) { return s.inUse; }) &&
           "every AudioSource must be destroyed before its mixer");
}

AudioSource Mixer::createSource(const AudioSourceSettings& settings) {
    const int slot = openSlot();
    {
        // The helpers around this take the mutex themselves, so it is held for this assignment
        // alone. updateSlot() does not copy the bus, so it has to be set here.
        std::lock_guard lock(mutex_);
        slots_[static_cast<std::size_t>(slot)].bus = settings.bus;
    }
    AudioSource source(this, slot, settings);
    retain(source.clip());
    // Must come before play(), because a starting voice takes its volume, pitch and loop flag from
    // the slot.
    updateSlot(slot, source);
    if (settings.playOnCreation) {
        source.play();
    }
    return source;
}

int Mixer::openSlot() {
    std::lock_guard lock(mutex_);
    // Slots are reused and never erased, so the indices held by other sources stay valid.
    auto freeSlot = std::find_if(slots_.begin(), slots_.end(), [](const SourceSlot& s) { return !s.inUse; });
    if (freeSlot == slots_.end()) {
        slots_.emplace_back();
        freeSlot = slots_.end() - 1;
    }
    freeSlot->inUse = true;
    return static_cast<int>(freeSlot - slots_.begin());
}

void Mixer::closeSlot(int slot) {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.active && voice.slot == slot) {
            fadeOut(voice);
            // A fading voice outlives its source; it keeps the settings it last had.
            voice.slot = -1;
        }
    }
    // Comes after the voices are detached: the index may next go to another source, whose settings
    // must not reach the old sounds.
    slots_[static_cast<std::size_t>(slot)] = SourceSlot{};
}

void Mixer::updateSlot(int slot, const AudioSource& source) {
    std::lock_guard lock(mutex_);
    SourceSlot& s = slots_[static_cast<std::size_t>(slot)];
    s.clip = source.clip().get();
    s.volume = source.volume();
    s.pitch = source.pitch();
    s.pan = source.pan();
    s.loop = source.loop();
    s.bypass = source.bypassListenerEffects();
}

// Slots and voices hold plain clip pointers, and a fading voice can outlast its source, so the
// mixer keeps a ClipPtr of its own. A clip already on the list is not added again, however often
// it is passed.
void Mixer::retain(const ClipPtr& clip) {
    if (clip == nullptr) {
        return;
    }
    std::lock_guard lock(mutex_);
    if (std::find(retained_.begin(), retained_.end(), clip) == retained_.end()) {
        retained_.push_back(clip);
    }
}

void Mixer::fadeOut(Voice& voice) {
    // A second call leaves a running fade alone; restarting it would let repeated stops keep a
    // voice going. The caller holds the mutex.
    if (!voice.fading) {
        voice.fading = true;
        voice.fadeLeft = kFadeFrames;
    }
}

// Returns the index of a voice the caller may overwrite; the caller must hold the mutex. Fading
// voices do not count towards the limit, so a stolen sound can die away while its successor
// already plays.
int Mixer::claimVoice() {
    int live = 0;
    for (const Voice& voice : voices_) {
        live += voice.active && !voice.fading ? 1 : 0;
    }
    if (live >= kMaxVoices) {
        // Steal the oldest voice, sparing looping ones (music, engines) while any other can go.
        Voice* victim = nullptr;
        for (Voice& voice : voices_) {
            if (!voice.active || voice.fading) {
                continue;
            }
            const bool looping = voice.loop && !voice.oneShot;
            const bool victimLooping = victim != nullptr && victim->loop && !victim->oneShot;
            // With a loop of serial 3 and one-shots of serials 10 and 12, the one-shot with serial
            // 10 goes: not looping counts first, age second. The loop is chosen only when all
            // candidates loop.
            if (victim == nullptr || (victimLooping && !looping) ||
                (victimLooping == looping && voice.serial < victim->serial)) {
                victim = &voice;
            }
        }
        // The victim stays active until its fade is over, so the new sound still needs another
        // entry.
        fadeOut(*victim);
    }
    auto freeVoice = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
    if (freeVoice == voices_.end()) {
        // Every fade slot is busy: cut the fade closest to silence.
        freeVoice = std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
            // Remaining loudness is gain times frames left: 0.8 with 10 left (8) is cut before 0.2
            // with 60 left (12). Voices that are not fading get a huge value and lose to any fade.
            return (a.fading ? a.gain * static_cast<float>(a.fadeLeft) : 1e30f) <
                   (b.fading ? b.gain * static_cast<float>(b.fadeLeft) : 1e30f);
        });
    }
    return static_cast<int>(freeVoice - voices_.begin());
}

void Mixer::startVoice(int slot, const ClipPtr& clip, float volumeScale, bool oneShot) {
    std::lock_guard lock(mutex_);
    if (!oneShot) {
        fadeSlotVoices(slot, false);
    }
    Voice& voice = voices_[static_cast<std::size_t>(claimVoice())];
    const SourceSlot& s = slots_[static_cast<std::size_t>(slot)];
    voice = Voice{};
    voice.clip = clip.get();
    voice.slot = slot;
    voice.volumeScale = volumeScale;
    // Clips start from silence, so the voice can start at full gain and keep its attack.
    voice.gain = s.volume * volumeScale * busVolume_[static_cast<std::size_t>(s.bus)];
    voice.targetGain = voice.gain;
    voice.pitch = s.pitch;
    // Equal power, so a sound is as loud wherever it sits; in the middle each speaker plays it whole.
    const double angle = (static_cast<double>(s.pan) + 1.0) * std::numbers::pi / 4.0;
    voice.panLeft = static_cast<float>(std::numbers::sqrt2 * std::cos(angle));
    voice.panRight = static_cast<float>(std::numbers::sqrt2 * std::sin(angle));
    voice.loop = !oneShot && s.loop;
    voice.bypass = s.bypass;
    voice.serial = nextSerial_++;
    voice.active = true;
    voice.oneShot = oneShot;
}

void Mixer::stopSlot(int slot) {
    std::lock_guard lock(mutex_);
    // The voices fade rather than stop dead, yet slotPlaying() answers false at once because it
    // ignores fading ones.
    fadeSlotVoices(slot, true);
}

void Mixer::fadeSlotVoices(int slot, bool oneShotsToo) {
    for (Voice& voice : voices_) {
        if (voice.active && voice.slot == slot && (oneShotsToo || !voice.oneShot)) {
            fadeOut(voice);
        }
    }
}

bool Mixer::slotPlaying(int slot) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [slot](const Voice& v) { return v.active && !v.fading && v.slot == slot; });
}

int Mixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active && !v.fading; }));
}

void Mixer::setMasterVolume(float volume) {
    // Negative volumes become 0, as they would flip the signal. Relaxed order is enough, since no
    // other data depends on this value.
    masterVolume_.store(std::max(volume, 0.0f), std::memory_order_relaxed);
}

void Mixer::setBusVolume(AudioBus bus, float volume) {
    std::lock_guard lock(mutex_);
    busVolume_[static_cast<std::size_t>(bus)] = std::max(volume, 0.0f);
}

float Mixer::busVolume(AudioBus bus) const {
    std::lock_guard lock(mutex_);
    return busVolume_[static_cast<std::size_t>(bus)];
}

void Mixer::setLowPassEnabled(bool enabled) {
    lowPassEnabled_.store(enabled, std::memory_order_relaxed);
}

void Mixer::setLowPassCutoff(float hz) {
    lowPassCutoff_.store(hz, std::memory_order_relaxed);
}

void Mixer::mixVoice(Voice& voice, float* bus, int frames) {
    if (!voice.clip->ready()) {
        skipVoice(voice, frames);
        return;
    }
    voice.begun = true;
    const AudioClip& clip = *voice.clip;
    const Kept* data = clip.kept().data();
    const int channels = clip.channels();
    const int clipFrames = clip.frames();
    const int count = voice.fading ? std::min(frames, voice.fadeLeft) : frames;
    const float startGain = voice.gain;
    const float endGain = voice.fading ? startGain * static_cast<float>(voice.fadeLeft - count) /
                                             static_cast<float>(voice.fadeLeft)
                                       : voice.targetGain;
    const float gainStep = (endGain - startGain) / static_cast<float>(count);
    const double step = voice.pitch;
    // A kept sample times kStep is the sample; the speakers' shares of the voice are folded in as well.
    const float toLeft = voice.panLeft * AudioClip::kStep;
    const float toRight = voice.panRight * AudioClip::kStep;
    Cursor cursor{voice.position, startGain * toLeft, startGain * toRight, gainStep * toLeft,
                  gainStep * toRight};
    bool ended = false;
    int i = 0;
    while (i < count) {
        if (cursor.position >= clipFrames) {
            if (!voice.loop || clipFrames == 0) {
                ended = true;
                break;
            }
            cursor.position -= clipFrames;
        }
        const int k = static_cast<int>(cursor.position);
        float* dst = bus + 2 * i;
        if (step == 1.0 && cursor.position == k) {
            // Unpitched and on a sample: a plain scaled copy up to the clip's end.
            const int run = std::min(count - i, clipFrames - k);
            channels == 1 ? copyRun<1>(data, cursor, dst, run) : copyRun<2>(data, cursor, dst, run);
            i += run;
        } else if (k >= 1 && k + 2 < clipFrames) {
            // Every frame whose four neighbours lie inside the clip goes through the unchecked loop; one
            // fewer than the exact count, so that rounding in the accumulated position can never read past
            // the end.
            const double room = std::min((clipFrames - 2 - cursor.position) / std::max(step, 1e-9),
                                         static_cast<double>(count - i) + 1.0);
            const int run = std::clamp(static_cast<int>(std::ceil(room)) - 1, 1, count - i);
            channels == 1 ? interpolateRun<1>(data, cursor, step, dst, run)
                          : interpolateRun<2>(data, cursor, step, dst, run);
            i += run;
        } else {
            // Near the ends the neighbours wrap (loops) or are silence (one-shots).
            const float t = static_cast<float>(cursor.position - k);
            float sides[2] = {0.0f, 0.0f};
            for (int channel = 0; channel < channels; ++channel) {
                sides[channel] =
                    interpolate(fetch(data, channels, channel, clipFrames, k - 1, voice.loop),
                                fetch(data, channels, channel, clipFrames, k, voice.loop),
                                fetch(data, channels, channel, clipFrames, k + 1, voice.loop),
                                fetch(data, channels, channel, clipFrames, k + 2, voice.loop), t);
            }
            dst[0] += sides[0] * cursor.left;
            dst[1] += sides[channels - 1] * cursor.right;
            cursor.left += cursor.leftStep;
            cursor.right += cursor.rightStep;
            cursor.position += step;
            ++i;
        }
    }
    voice.position = cursor.position;
    voice.gain = endGain;
    if (voice.fading) {
        voice.fadeLeft -= count;
        ended = ended || voice.fadeLeft == 0;
    }
    if (ended) {
        voice.active = false;
    }
}

void Mixer::followSlot(Voice& voice) {
    // A playing voice follows its source's settings; a fading one keeps what it had.
    if (!voice.fading && voice.slot >= 0) {
        const SourceSlot& s = slots_[static_cast<std::size_t>(voice.slot)];
        voice.targetGain = s.volume * voice.volumeScale * busVolume_[static_cast<std::size_t>(s.bus)];
        if (!voice.begun) {
            // A volume set in the same frame as the play (nothing of it heard yet) is where it starts.
            voice.gain = voice.targetGain;
        }
        voice.pitch = s.pitch;
        voice.loop = !voice.oneShot && s.loop;
        voice.bypass = s.bypass;
    }
}

void Mixer::skipVoice(Voice& voice, int frames) {
    const int count = voice.fading ? std::min(frames, voice.fadeLeft) : frames;
    bool ended = false;
    // A clip still being made (the first moments of a windowed start) holds its voice at the clip's
    // start, silent, so the sound is heard whole, a little late, once its samples are there; a voice
    // stopped meanwhile fades out as any other.
    if (voice.clip->ready()) {
        voice.begun = true;
        const int clipFrames = voice.clip->frames();
        voice.position += voice.pitch * count;
        if (voice.position >= clipFrames) {
            if (voice.loop && clipFrames > 0) {
                voice.position = std::fmod(voice.position, static_cast<double>(clipFrames));
            } else {
                ended = true;
            }
        }
    }
    if (voice.fading) {
        voice.gain *= static_cast<float>(voice.fadeLeft - count) / static_cast<float>(voice.fadeLeft);
        voice.fadeLeft -= count;
        ended = ended || voice.fadeLeft == 0;
    } else {
        voice.gain = voice.targetGain;
    }
    if (ended) {
        voice.active = false;
    }
}

void Mixer::advance(int frames) {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.active) {
            followSlot(voice);
            skipVoice(voice, frames);
        }
    }
    // The next render() then starts at the current volume instead of gliding from an old one.
    masterGain_ = masterVolume_.load(std::memory_order_relaxed);
}

void Mixer::render(float* out, int frames, float* limiterGain) {
    int done = 0;
    while (done < frames) {
        const int count = std::min(frames - done, kBlockFrames);
        std::fill(filteredBus_.begin(), filteredBus_.begin() + 2 * count, 0.0f);
        std::fill(dryBus_.begin(), dryBus_.begin() + 2 * count, 0.0f);
        const bool filterOn = lowPassEnabled_.load(std::memory_order_relaxed);
        if (filterOn && !lowPassWasOn_) {
            // A filter switched on starts clean at its cutoff rather than gliding from a stale one.
            lowPass_.reset();
            lowPass_.snapTo(lowPassCutoff_.load(std::memory_order_relaxed));
        }
        lowPassWasOn_ = filterOn;
        lowPass_.setTarget(lowPassCutoff_.load(std::memory_order_relaxed));
        {
            std::lock_guard lock(mutex_);
            for (Voice& voice : voices_) {
                if (!voice.active) {
                    continue;
                }
                followSlot(voice);
                mixVoice(voice, filterOn && !voice.bypass ? filteredBus_.data() : dryBus_.data(), count);
            }
        }
        if (filterOn) {
            lowPass_.process(filteredBus_.data(), count);
        }
        const float targetGain = masterVolume_.load(std::memory_order_relaxed);
        const float gainStep = (targetGain - masterGain_) / static_cast<float>(count);
        float* dst = out + 2 * done;
        for (int i = 0; i < count; ++i) {
            masterGain_ += gainStep;
            float left = (filteredBus_[2 * i] + dryBus_[2 * i]) * masterGain_;
            float right = (filteredBus_[2 * i + 1] + dryBus_[2 * i + 1]) * masterGain_;
            limiter_.process(left, right);
            dst[2 * i] = left;
            dst[2 * i + 1] = right;
            if (limiterGain != nullptr) {
                limiterGain[done + i] = limiter_.gain();
            }
        }
        masterGain_ = targetGain;
        done += count;
    }
}

} // namespace platform
