// skyfling_sounds DIR: synthesises the game's clips, reports how long that took, and writes each one to
// DIR/NAME.wav (32-bit float, 48 kHz) for listening and for checks with sox; then DIR/mix-demo.wav, a
// scripted stretch of play through the mixer (music under the gliding low-pass, the named sounds at their
// table volumes) to judge the balance and the filter by ear.

#include "audio/SoundTable.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WavFile.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

bool writeClip(const std::filesystem::path& path, const platform::AudioClip& clip) {
    return platform::writeWav(path, clip.samples(), clip.channels(), platform::kAudioSampleRate);
}

// One moment of the demo: a named sound started, or a new target for the music filter (0: none).
struct Cue {
    double at;
    const char* sound;
    float cutoff;
};

// Lobby, a click, a run: aiming and launching, a combo of hits, pick-ups, a missile, the combo lost, death,
// the run summary, the shop, and a boss.
constexpr Cue kDemo[] = {
    {0.0, "Song", 500.0f},     {1.5, "Button", 0.0f},         {2.5, nullptr, 22000.0f},
    {3.0, "Hit", 0.0f},        {4.0, "slowmo", 300.0f},       {5.2, "Jump", 22000.0f},
    {5.8, "Hit", 0.0f},        {5.8, "EnemyHit1", 0.0f},      {5.8, "Combo1", 0.0f},
    {6.3, "Hit", 0.0f},        {6.3, "EnemyHit3", 0.0f},      {6.3, "Combo2", 0.0f},
    {6.8, "Hit", 0.0f},        {6.8, "EnemyHit2", 0.0f},      {6.8, "Combo3", 0.0f},
    {6.8, "Cash", 0.0f},       {7.4, "Coin", 0.0f},           {7.9, "Explosion", 0.0f},
    {8.6, "DirChange", 0.0f},  {9.2, "Hiss", 0.0f},           {9.8, "Rocket", 0.0f},
    {10.5, "ComboLost", 0.0f}, {11.0, "KillPlayer", 600.0f},  {12.5, "Filling", 0.0f},
    {13.5, "LevelUp", 0.0f},   {14.2, "Coin2", 0.0f},         {14.32, "Coin2", 0.0f},
    {14.44, "Coin2", 0.0f},    {14.56, "Coin2", 0.0f},        {15.5, "Buy", 0.0f},
    {16.2, "Error", 0.0f},     {17.0, "BossSpawn", 22000.0f}, {19.0, "Speech", 0.0f},
    {20.0, "BossKill", 0.0f},
};
constexpr double kDemoSeconds = 23.0;

// Plays the demo through the mixer as the game would, one 120 Hz frame at a time.
platform::ClipPtr renderDemo(const platform::ClipLibrary& library) {
    platform::Mixer mixer;
    mixer.setLowPassEnabled(true);
    std::vector<Audio::Sound> sounds = Audio::SoundTable::build(Audio::SoundTable::sounds(), library);
    std::vector<Audio::Sound> hits = Audio::SoundTable::build(Audio::SoundTable::explosions(), library);
    for (std::vector<Audio::Sound>* table : {&sounds, &hits}) {
        for (Audio::Sound& sound : *table) {
            sound.source = mixer.createSource({.clip = sound.clip,
                                               .volume = sound.volume,
                                               .pitch = sound.pitch,
                                               .loop = sound.loop,
                                               .playOnCreation = false,
                                               .bypassListenerEffects = sound.bypass});
        }
    }
    constexpr int kFrame = platform::kAudioSampleRate / 120;
    const int frames = static_cast<int>(kDemoSeconds * 120.0);
    std::vector<float> out(2 * static_cast<std::size_t>(frames) * kFrame, 0.0f);
    float cutoff = 500.0f;
    float target = 500.0f;
    std::size_t next = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const double now = frame / 120.0;
        for (; next < std::size(kDemo) && kDemo[next].at <= now; ++next) {
            if (kDemo[next].cutoff > 0.0f) {
                target = kDemo[next].cutoff;
            }
            for (std::vector<Audio::Sound>* table : {&sounds, &hits}) {
                for (Audio::Sound& sound : *table) {
                    if (kDemo[next].sound != nullptr && sound.name == kDemo[next].sound) {
                        sound.source.play();
                    }
                }
            }
        }
        // The game eases the cutoff over about 0.2 s; a plain exponential approach is close enough to listen
        // to.
        cutoff += (target - cutoff) * (1.0f - std::exp(-1.0f / (120.0f * 0.1f)));
        mixer.setLowPassCutoff(cutoff);
        mixer.render(out.data() + 2 * static_cast<std::size_t>(frame) * kFrame, kFrame);
    }
    return platform::AudioClip::stereo(std::move(out));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skyfling_sounds DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const auto start = std::chrono::steady_clock::now();
    const platform::ClipLibrary library;
    library.waitUntilMade();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("synthesised %zu clips in %.1f ms\n", library.all().size(), took.count());
    for (const auto& [name, clip] : library.all()) {
        // A take is named after its sound ("hit/2"), so it lands in the sound's own folder.
        const auto path = dir / (name + ".wav");
        std::filesystem::create_directories(path.parent_path(), error);
        if (!writeClip(path, *clip)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%-12s %6.2f s  %s\n", name.c_str(), clip->seconds(),
                    clip->channels() == 2 ? "stereo" : "mono");
    }
    if (!writeClip(dir / "mix-demo.wav", *renderDemo(library))) {
        std::fprintf(stderr, "cannot write the mix demo\n");
        return 1;
    }
    std::printf("mix-demo     %6.2f s  stereo\n", kDemoSeconds);
    return 0;
}
