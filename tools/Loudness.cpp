// skyfling_loudness: plays every named sound through the mixer at its table volume and pitch, the music
// at its start-up volume, and a pile-up of 32 sounds struck in one frame, and prints how loud and how
// clean each one comes out, and what a small speaker leaves of it. Given the folders of recorded
// stretches of play (skyfling --mix-out DIR), it measures those instead (see SessionReport.h).

#include "SessionReport.h"

#include "audio/SoundTable.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/LoudnessMeter.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoloRender.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using platform::LoudnessMeter;
// The music plays at this volume from the start (the options scale it from there).
constexpr float kMusicVolume = 0.7f;
// The filter's cutoff in flight and in the lobby.
constexpr float kOpenCutoff = 22000.0f;
constexpr float kLobbyCutoff = 500.0f;

struct Rendered {
    std::vector<float> stereo;
    int frames = 0;
};

// The sound as the mixer plays it, with the limiter's delay taken off the front.
Rendered play(const Audio::Sound& sound, float volume, float cutoff) {
    std::vector<float> out = platform::renderSolo(
        {.clip = sound.clip, .volume = volume, .pitch = sound.pitch, .bypassListenerEffects = sound.bypass},
        cutoff);
    const auto frames = static_cast<int>(out.size() / 2);
    return {std::move(out), frames};
}

std::vector<float> left(const std::vector<float>& stereo) {
    std::vector<float> out(stereo.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = stereo[2 * i];
    }
    return out;
}

// The level of the last 10 ms of a sound against its peak, in dB.
double tailDb(const Rendered& sound) {
    const auto tail = static_cast<std::size_t>(std::min(sound.frames, platform::kAudioSampleRate / 100));
    const std::vector<float> end(sound.stereo.end() - static_cast<std::ptrdiff_t>(2 * tail),
                                 sound.stereo.end());
    return LoudnessMeter::samplePeakDb(end) - LoudnessMeter::samplePeakDb(sound.stereo);
}

// What a small speaker takes off: the loss through a 250 Hz high-pass, in LU (the loudest 400 ms of an
// effect, the whole of the music).
double smallSpeakerLoss(const Rendered& sound, bool music) {
    const auto loudness = [music](const std::vector<float>& stereo) {
        return music ? LoudnessMeter::programme(stereo, 2).integratedLufs
                     : LoudnessMeter::loudestWindowLufs(stereo, 2);
    };
    return loudness(sound.stereo) - loudness(LoudnessMeter::highPassed(sound.stereo, 2, 250.0));
}

void printRow(const std::string& name, const Rendered& sound, bool music = false) {
    std::printf("| %-18s | %6.2f | %7.1f | %7.1f | %7.1f | %7.1f | %9.1f | %7.1f | %7.1f |\n", name.c_str(),
                static_cast<double>(sound.frames) / platform::kAudioSampleRate,
                LoudnessMeter::samplePeakDb(sound.stereo), LoudnessMeter::loudestWindowLufs(sound.stereo, 2),
                LoudnessMeter::truePeakDb(sound.stereo, 2), tailDb(sound),
                1000.0 * LoudnessMeter::riseSeconds(sound.stereo, 2), smallSpeakerLoss(sound, music),
                LoudnessMeter::topOctaveUnderPeakDb(sound.stereo, 2));
}

