#pragma once
// Wraps a back end and writes every frame's delta and input to a replay file as the game runs.

#include "platform/app/FrameBackend.h"
#include "platform/app/ReplayFile.h"
#include "platform/input/InputSource.h"

#include <functional>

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
    /// Gives the next recorded frame, false after the last.
    using Frames = std::function<bool(ReplayFrame&)>;

    ReplayBackend(FrameBackend& inner, Frames frames) : inner_(inner), frames_(std::move(frames)) {}
    /// Plays a replay held whole.
    ReplayBackend(FrameBackend& inner, const Replay& replay);

    /// False once every recorded frame has been played.
    bool pumpEvents() override;
    InputSource& inputSource() override { return *this; }
    float nextFrameDelta() override { return frame_.delta; }
    /// A recording writes no time for a frame its window spent without the focus (and only for
    /// such a frame): the replay is without the focus there too, so the game pauses where it did.
    bool focused() const override { return frame_.delta > 0.0f; }
    void present(Engine& engine) override { inner_.present(engine); }
    void skip(Engine& engine) override { inner_.skip(engine); }
    void pace(int targetFrameRate) override { inner_.pace(targetFrameRate); }

private:
    InputFrame poll() override;

    FrameBackend& inner_;
    Frames frames_;
    // The frame about to play, taken when the loop asks whether there is one.
    ReplayFrame frame_;
    bool taken_ = false;
};

} // namespace platform
