#include "platform/app/MainLoop.h"

#include "platform/app/FrameBackend.h"
#include "platform/core/Engine.h"

namespace platform {

std::uint64_t runMainLoop(Engine& engine, FrameBackend& backend, const RunLimits& limits,
                          const std::function<bool()>& keepRunning) {
    std::uint64_t frames = 0;
    while (true) {
        if (limits.frames && frames >= *limits.frames) {
            break;
        }
        if (limits.seconds && engine.time().unscaledTime >= *limits.seconds) {
            break;
        }
        if (!backend.pumpEvents() || (keepRunning && !keepRunning()) || engine.quitRequested()) {
            break;
        }
        // Without focus the frame still runs (so the window redraws and the game can pause itself)
        // but no game time passes.
        const float delta = backend.nextFrameDelta();
        engine.setFocused(backend.focused());
        engine.runFrame(backend.focused() ? delta : 0.0f);
        if (frames < limits.fastForward) {
            backend.skip(engine);
        } else {
            backend.present(engine);
            backend.pace(engine.time().targetFrameRate);
        }
        ++frames;
    }
    return frames;
}

} // namespace platform
