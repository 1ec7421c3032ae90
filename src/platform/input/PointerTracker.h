#pragma once
// Turns device events (mouse button, fingers, keys) into the frames an input source reports. A press
// and release that both arrive between two polls are reported over two polls, so no tap is lost.

#include "platform/input/InputSource.h"

#include <cstdint>
#include <vector>

namespace platform {

class PointerTracker : public InputSource {
public:
    /// The mouse button went down or up at a position (pixels, y up).
    void mouseButton(bool down, Vec2 pixels);
    /// The mouse moved: it drags while its button is down and hovers otherwise.
    void mouseMoved(Vec2 pixels);
    /// The mouse left the window: it hovers over nothing.
    void mouseLeft();
    /// A finger touched, moved or lifted, at a position (pixels, y up).
    void fingerDown(std::int64_t finger, Vec2 pixels);
    void fingerMoved(std::int64_t finger, Vec2 pixels);
    void fingerUp(std::int64_t finger, Vec2 pixels);
    /// A key went down or up.
    void key(Key key, bool down);
    /// Lets go of everything (focus lost: releases would never arrive).
    void releaseAll();

    /// The state for the next frame; taps and key presses that already ended are still reported
    /// held this once.
    InputFrame poll() override;
    std::optional<Vec2> hover() const override;

private:
    struct Finger {
        std::int64_t id = 0;
        Vec2 position;
    };
    void notePress(Vec2 pixels);
    InputFrame current() const;

    bool mouseDown_ = false;
    bool mouseOver_ = false;
    Vec2 mousePosition_;
    std::vector<Finger> fingers_;
    std::uint16_t keysHeld_ = 0;
    // Pressed since the last poll, even if already released.
    bool pressSincePoll_ = false;
    Vec2 pressPosition_;
    std::uint16_t keysPressedSincePoll_ = 0;
};

} // namespace platform
