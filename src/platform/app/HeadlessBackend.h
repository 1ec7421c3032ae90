#pragma once
// No window, no waiting: every frame lasts a fixed delta, so a seeded headless run is reproducible.

#include "platform/app/FrameBackend.h"
#include "platform/input/ScriptedInput.h"

namespace platform {

/// The real seconds of every headless frame.
inline constexpr float kHeadlessFrameDelta = 1.0f / 120.0f;

class HeadlessBackend : public FrameBackend {
public:
    /// Frames of frameDelta real seconds each (kHeadlessFrameDelta unless told otherwise).
    explicit HeadlessBackend(float frameDelta = kHeadlessFrameDelta) : frameDelta_(frameDelta) {}

    bool pumpEvents() override { return true; }
    InputSource& inputSource() override { return idle_; }
    float nextFrameDelta() override { return frameDelta_; }
    void present(Engine&) override {}
    void pace(int) override {}

private:
    float frameDelta_;
    ScriptedInput idle_;
};

} // namespace platform
