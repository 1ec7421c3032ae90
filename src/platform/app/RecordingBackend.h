#pragma once
// Wraps a back end and writes every frame's delta and input to a replay file as the game runs.

#include "platform/app/FrameBackend.h"
#include "platform/app/ReplayFile.h"
#include "platform/input/InputSource.h"

namespace platform {

class RecordingBackend : public FrameBackend, private InputSource {
public:
    /// Records what inner delivers; input comes from source (the inner back end's, or the bot's).
    RecordingBackend(FrameBackend& inner, InputSource& source, ReplayWriter& writer)
        : inner_(inner), source_(source), writer_(writer) {}

    bool pumpEvents() override { return inner_.pumpEvents(); }
    InputSource& inputSource() override { return *this; }
    float nextFrameDelta() override;
    bool focused() const override { return inner_.focused(); }
    void present(Engine& engine) override { inner_.present(engine); }
    void skip(Engine& engine) override { inner_.skip(engine); }
    void pace(int targetFrameRate) override { inner_.pace(targetFrameRate); }

private:
    InputFrame poll() override;
    std::optional<Vec2> hover() const override { return source_.hover(); }

    FrameBackend& inner_;
    InputSource& source_;
    ReplayWriter& writer_;
    float delta_ = 0.0f;
};

/// Feeds a recorded replay's deltas and input to the engine, drawing through an inner back end.
class ReplayBackend : public FrameBackend, private InputSource {
public:
    ReplayBackend(FrameBackend& inner, const Replay& replay) : inner_(inner), replay_(replay) {}

    /// False once every recorded frame has been played.
    bool pumpEvents() override { return next_ < replay_.frames.size() && inner_.pumpEvents(); }
    InputSource& inputSource() override { return *this; }
    float nextFrameDelta() override { return replay_.frames[next_].delta; }
    void present(Engine& engine) override { inner_.present(engine); }
    void skip(Engine& engine) override { inner_.skip(engine); }
    void pace(int targetFrameRate) override { inner_.pace(targetFrameRate); }

private:
    InputFrame poll() override { return replay_.frames[next_++].input; }

    FrameBackend& inner_;
    const Replay& replay_;
    std::size_t next_ = 0;
};

} // namespace platform
