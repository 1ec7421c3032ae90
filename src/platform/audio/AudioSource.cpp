/*
 * Keeps a source's settings in the handle and passes them on to its slot in the mixer. Each setter
 * stores its value before it calls updateSlot(), which is given the handle itself and so must find
 * the new value there. An empty handle still stores settings but reaches no mixer.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Mixer.h"

#include <algorithm>
#include <utility>

namespace platform {

// Volume and pitch are held to the same ranges as in the setters: a volume of -1 becomes 0, a
// pitch of 10 becomes 8. pan_ starts at its default of 0, the middle.
AudioSource::AudioSource(Mixer* mixer, int slot, const AudioSourceSettings& settings)
    : mixer_(mixer), slot_(slot), clip_(settings.clip), volume_(std::max(settings.volume, 0.0f)),
      pitch_(std::clamp(settings.pitch, 0.0f, 8.0f)), loop_(settings.loop),
      bypass_(settings.bypassListenerEffects) {}

AudioSource::~AudioSource() {
    release();
}

// Exchanging mixer_ for null leaves the other handle's destructor nothing to close, so the slot is
// not closed twice.
AudioSource::AudioSource(AudioSource&& other) noexcept
    : mixer_(std::exchange(other.mixer_, nullptr)), slot_(std::exchange(other.slot_, -1)),
      clip_(std::move(other.clip_)), volume_(other.volume_), pitch_(other.pitch_), pan_(other.pan_),
      loop_(other.loop_), bypass_(other.bypass_) {}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this != &other) {
        release();
        mixer_ = std::exchange(other.mixer_, nullptr);
        slot_ = std::exchange(other.slot_, -1);
        clip_ = std::move(other.clip_);
        volume_ = other.volume_;
        pitch_ = other.pitch_;
        pan_ = other.pan_;
        loop_ = other.loop_;
        bypass_ = other.bypass_;
    }
    return *this;
}

void AudioSource::release() {
    if (mixer_ != nullptr) {
        mixer_->closeSlot(slot_);
        // Emptying the handle makes a second release() do nothing.
        mixer_ = nullptr;
        slot_ = -1;
    }
}

void AudioSource::setClip(ClipPtr clip) {
    clip_ = std::move(clip);
    if (mixer_ != nullptr) {
        // The parameter has been moved from, so the member is what is passed on.
        mixer_->retain(clip_);
        mixer_->updateSlot(slot_, *this);
    }
}

void AudioSource::setVolume(float volume) {
    volume_ = std::max(volume, 0.0f);
    if (mixer_ != nullptr) {
        mixer_->updateSlot(slot_, *this);
    }
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, 8.0f);
    if (mixer_ != nullptr) {
        mixer_->updateSlot(slot_, *this);
    }
}

void AudioSource::setPan(float pan) {
    pan_ = std::clamp(pan, -1.0f, 1.0f);
    if (mixer_ != nullptr) {
        mixer_->updateSlot(slot_, *this);
    }
}

void AudioSource::play(float volumeScale) {
    if (mixer_ != nullptr && clip_ != nullptr) {
        // The last argument tells this play, which replaces the previous one, from a one-shot,
        // which overlaps.
        mixer_->startVoice(slot_, clip_, std::max(volumeScale, 0.0f), false);
    }
}

void AudioSource::playOneShot(ClipPtr clip, float volumeScale) {
    if (mixer_ != nullptr && clip != nullptr) {
        mixer_->retain(clip);
        mixer_->startVoice(slot_, clip, std::max(volumeScale, 0.0f), true);
    }
}

void AudioSource::stop() {
    if (mixer_ != nullptr) {
        mixer_->stopSlot(slot_);
    }
}

bool AudioSource::isPlaying() const {
    return mixer_ != nullptr && mixer_->slotPlaying(slot_);
}

} // namespace platform
