#pragma once
// What the main loop needs from a presentation back end: events, real time, drawing and pacing.
// The SDL window is one; the headless back end runs flat out with a fixed delta for tests.

namespace platform {

class Engine;
class InputSource;

class FrameBackend {
public:
    virtual ~FrameBackend() = default;
    /// Handles pending window events; false once the player asked to quit.
    virtual bool pumpEvents() = 0;
    /// The input of the devices this back end reads.
    virtual InputSource& inputSource() = 0;
    /// Real seconds since the previous frame (a fixed value when headless).
    virtual float nextFrameDelta() = 0;
    /// Whether the game has the player's attention; game time is held while it has not.
    virtual bool focused() const { return true; }
    /// Draws the frame just simulated.
    virtual void present(Engine& engine) = 0;
    /// Stands for present when a frame is simulated but not drawn (a replay fast-forwarding): the
    /// frame is counted and the interface keeps the layout of the screen it would be drawn on.
    virtual void skip(Engine& engine) { (void)engine; }
    /// Waits as needed to keep to the target frame rate.
    virtual void pace(int targetFrameRate) = 0;
};

} // namespace platform
