#include "platform/app/RecordingBackend.h"

#include <algorithm>

namespace platform {

float RecordingBackend::nextFrameDelta() {
    // The loop holds game time while unfocused; the replay must hold it at the same frames. A stall
    // longer than a replay may claim (a slow first frame) is written at that bound: the engine caps
    // a frame's time well below it, so the game runs the same either way.
    const float real = std::min(inner_.nextFrameDelta(), static_cast<float>(kMaxReplayDelta));
    delta_ = inner_.focused() ? real : 0.0f;
    return delta_;
}

InputFrame RecordingBackend::poll() {
    const InputFrame frame = source_.poll();
    writer_.write({delta_, frame});
    return frame;
}

ReplayBackend::ReplayBackend(FrameBackend& inner, const Replay& replay)
    : ReplayBackend(inner, [&replay, next = std::size_t{0}](ReplayFrame& frame) mutable {
          if (next == replay.frames.size()) {
              return false;
          }
          frame = replay.frames[next++];
          return true;
      }) {}

bool ReplayBackend::pumpEvents() {
    if (!taken_) {
        taken_ = frames_(frame_);
    }
    return taken_ && inner_.pumpEvents();
}

InputFrame ReplayBackend::poll() {
    taken_ = false;
    return frame_.input;
}

} // namespace platform
