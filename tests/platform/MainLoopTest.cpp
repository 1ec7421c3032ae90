// The main loop against a back end that writes down what it is asked: a fast-forward simulates its
// frames exactly as drawn ones (the same deltas reach the engine), but neither draws nor waits for
// them, and a replay played through it still ends with its last recorded frame.

#include "platform/app/MainLoop.h"
#include "platform/app/FixedDeltaBackend.h"
#include "platform/app/FrameBackend.h"
#include "platform/app/RecordingBackend.h"
#include "platform/app/ReplayFile.h"
#include "platform/app/ReplayReader.h"
#include "platform/core/Engine.h"
#include "platform/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// One letter a call: s skipped, d drawn, w waited; frames of a tenth of a second.
class NotingBackend : public platform::FrameBackend {
public:
    bool pumpEvents() override { return true; }
    platform::InputSource& inputSource() override { return idle; }
    float nextFrameDelta() override {
        ++deltasRead;
        return deltas.empty() ? 0.1f : deltas[frame++ % deltas.size()];
    }
    void present(platform::Engine&) override { calls += 'd'; }
    void skip(platform::Engine&) override { calls += 's'; }
    void pace(int) override { calls += 'w'; }

    std::string calls;
    int deltasRead = 0;
    platform::ScriptedInput idle;
    std::vector<float> deltas;
    std::size_t frame = 0;
};

TEST(MainLoop, FastForwardedFramesAreSimulatedButNeitherDrawnNorWaitedFor) {
    const struct {
        std::uint64_t fastForward;
        const char* calls;
    } cases[] = {
        {0, "dwdwdwdw"},
        {1, "sdwdwdw"},
        {3, "sssdw"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.fastForward);
        platform::Engine engine;
        NotingBackend backend;
        const std::uint64_t frames =
            platform::runMainLoop(engine, backend, {4, std::nullopt, row.fastForward});
        EXPECT_EQ(frames, 4u);
        EXPECT_EQ(backend.calls, row.calls);
        EXPECT_NEAR(engine.time().unscaledTime, 0.4, 1e-6);
    }
}

TEST(MainLoop, AFastForwardedReplayPlaysEveryRecordedFrameAndStopsAfterTheLast) {
    platform::Replay replay;
    for (const float delta : {0.05f, 0.1f, 0.2f, 0.15f, 0.25f}) {
        replay.frames.push_back({delta, {}});
    }
    platform::Engine engine;
    NotingBackend window;
    platform::ReplayBackend backend(window, replay);
    engine.setInputSource(&backend.inputSource());
    const std::uint64_t frames = platform::runMainLoop(engine, backend, {std::nullopt, std::nullopt, 3});
    EXPECT_EQ(frames, 5u);
    EXPECT_EQ(window.calls, "sssdwdw");
    EXPECT_NEAR(engine.time().unscaledTime, 0.75, 1e-6);
}

TEST(MainLoop, TheProgramLoopFinishesOnceAfterItsLastFrameWithTheStatusOfItsFinish) {
    platform::Engine engine;
    NotingBackend backend;
    std::string callsAtFinish;
    int finished = 0;
    const int status = platform::runProgramLoop(engine, backend, {3, std::nullopt, 0}, {}, [&] {
        callsAtFinish = backend.calls;
        ++finished;
        return 7;
    });
    EXPECT_EQ(status, 7);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(callsAtFinish, "dwdwdw");
}

TEST(MainLoop, AFixedDeltaGivesEveryFrameTheHeadlessStepWhileTheWindowStillTimesItsOwn) {
    platform::Engine engine;
    auto window = std::make_unique<NotingBackend>();
    NotingBackend& inner = *window;
    platform::FixedDeltaBackend backend(std::move(window));
    EXPECT_EQ(platform::runMainLoop(engine, backend, {6, std::nullopt, 0}), 6u);
    EXPECT_NEAR(engine.time().unscaledTime, 6.0 * platform::kHeadlessFrameDelta, 1e-6);
    EXPECT_EQ(inner.deltasRead, 6);
    EXPECT_EQ(inner.calls, "dwdwdwdwdwdw");
}

// A slow start (a first frame of over a second under a sanitizer or a loaded machine) is recorded as
// the game ran it, so the replay reads back and plays the same time.
TEST(MainLoop, ARecordingOfAStalledFrameReadsBackAndPlaysTheSameTime) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "skyfling-stalled.replay";
    double recordedTime = 0.0;
    {
        platform::ReplayWriter writer(path, 5, 800, 600);
        NotingBackend window;
        window.deltas = {1.5f, 0.1f, 0.1f};
        platform::RecordingBackend backend(window, window.idle, writer);
        platform::Engine engine;
        engine.setInputSource(&backend.inputSource());
        EXPECT_EQ(platform::runMainLoop(engine, backend, {3, std::nullopt, 0}), 3u);
        recordedTime = engine.time().unscaledTime;
    }
    platform::ReplayFileReader replay(path);
    ASSERT_TRUE(replay.ok()) << replay.error();
    platform::Engine engine;
    NotingBackend window;
    platform::ReplayBackend backend(window,
                                    [&replay](platform::ReplayFrame& frame) { return replay.next(frame); });
    engine.setInputSource(&backend.inputSource());
    EXPECT_EQ(platform::runMainLoop(engine, backend, {std::nullopt, std::nullopt, 0}), 3u);
    EXPECT_DOUBLE_EQ(engine.time().unscaledTime, recordedTime);
    std::filesystem::remove(path);
}

TEST(MainLoop, AReplayHoldsGameTimeAndLosesTheFocusWhereItsRecordingDid) {
    // A recording writes a frame the window spent without the focus with no time passing: the game
    // then held its time and paused its run, and so must its replay.
    platform::Replay replay;
    for (const float delta : {0.1f, 0.0f, 0.0f, 0.2f}) {
        replay.frames.push_back({delta, {}});
    }
    platform::Engine engine;
    NotingBackend window;
    platform::ReplayBackend backend(window, replay);
    engine.setInputSource(&backend.inputSource());
    std::string focus;
    platform::runMainLoop(engine, backend, {}, [&] {
        focus += engine.focused() ? 'f' : '-';
        return true;
    });
    focus += engine.focused() ? 'f' : '-';
    // Each letter is the focus of the frame before it (the first the engine's own at its start).
    EXPECT_EQ(focus, "ff--f");
    EXPECT_NEAR(engine.time().unscaledTime, 0.3, 1e-6);
}

} // namespace
