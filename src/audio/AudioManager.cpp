#include "audio/AudioManager.h"

#include "audio/SoundTable.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/MixRecorder.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SmoothDamp.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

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
    if (musicUnder_) {
        musicUnder_ = musicUnderBig() < 1.0f;
        applyMusicVolume();
    }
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
    play(n, 0.0f);
}

void AudioManager::PlayAt(const std::string& n, platform::Vec2 where) {
    play(n, panFor(where));
}

void AudioManager::play(const std::string& n, float pan) {
    if (muted && n != "Song") {
        return;
    }
    if (Sound* s = find(n)) {
        playVaried(*s, pan);
    }
}

float AudioManager::panFor(platform::Vec2 where) const {
    const platform::Camera* camera = platform::Camera::main(engine());
    if (camera == nullptr) {
        return 0.0f;
    }
    const float across = (where.x - camera->position().x) / std::max(camera->halfExtents().x, 1e-3f);
    return std::clamp(across, -1.0f, 1.0f) * kPlacement;
}

namespace {

// One of `count` choices, never `last` again (any when there is no last one).
int pickAnother(platform::Random& random, std::size_t count, int last) {
    const auto choices = static_cast<int>(count);
    if (last < 0 || last >= choices) {
        return random.range(0, choices);
    }
    return (last + 1 + random.range(0, choices - 1)) % choices;
}

// The share of its volume a sound keeps in a moment led by a sound of `rank`: its own share once for each
// rank it sits below, so the bell under a hit goes further down when a blast comes with them.
float shareUnder(const Sound& s, int rank) {
    return std::pow(s.under, static_cast<float>(rank - s.rank));
}

} // namespace

bool AudioManager::crowded(double playedAt) const {
    return engine().time().unscaledTime - playedAt < kCrowdedSeconds;
}

void AudioManager::playVaried(Sound& s, float pan, float volumeScale, bool inRun) {
    vary(s);
    if (!s.ends.empty()) {
        Stop(s.ends);
    }
    joinMoment(s);
    s.source.setPan(pan);
    s.source.play(volumeScale * (inRun ? kCrowded : 1.0f));
    s.playedAt = engine().time().unscaledTime;
    note(s, std::max(s.lastTake, 0));
}

void AudioManager::vary(Sound& s) {
    // The draws come from their own seeded stream and are made whether or not anything is heard (a mixer,
    // a silent device, none), so a replay hears the same takes and the game draws the same numbers. A take
    // or a step never comes twice in a row, so no two plays in a row sound the same.
    platform::Random& random = engine().soundRandom();
    if (s.takes.size() > 1) {
        s.lastTake = pickAnother(random, s.takes.size(), s.lastTake);
        s.source.setClip(s.takes[static_cast<std::size_t>(s.lastTake)]);
    }
    float pitch = s.pitch;
    if (s.pitchSteps.size() > 1) {
        s.lastStep = pickAnother(random, s.pitchSteps.size(), s.lastStep);
        pitch *= s.pitchSteps[static_cast<std::size_t>(s.lastStep)];
    }
    if (s.pitchSpread > 0.0f) {
        pitch *= 1.0f + random.range(-s.pitchSpread, s.pitchSpread);
    }
    if (s.pitchSteps.size() > 1 || s.pitchSpread > 0.0f) {
        s.source.setPitch(pitch);
    }
}

void AudioManager::joinMoment(Sound& s) {
    if (s.ducked) {
        s.source.setVolume(s.volume);
        s.ducked = false;
    }
    const double now = engine().time().unscaledTime;
    if (now - momentAt_ > kTogetherSeconds) {
        momentAt_ = now;
        momentRank_ = s.rank;
    } else if (s.rank > momentRank_) {
        stepUnder(s.rank);
        momentRank_ = s.rank;
    } else if (s.rank < momentRank_ && s.under < 1.0f) {
        s.source.setVolume(s.volume * shareUnder(s, momentRank_));
        s.ducked = true;
    }
    if (s.rank >= kBigRank) {
        bigAt_ = now;
        musicUnder_ = true;
        applyMusicVolume();
    }
}

void AudioManager::stepUnder(int rank) {
    // What started in the same frame has not been heard yet, so it starts where it now steps to; what began
    // a few frames earlier glides there under the bigger sound's onset.
    for (std::vector<Sound>* table : {&sounds, &explosions}) {
        for (Sound& s : *table) {
            if (s.rank < rank && s.under < 1.0f && s.playedAt >= momentAt_ && s.source.isPlaying()) {
                s.source.setVolume(s.volume * shareUnder(s, rank));
                s.ducked = true;
            }
        }
    }
}

void AudioManager::note(const Sound& s, int take) const {
    auto* recorder = engine().services().find<platform::MixRecorder>();
    if (recorder != nullptr && s.source.valid()) {
        recorder->notePlay(s.name, take, s.source.pitch(), s.source.pan());
    }
}

void AudioManager::Stop(const std::string& n) {
    if (Sound* s = find(n)) {
        s->source.stop();
    }
}

void AudioManager::PlayHitEnemy() {
    hitEnemy(0.0f);
}

void AudioManager::PlayHitEnemy(platform::Vec2 where) {
    hitEnemy(panFor(where));
}

void AudioManager::hitEnemy(float pan) {
    if (muted) {
        return;
    }
    const bool inRun = crowded(hitTime_);
    hitTime_ = engine().time().unscaledTime;
    if (Sound* hit = find("Hit")) {
        playVaried(*hit, pan, kHitUnderEnemyHit, crowded(hit->playedAt));
    }
    const int k = engine().soundRandom().range(0, 4);
    // A table shorter than four simply has no sound for the missing draws.
    if (k < static_cast<int>(explosions.size())) {
        playVaried(explosions[static_cast<std::size_t>(k)], pan, 1.0f, inRun);
    }
}

void AudioManager::PlayButton() {
    if (muted) {
        return;
    }
    if (Sound* s = find("Button")) {
        // A slightly different click each press keeps a run of taps from sounding mechanical.
        s->pitch = 0.8f + engine().soundRandom().range(-0.03f, 0.03f);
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
        s->source.setVolume(s->volume * (musicDimmed_ ? kDimmedMusic : 1.0f) * musicUnderBig());
    }
}

float AudioManager::musicUnderBig() const {
    const double since = engine().time().unscaledTime - bigAt_;
    const double back = std::clamp((since - kMusicUnderSeconds) / kMusicReturnSeconds, 0.0, 1.0);
    return kMusicUnderBig + (1.0f - kMusicUnderBig) * static_cast<float>(back);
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

void AudioManager::PlayIfPresent(const std::string& n, platform::Vec2 where) {
    if (Instance != nullptr) {
        Instance->PlayAt(n, where);
    }
}

void AudioManager::SetFreqIfPresent(float f) {
    if (Instance != nullptr) {
        Instance->SetFreq(f);
    }
}

} // namespace Audio
