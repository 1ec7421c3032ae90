#include "platform/app/RecordingBackend.h"

namespace platform {

float RecordingBackend::nextFrameDelta() {
    // The loop holds game time while unfocused; the replay must hold it at the same frames.
    const float real = inner_.nextFrameDelta();
    delta_ = inner_.focused() ? real : 0.0f;
    return delta_;
}

InputFrame RecordingBackend::poll() {
    const InputFrame frame = source_.poll();
    writer_.write({delta_, frame});
    return frame;
}

} // namespace platform
