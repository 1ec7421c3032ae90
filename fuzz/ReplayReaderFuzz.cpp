// libFuzzer target: any bytes given to the replay reader must neither crash nor hang. A replay it
// accepts has deltas of 0 to 1 s, finite touch positions, a stick within its range and a window size
// that --size could give (or none), and its size and frames, written out again and read back, are the
// same.

#include "platform/app/LaunchOptions.h"
#include "platform/app/ReplayReader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto replay = platform::parseReplay(text, "fuzz.replay", error);
    if (!replay) {
        if (!error.starts_with("fuzz.replay:")) {
            std::abort();
        }
        return 0;
    }
    const bool sized = platform::isWindowSize(replay->width, replay->height);
    if (!sized && (replay->width != 0 || replay->height != 0)) {
        std::abort();
    }
    // Files from before the size was written down are written back at the default window's.
    const platform::LaunchOptions defaults;
    const int width = sized ? replay->width : defaults.width;
    const int height = sized ? replay->height : defaults.height;
    std::string written = platform::replayHeader(replay->seed, width, height);
    for (const platform::ReplayFrame& frame : replay->frames) {
        const bool sane =
            frame.delta >= 0.0f && frame.delta <= platform::kMaxReplayDelta &&
            std::isfinite(frame.input.firstTouch.x) && std::isfinite(frame.input.firstTouch.y) &&
            std::abs(frame.input.padStick.x) <= 1.0f && std::abs(frame.input.padStick.y) <= 1.0f;
        if (!sane) {
            std::abort();
        }
        written += platform::formatReplayFrame(frame) + "\n";
    }
    const auto again = platform::parseReplay(written, "again.replay", error);
    if (!again || again->seed != replay->seed || again->width != width || again->height != height ||
        again->frames.size() != replay->frames.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < replay->frames.size(); ++i) {
        if (again->frames[i].delta != replay->frames[i].delta ||
            !(again->frames[i].input == replay->frames[i].input)) {
            std::abort();
        }
    }
    return 0;
}