// Thirty-two sounds struck in the same frame, the table cycled; returns the mix heard and the same mix
// played 24 dB down, where the limiter never acts, brought back up.
std::pair<std::vector<float>, std::vector<float>> pileUp(const std::vector<const Audio::Sound*>& sounds) {
    constexpr int kFrames = platform::kAudioSampleRate * 2;
    constexpr float kQuiet = 1.0f / 16.0f;
    std::vector<float> heard;
    std::vector<float> reference;
    for (const float scale : {1.0f, kQuiet}) {
        platform::Mixer mixer;
        std::vector<platform::AudioSource> sources;
        for (int i = 0; i < platform::Mixer::kMaxVoices; ++i) {
            const Audio::Sound& sound = *sounds[static_cast<std::size_t>(i) % sounds.size()];
            sources.push_back(mixer.createSource({.clip = sound.clip,
                                                  .volume = sound.volume * scale,
                                                  .pitch = sound.pitch,
                                                  .playOnCreation = true}));
        }
        std::vector<float> out(2 * static_cast<std::size_t>(kFrames), 0.0f);
        mixer.render(out.data(), kFrames);
        (scale == 1.0f ? heard : reference) = std::move(out);
    }
    for (float& sample : reference) {
        sample /= kQuiet;
    }
    return {heard, reference};
}

void printClips() {
    const platform::ClipLibrary library;
    const std::vector<Audio::Sound> named = Audio::SoundTable::build(Audio::SoundTable::sounds(), library);
    const std::vector<Audio::Sound> hits = Audio::SoundTable::build(Audio::SoundTable::explosions(), library);
    std::vector<const Audio::Sound*> sounds;
    for (const std::vector<Audio::Sound>* table : {&named, &hits}) {
        for (const Audio::Sound& sound : *table) {
            sounds.push_back(&sound);
        }
    }

    std::printf("| %-18s | %6s | %7s | %7s | %7s | %7s | %9s | %7s | %7s |\n", "sound", "s", "peak", "LUFS",
                "dBTP", "tail dB", "attack ms", "250 Hz", "top dB");
    std::printf("|%s|", std::string(20, '-').c_str());
    for (const int width : {8, 9, 9, 9, 9, 11, 9, 9}) {
        std::printf("%s|", std::string(static_cast<std::size_t>(width), '-').c_str());
    }
    std::printf("\n");
    std::vector<const Audio::Sound*> effects;
    Rendered music;
    for (const Audio::Sound* entry : sounds) {
        const Audio::Sound& sound = *entry;
        if (sound.clip == nullptr) {
            continue;
        }
        if (sound.loop) {
            music = play(sound, kMusicVolume, kOpenCutoff);
            printRow(sound.name + " (music)", music, true);
            continue;
        }
        effects.push_back(entry);
        printRow(sound.name, play(sound, sound.volume, kOpenCutoff));
        if (sound.name == "Button") {
            printRow("Button (lobby)", play(sound, sound.volume, kLobbyCutoff));
            // A menu button's own click sound: its clip at full volume and pitch, past the filter.
            Audio::Sound menuClick;
            menuClick.clip = library.clip("menu-click");
            menuClick.bypass = true;
            printRow("menu click (lobby)", play(menuClick, 1.0f, kLobbyCutoff));
        }
    }
    const auto [heard, reference] = pileUp(effects);
    std::printf("\npile-up of %d sounds: true peak %.1f dBTP, signal to distortion %.1f dB\n",
                platform::Mixer::kMaxVoices, LoudnessMeter::truePeakDb(heard, 2),
                LoudnessMeter::signalToDistortionDb(left(reference), left(heard)));
    std::printf("music above 16 kHz against its 4-8 kHz band: %.1f dB\n",
                LoudnessMeter::bandLevelDb(music.stereo, 2, 16000.0, 24000.0) -
                    LoudnessMeter::bandLevelDb(music.stereo, 2, 4000.0, 8000.0));
    const double all = LoudnessMeter::bandLevelDb(music.stereo, 2, 0.0, 24000.0);
    std::printf("music below 250 Hz: %.1f %% of its power; its side channel %.1f dB under the centre\n",
                100.0 *
                    std::pow(10.0, (LoudnessMeter::bandLevelDb(music.stereo, 2, 0.0, 250.0) - all) / 10.0),
                LoudnessMeter::sideUnderMidDb(music.stereo));
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        printClips();
        return 0;
    }
    return printSessions(std::vector<std::string>(argv + 1, argv + argc)) ? 0 : 1;
}
