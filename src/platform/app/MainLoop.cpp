#include "platform/app/MainLoop.h"

#include "platform/app/FrameBackend.h"
#include "platform/core/Engine.h"

#ifdef __EMSCRIPTEN__
#include <cstdio>
#include <emscripten.h>
#endif

namespace platform {

namespace {

struct Loop {
    Engine& engine;
    FrameBackend& backend;
    RunLimits limits;
    std::function<bool()> keepRunning;
    std::uint64_t frames = 0;

    // Runs one frame; false, with nothing run, once the loop is over. An unpaced frame leaves the
    // waiting to whoever calls it at its own rate.
    bool frame(bool paced) {
        if (limits.frames && frames >= *limits.frames) {
            return false;
        }
        if (limits.seconds && engine.time().unscaledTime >= *limits.seconds) {
            return false;
        }
        if (!backend.pumpEvents() || (keepRunning && !keepRunning()) || engine.quitRequested()) {
            return false;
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
            if (paced) {
                backend.pace(engine.time().targetFrameRate);
            }
        }
        ++frames;
        return true;
    }
};

#ifdef __EMSCRIPTEN__
struct PageLoop {
    Loop loop;
    std::function<int()> finish;
    bool shown = false;
};

void runPageFrame(void* data) {
    auto& page = *static_cast<PageLoop*>(data);
    if (!page.loop.frame(false)) {
        emscripten_cancel_main_loop();
        const int status = page.finish();
        std::fflush(nullptr);
        EM_ASM({ Module.onGameEnd&& Module.onGameEnd($0); }, status);
        return;
    }
    if (!page.shown && page.loop.frames > page.loop.limits.fastForward) {
        page.shown = true;
        EM_ASM({ Module.onFirstFrame&& Module.onFirstFrame(); });
    }
}
#endif

} // namespace

std::uint64_t runMainLoop(Engine& engine, FrameBackend& backend, const RunLimits& limits,
                          const std::function<bool()>& keepRunning) {
    Loop loop{engine, backend, limits, keepRunning};
    while (loop.frame(true)) {
    }
    return loop.frames;
}

int runProgramLoop(Engine& engine, FrameBackend& backend, const RunLimits& limits,
                   const std::function<bool()>& keepRunning, const std::function<int()>& finish) {
#ifdef __EMSCRIPTEN__
    // Lives as long as the page: the loop's frames run after this call has left for good.
    auto* page = new PageLoop{Loop{engine, backend, limits, keepRunning}, finish};
    // At the page's own rate (0: each animation frame); simulating an endless loop keeps the caller's
    // frame, and with it everything the loop refers to.
    emscripten_set_main_loop_arg(&runPageFrame, page, 0, 1);
    return 0;
#else
    runMainLoop(engine, backend, limits, keepRunning);
    return finish();
#endif
}

} // namespace platform
