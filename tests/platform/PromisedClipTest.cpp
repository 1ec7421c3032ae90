// A clip handed out before its samples exist (the sound library while it is still synthesising):
// readers wait for it, the mixer never does.

#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <vector>

namespace {

using platform::AudioClip;

// Not a multiple of the block size: the clip ends within the eighth block, since 8 x 256 = 2048.
constexpr int kPromisedFrames = 2000;
constexpr int kPromisedBlock = 256;

// Climbs from 0 to 0.297 and starts again every 100 frames, so a voice that starts at the wrong
// frame will generally mix differently.
std::vector<float> rampSamples() {
    std::vector<float> samples(kPromisedFrames);
    for (int i = 0; i < kPromisedFrames; ++i) {
        samples[static_cast<std::size_t>(i)] = 0.3f * static_cast<float>(i % 100) / 100.0f;
    }
    return samples;
}

std::vector<float> mixPromised(platform::Mixer& mixer, int frames) {
    // Two floats per frame, left and right.
    std::vector<float> out(2 * static_cast<std::size_t>(frames), 0.0f);
    mixer.render(out.data(), frames);
    return out;
}

bool allSilent(const std::vector<float>& samples) {
    for (const float sample : samples) {
        if (sample != 0.0f) {
            return false;
        }
    }
    return true;
}

TEST(PromisedClip, ReadersWaitForTheSamplesThatCome) {
    const std::shared_ptr<AudioClip> clip = AudioClip::promised();
    EXPECT_FALSE(clip->ready());
    // launch::async forces a real thread. A deferred task would only run inside get(), and
    // wait_for would report deferred instead of a timeout.
    auto reader = std::async(std::launch::async, [clip] { return clip->frames(); });
    EXPECT_EQ(reader.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout);
    const platform::ClipPtr made = AudioClip::stereo({0.1f, -0.1f, 0.2f, -0.2f});
    // Four stereo samples are two frames, the count that the waiting reader gets once this wakes
    // it.
    clip->fill(made);
    EXPECT_EQ(reader.get(), 2);
    EXPECT_TRUE(clip->ready());
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), made->samples());
}

// Mixed (a sound card) or moved on without mixing (no sound card): a voice started before its clip is
// made stays at the clip's start, silent, and once the samples are there plays them whole.
TEST(PromisedClip, AVoiceWaitsSilentAtTheStartAndIsThenHeardWhole) {
    for (const bool heard : {true, false}) {
        platform::Mixer reference;
        platform::Mixer mixer;
        const std::shared_ptr<AudioClip> promised = AudioClip::promised();
        platform::AudioSource ready =
            reference.createSource({.clip = AudioClip::mono(rampSamples()), .playOnCreation = false});
        platform::AudioSource waiting = mixer.createSource({.clip = promised, .playOnCreation = false});
        waiting.play();
        // 20 blocks are 5120 frames, more than twice the clip's length. If waiting moved the voice
        // forward, it would have finished before the samples came.
        for (int block = 0; block < 20; ++block) {
            if (heard) {
                EXPECT_TRUE(allSilent(mixPromised(mixer, kPromisedBlock)));
            } else {
                mixer.advance(kPromisedBlock);
            }
            ASSERT_TRUE(waiting.isPlaying()) << "block " << block;
        }
        promised->fill(rampSamples(), 1);
        // The reference starts only now, so both voices stand at frame 0 when the comparison
        // begins.
        ready.play();
        int framesHeard = 0;
        // The cap of 20000 frames ends the loop should the voice never finish.
        while (waiting.isPlaying() && framesHeard < 10 * kPromisedFrames) {
            if (heard) {
                // Both mixers go forward by the same block and must agree in each float, not just
                // roughly.
                ASSERT_EQ(mixPromised(mixer, kPromisedBlock), mixPromised(reference, kPromisedBlock))
                    << "at frame " << framesHeard;
            } else {
                mixer.advance(kPromisedBlock);
            }
            framesHeard += kPromisedBlock;
        }
        EXPECT_GE(framesHeard, kPromisedFrames) << (heard ? "mixed" : "moved on");
        // Eight blocks give 2048 frames, between 2000 and 2256. A lost start would end sooner, and
        // a late start would take more blocks.
        EXPECT_LT(framesHeard, kPromisedFrames + kPromisedBlock) << (heard ? "mixed" : "moved on");
    }
}

TEST(PromisedClip, AVoiceStoppedWhileItWaitsIsNeverHeard) {
    platform::Mixer mixer;
    const std::shared_ptr<AudioClip> promised = AudioClip::promised();
    platform::AudioSource waiting = mixer.createSource({.clip = promised, .playOnCreation = false});
    waiting.play();
    // One block is mixed first, so the mixer has already met the waiting voice when the stop
    // comes.
    mixPromised(mixer, kPromisedBlock);
    waiting.stop();
    // Mixes as many frames as a fade lasts, so that the stopped voice is let go before the count
    // is checked.
    mixPromised(mixer, platform::Mixer::kFadeFrames);
    EXPECT_EQ(mixer.activeVoices(), 0);
    promised->fill(rampSamples(), 1);
    // The samples arrive after the stop and must not revive the voice.
    EXPECT_TRUE(allSilent(mixPromised(mixer, 4 * kPromisedBlock)));
    // A play after the samples came sounds at once.
    waiting.play();
    EXPECT_FALSE(allSilent(mixPromised(mixer, 4 * kPromisedBlock)));
}

} // namespace
