#include "platform/app/FramePacer.h"

#include <algorithm>

namespace platform {

void FramePacer::pace(int targetFrameRate, bool vsyncBlocks) {
    const std::uint64_t now = clock_.now();
    const std::uint64_t period =
        clock_.frequency() / static_cast<std::uint64_t>(std::max(targetFrameRate, 1));
    if (vsyncBlocks || !started_) {
        // The next deadline counts from this frame's end.
        deadline_ = now;
        started_ = true;
        return;
    }
    deadline_ += period;
    if (deadline_ <= now) {
        // Late: show it now, and skip the periods already missed so the next frame gets a full one.
        deadline_ += (now - deadline_) / period * period;
        return;
    }
    clock_.sleep(deadline_ - now);
}

} // namespace platform
