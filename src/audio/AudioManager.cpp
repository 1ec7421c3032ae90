#include "audio/AudioManager.h"

#include "audio/SoundTable.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/MixRecorder.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SmoothDamp.h"

#include <algorithm>

namespace Audio {
namespace {

void createSources(platform::Mixer& mixer, std::vector<Sound>& table, bool useBypass) {
    for (Sound& s : table) {
        // The music has a volume of its own in the options; everything else is an effect.
        const auto bus = s.name == "Song" ? platform::AudioBus::Music : platform::AudioBus::Effects;
        s.source = mixer.createSource({s.clip, s.volume, s.pitch, s.loop, false, useBypass && s.bypass, bus});
        // Every take is handed to the mixer now, so that no play ever has to grow the mixer's list of clips.
        for (const platform::ClipPtr& take : s.takes) {
            s.source.setClip(take);
        }
        s.source.setClip(s.clip);
    }
}

} // namespace

void AudioManager::onCreate() {
    registerInstance(this);
    recorder_ = engine().services().find<platform::MixRecorder>();
    platform::Mixer* mixer = engine().services().find<platform::Mixer>();
    const platform::ClipLibrary* clips = engine().services().find<platform::ClipLibrary>();
    if (clips != nullptr) {
        if (sounds.empty()) {
            sounds = SoundTable::build(SoundTable::sounds(), *clips);
        }
        if (explosions.empty()) {
            explosions = SoundTable::build(SoundTable::explosions(), *clips);
        }
    }
    if (mixer == nullptr) {
        platform::log("No mixer: the game is silent");
        return;
    }
    createSources(*mixer, sounds, true);
    // The hit sounds always pass through the listener's filter.
    createSources(*mixer, explosions, false);
    if (filter == nullptr) {
        filter = mixer;
    }
    // The filter starts where the game starts, dull in the lobby, instead of sweeping down from fully open.
    filter->setLowPassEnabled(true);
    filter->setLowPassCutoff(desiredFreq);
    Play("Song");
    SetVolume(0.7f);
}

void AudioManager::onUpdate() {
    if (filter == nullptr) {
        return;
    }
    filter->setLowPassCutoff(platform::smoothDamp(filter->lowPassCutoff(), desiredFreq, velFreq, freqSpeed,
                                                  platform::kUnlimitedSpeed, engine().time().deltaTime));
}

void AudioManager::onDestroy() {
    clearInstance(this);
}

Sound* AudioManager::find(const std::string& n) {
    const auto found =
        std::find_if(sounds.begin(), sounds.end(), [&n](const Sound& s) { return s.name == n; });
    if (found == sounds.end()) {
        platform::log("Sound not found: " + n);
        return nullptr;
    }
    return &*found;
}

void AudioManager::Play(const std::string& n) {
    if (muted && n != "Song") {
        return;
    }
    if (Sound* s = find(n)) {
        playVaried(*s);
    }
}

void AudioManager::playVaried(Sound& s) {
    // The draws come from their own seeded stream and are made whether or not anything is heard (a mixer,
    // a silent device, none), so a replay hears the same takes and the game draws the same numbers.
    platform::Random& random = engine().soundRandom();
    int take = 0;
    if (s.takes.size() > 1) {
        take = random.range(0, static_cast<int>(s.takes.size()));
        s.source.setClip(s.takes[static_cast<std::size_t>(take)]);
    }
    if (s.pitchSpread > 0.0f) {
        s.source.setPitch(s.pitch * (1.0f + random.range(-s.pitchSpread, s.pitchSpread)));
    }
    s.source.play();
    note(s, take);
}

void AudioManager::note(const Sound& s, int take) const {
    if (recorder_ != nullptr && s.source.valid()) {
        recorder_->notePlay(s.name, take, s.source.pitch(), 0.0f);
    }
}

void AudioManager::Stop(const std::string& n) {
    if (Sound* s = find(n)) {
        s->source.stop();
    }
}

void AudioManager::PlayHitEnemy() {
    if (muted) {
        return;
    }
    Play("Hit");
    const int k = engine().random().range(0, 4);
    // A table shorter than four simply has no sound for the missing draws.
    if (k < static_cast<int>(explosions.size())) {
        playVaried(explosions[static_cast<std::size_t>(k)]);
    }
}

void AudioManager::PlayButton() {
    if (muted) {
        return;
    }
    if (Sound* s = find("Button")) {
        // A slightly different click each press keeps a run of taps from sounding mechanical.
        s->pitch = 0.8f + engine().random().range(-0.03f, 0.03f);
        s->source.setPitch(s->pitch);
        s->source.play();
        note(*s, 0);
    }
}

void AudioManager::MuteSounds(bool b) {
    muted = b;
}

void AudioManager::SetVolume(float v) {
    if (Sound* s = find("Song")) {
        s->volume = v;
    }
    applyMusicVolume();
}

void AudioManager::DimMusic(bool dim) {
    musicDimmed_ = dim;
    applyMusicVolume();
}

void AudioManager::applyMusicVolume() {
    if (Sound* s = find("Song")) {
        s->source.setVolume(s->volume * (musicDimmed_ ? kDimmedMusic : 1.0f));
    }
}

void AudioManager::MuteMusic() {
    SetVolume(0.0f);
}

void AudioManager::UnmuteMusic() {
    SetVolume(1.15f);
}

void AudioManager::SetFreq(float f) {
    desiredFreq = f;
}

void AudioManager::DimMusicIfPresent(bool dim) {
    if (Instance != nullptr) {
        Instance->DimMusic(dim);
    }
}

void AudioManager::PlayIfPresent(const std::string& n) {
    if (Instance != nullptr) {
        Instance->Play(n);
    }
}

void AudioManager::SetFreqIfPresent(float f) {
    if (Instance != nullptr) {
        Instance->SetFreq(f);
    }
}

} // namespace Audio
