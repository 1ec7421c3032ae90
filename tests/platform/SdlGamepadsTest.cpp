// Gamepads as SDL reports them, through its virtual joystick shown as a game controller: a pad
// plugged in is picked up, its buttons, stick and trigger reach the frame (y up, the dead zone
// applied), and unplugging it is reported as the loss of the pad in use.

#include "platform/input/SdlGamepads.h"
#include "platform/input/VirtualGamepad.h"

#include <gtest/gtest.h>

namespace {

using platform::InputFrame;
using platform::PadButton;
using platform::Vec2;

InputFrame pump(platform::SdlGamepads& pads) {
    pads.pumpEvents();
    InputFrame frame;
    pads.poll(frame);
    return frame;
}

TEST(SdlGamepads, AVirtualPadIsPickedUpAndReportedAndItsLossSeen) {
    platform::SdlGamepads pads;
    ASSERT_TRUE(pads.available());
    platform::VirtualGamepad pad;
    ASSERT_TRUE(pad.attached());
    EXPECT_FALSE(pump(pads).padInUse);
    EXPECT_EQ(pads.padCount(), 1u);

    for (const PadButton button : {PadButton::South, PadButton::East, PadButton::West, PadButton::Start,
                                   PadButton::Back, PadButton::DpadUp, PadButton::DpadDown,
                                   PadButton::DpadLeft, PadButton::DpadRight, PadButton::Aim}) {
        pad.setButton(button, true);
        const InputFrame down = pump(pads);
        EXPECT_TRUE(down.padInUse);
        EXPECT_EQ(down.padHeld, InputFrame::bitOf(button)) << static_cast<int>(button);
        pad.setButton(button, false);
        EXPECT_EQ(pump(pads).padHeld, 0) << static_cast<int>(button);
    }

    // Up on the stick is up in the frame; a light touch inside the dead zone is no deflection.
    pad.setStick({0.0f, 1.0f});
    InputFrame frame = pump(pads);
    EXPECT_NEAR(frame.padStick.x, 0.0f, 1e-4f);
    EXPECT_NEAR(frame.padStick.y, 1.0f, 1e-4f);
    pad.setStick({-0.1f, 0.1f});
    EXPECT_EQ(pump(pads).padStick, (Vec2{}));
    pad.setTrigger(0.4f);
    EXPECT_FALSE(pump(pads).padButtonHeld(PadButton::Aim));
    pad.setTrigger(0.6f);
    EXPECT_TRUE(pump(pads).padButtonHeld(PadButton::Aim));

    pad.unplug();
    frame = pump(pads);
    EXPECT_FALSE(frame.padInUse);
    EXPECT_EQ(frame.padHeld, 0);
    EXPECT_EQ(pads.padCount(), 0u);

    // Plugged in again during play, a pad is picked up once more.
    platform::VirtualGamepad again;
    ASSERT_TRUE(again.attached());
    EXPECT_FALSE(pump(pads).padInUse);
    again.setButton(PadButton::Start, true);
    EXPECT_TRUE(pump(pads).padButtonHeld(PadButton::Start));
    EXPECT_EQ(pads.padCount(), 1u);
}

} // namespace
