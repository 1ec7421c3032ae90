// The audio thread must never allocate: a heap call can take a lock and stall the sound card. This program's
// global allocator counts the calls made while a test is watching.

#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<bool> watching{false};
std::atomic<int> allocations{0};

void* allocate(std::size_t size) {
    if (watching.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

TEST(MixerAllocation, RenderingNeverTouchesTheHeap) {
    platform::Mixer mixer;
    mixer.setLowPassEnabled(true);
    std::vector<float> tone(4800, 0.0f);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] = 0.1f * static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
    }
    const platform::ClipPtr clip = platform::AudioClip::mono(tone);
    std::vector<platform::AudioSource> sources;
    for (int i = 0; i < platform::Mixer::kMaxVoices + 4; ++i) {
        sources.push_back(mixer.createSource({.clip = clip,
                                              .pitch = 0.5f + 0.05f * static_cast<float>(i),
                                              .loop = i % 3 == 0,
                                              .bypassListenerEffects = i % 2 == 0}));
    }
    std::vector<float> out(2 * 1024, 0.0f);

    watching = true;
    // Playing, stealing, stopping, fading and a gliding filter: everything the audio thread does.
    for (int block = 0; block < 50; ++block) {
        mixer.setLowPassCutoff(block % 2 == 0 ? 300.0f : 22000.0f);
        sources[static_cast<std::size_t>(block) % sources.size()].play();
        sources[static_cast<std::size_t>(block + 7) % sources.size()].stop();
        mixer.render(out.data(), 1024);
    }
    watching = false;
    EXPECT_EQ(allocations.load(), 0);
}

} // namespace
