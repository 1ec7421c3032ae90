#include "platform/audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Synthesis takes a noticeable fraction of a second: build the library once for the whole suite.
const platform::ClipLibrary& library() {
    static const platform::ClipLibrary instance;
    return instance;
}

float sampleAt(const platform::AudioClip& clip, int frame, int channel) {
    const std::size_t at = static_cast<std::size_t>(frame * clip.channels() + channel);
    return static_cast<float>(clip.kept()[at]) * platform::AudioClip::kStep;
}

TEST(ClipLibrary, HasTheGamesEffectsAndALongMusicLoop) {
    for (const char* name :
         {"bounce", "hit", "coin", "launch", "explosion", "death", "click", "heal", "power-up", "music"}) {
        EXPECT_NE(library().clip(name), nullptr) << name;
    }
    EXPECT_EQ(library().clip("no such sound"), nullptr);
    const platform::ClipPtr music = library().clip("music");
    ASSERT_NE(music, nullptr);
    EXPECT_GE(music->seconds(), 30.0);
    EXPECT_EQ(music->channels(), 2);
}

TEST(ClipLibrary, EveryClipIsCleanAndInRange) {
    for (const auto& [name, clip] : library().all()) {
        ASSERT_GT(clip->frames(), 0) << name;
        float peak = 0.0f;
        for (int c = 0; c < clip->channels(); ++c) {
            double sum = 0.0;
            for (int i = 0; i < clip->frames(); ++i) {
                const float x = sampleAt(*clip, i, c);
                sum += x;
                peak = std::max(peak, std::abs(x));
            }
            // No offset: DC wastes headroom and thumps when a sound starts or stops.
            EXPECT_LT(std::abs(sum / clip->frames()), 2e-3) << name << " channel " << c;
            if (name != "music") {
                // One-shot effects start and end at silence, so they never click on or off.
                EXPECT_LT(std::abs(sampleAt(*clip, 0, c)), 1e-3f) << name;
                EXPECT_LT(std::abs(sampleAt(*clip, clip->frames() - 1, c)), 1e-3f) << name;
            }
        }
        // Loud enough to be heard, with headroom for several sounds at once.
        EXPECT_GT(peak, 0.3f) << name;
        EXPECT_LE(peak, 0.8f + 1e-4f) << name;
    }
}

TEST(ClipLibrary, MusicLoopSeamIsNoRougherThanTheMusic) {
    const platform::AudioClip& music = *library().clip("music");
    for (int c = 0; c < 2; ++c) {
        float bodyJump = 0.0f;
        for (int i = 1; i < music.frames(); ++i) {
            bodyJump = std::max(bodyJump, std::abs(sampleAt(music, i, c) - sampleAt(music, i - 1, c)));
        }
        // Compare the wrap with the typical step of the music near it, not only its loudest moment.
        float nearSeam = 0.0f;
        for (int i = music.frames() - 480; i < music.frames(); ++i) {
            nearSeam = std::max(nearSeam, std::abs(sampleAt(music, i, c) - sampleAt(music, i - 1, c)));
        }
        for (int i = 1; i < 480; ++i) {
            nearSeam = std::max(nearSeam, std::abs(sampleAt(music, i, c) - sampleAt(music, i - 1, c)));
        }
        const float seam = std::abs(sampleAt(music, 0, c) - sampleAt(music, music.frames() - 1, c));
        EXPECT_LE(seam, nearSeam) << "channel " << c;
        EXPECT_LE(nearSeam, bodyJump);
    }
}

TEST(ClipLibrary, SynthesisIsDeterministic) {
    const platform::ClipLibrary again;
    ASSERT_EQ(again.all().size(), library().all().size());
    for (std::size_t i = 0; i < again.all().size(); ++i) {
        EXPECT_EQ(again.all()[i].first, library().all()[i].first);
        EXPECT_EQ(again.all()[i].second->samples(), library().all()[i].second->samples())
            << again.all()[i].first;
    }
}

} // namespace
