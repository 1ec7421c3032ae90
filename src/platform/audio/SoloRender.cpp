/*
 * Plays one source through a private mixer and returns the interleaved stereo result, or an empty
 * vector without a clip or a positive pitch.
 */
#include "platform/audio/SoloRender.h"

#include "platform/audio/Mixer.h"

#include <cmath>

namespace platform {

std::vector<float> renderSolo(const AudioSourceSettings& settings, float cutoffHz) {
    if (settings.clip == nullptr || settings.pitch <= 0.0f) {
        return {};
    }
    constexpr int kLatency = PeakLimiter::kLatencyFrames;
    Mixer mixer;
    mixer.setLowPassEnabled(true);
    mixer.setLowPassCutoff(cutoffHz);
    AudioSourceSettings quiet = settings;
    quiet.playOnCreation = false;
    AudioSource source = mixer.createSource(quiet);
    source.play();
    // Pitch shortens the output: 48000 clip frames at pitch 1.5 need 32000, rounded up to keep a
    // partial last frame.
    const int frames = static_cast<int>(std::ceil(settings.clip->frames() / settings.pitch));
    std::vector<float> out(2 * static_cast<std::size_t>(frames + kLatency), 0.0f);
    mixer.render(out.data(), frames + kLatency);
    out.erase(out.begin(), out.begin() + 2 * kLatency);
    return out;
}

} // namespace platform
