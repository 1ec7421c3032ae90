#pragma once
// Turns gamepad events (plugged in or out, buttons, stick and triggers) into the pad part of the
// frames an input source reports. Several pads may be plugged in; the one used last is the pad in
// use, and only its controls are reported. Unplugging the pad in use is reported as one poll with no
// pad in use, even if another pad takes over at once, so the game always sees the loss.

#include "platform/input/InputFrame.h"

#include <cstdint>
#include <vector>

namespace platform {

/// The analogue controls the game reads: the left stick's axes (-1 to 1, x right, y up) and the
/// two triggers (0 to 1).
enum class PadAxis : std::uint8_t { LeftX, LeftY, LeftTrigger, RightTrigger };

class PadTracker {
public:
    /// Stick deflections shorter than this count as centred (worn sticks rest off centre).
    static constexpr float kStickDeadZone = 0.2f;
    /// Deflections past this count as full; few sticks reach the rim in every direction.
    static constexpr float kStickFull = 0.95f;
    /// A trigger aims once pulled past this, and stops once let back under kTriggerOff, so a finger
    /// resting near the threshold does not flicker between aiming and launching.
    static constexpr float kTriggerOn = 0.5f;
    static constexpr float kTriggerOff = 0.3f;

    /// A pad was plugged in (or found at start); ids are the device's own and never reused.
    void attach(std::int32_t pad);
    /// A pad was unplugged.
    void detach(std::int32_t pad);
    /// A button of a pad went down or up (Aim is derived from the triggers, not set here).
    void button(std::int32_t pad, PadButton button, bool down);
    /// An analogue control of a pad moved.
    void axis(std::int32_t pad, PadAxis axis, float value);

    /// Lets go of every control of every pad (focus lost: their releases would never arrive).
    void releaseAll();

    /// Pads plugged in now.
    std::size_t padCount() const { return pads_.size(); }
    /// Fills the pad part of the next frame. Buttons pressed and already let go since the last poll
    /// are still reported held this once, so no press is lost.
    void poll(InputFrame& frame);

    /// The stick as reported: the dead zone removed and the rest stretched to reach 1 at kStickFull.
    static Vec2 shapeStick(Vec2 raw);

private:
    struct Pad {
        std::int32_t id = 0;
        std::uint16_t held = 0;
        Vec2 stick;
        float leftTrigger = 0.0f;
        float rightTrigger = 0.0f;
    };
    Pad* find(std::int32_t pad);
    /// Makes the pad the one in use (it was just used).
    void use(const Pad& pad);
    void updateAim(Pad& pad);

    std::vector<Pad> pads_;
    std::int32_t inUse_ = -1;
    bool lostSincePoll_ = false;
    std::uint16_t pressedSincePoll_ = 0;
};

} // namespace platform
