// The gamepad's state as frames report it: the pad in use is the one used last, a press that ends
// between two polls still shows, the stick's dead zone, the triggers' two thresholds, and the loss of
// the pad in use showing for one poll even when another pad takes over. Then the aim the game reads:
// whoever starts it keeps it, and a pad that goes away mid-aim drops it without a release.

#include "platform/input/PadTracker.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace {

using platform::Aim;
using platform::AimSource;
using platform::InputFrame;
using platform::PadAxis;
using platform::PadButton;
using platform::PadTracker;
using platform::Vec2;

InputFrame poll(PadTracker& pads) {
    InputFrame frame;
    pads.poll(frame);
    return frame;
}

TEST(PadTracker, ThePadUsedLastIsThePadInUse) {
    PadTracker pads;
    pads.attach(3);
    pads.attach(7);
    // Plugged in but never used: nothing is in use, so unplugging either pauses nothing.
    EXPECT_FALSE(poll(pads).padInUse);
    pads.button(7, PadButton::South, true);
    InputFrame frame = poll(pads);
    EXPECT_TRUE(frame.padInUse);
    EXPECT_TRUE(frame.padButtonHeld(PadButton::South));
    // The other pad's stick takes over; pad 7's held button is no longer reported.
    pads.axis(3, PadAxis::LeftX, 0.9f);
    frame = poll(pads);
    EXPECT_TRUE(frame.padInUse);
    EXPECT_FALSE(frame.padButtonHeld(PadButton::South));
    EXPECT_GT(frame.padStick.x, 0.8f);
    // Pad 7 is not in use any more: unplugging it is no loss.
    pads.detach(7);
    EXPECT_TRUE(poll(pads).padInUse);
    EXPECT_EQ(pads.padCount(), 1u);
}

TEST(PadTracker, APressThatEndsBetweenPollsShowsOnce) {
    PadTracker pads;
    pads.attach(1);
    pads.button(1, PadButton::Start, true);
    pads.button(1, PadButton::Start, false);
    EXPECT_TRUE(poll(pads).padButtonHeld(PadButton::Start));
    EXPECT_FALSE(poll(pads).padButtonHeld(PadButton::Start));
    // A trigger flicked past half way and back in one frame is one aim and its release.
    pads.axis(1, PadAxis::RightTrigger, 1.0f);
    pads.axis(1, PadAxis::RightTrigger, 0.0f);
    EXPECT_TRUE(poll(pads).padButtonHeld(PadButton::Aim));
    EXPECT_FALSE(poll(pads).padButtonHeld(PadButton::Aim));
}

TEST(PadTracker, EitherTriggerAimsWithTwoThresholds) {
    struct Step {
        PadAxis trigger;
        float pull;
        bool aims;
    };
    PadTracker pads;
    pads.attach(1);
    const Step steps[] = {
        {PadAxis::RightTrigger, 0.45f, false}, // under the threshold: not yet
        {PadAxis::RightTrigger, 0.55f, true},  {PadAxis::RightTrigger, 0.35f, true}, // eased off a little
        {PadAxis::RightTrigger, 0.25f, false}, {PadAxis::LeftTrigger, 0.6f, true},
        {PadAxis::RightTrigger, 0.9f, true},   {PadAxis::LeftTrigger, 0.0f, true}, // the other still pulled
        {PadAxis::RightTrigger, 0.0f, false},
    };
    for (const Step& step : steps) {
        pads.axis(1, step.trigger, step.pull);
        EXPECT_EQ(poll(pads).padButtonHeld(PadButton::Aim), step.aims)
            << static_cast<int>(step.trigger) << " at " << step.pull;
    }
    // A plain button event cannot set the trigger's bit.
    pads.button(1, PadButton::Aim, true);
    EXPECT_FALSE(poll(pads).padButtonHeld(PadButton::Aim));
}

TEST(PadTracker, TheStickHasADeadZoneAndReachesFullBeforeTheRim) {
    struct Case {
        Vec2 raw;
        Vec2 shaped;
    };
    const float mid =
        (0.575f - PadTracker::kStickDeadZone) / (PadTracker::kStickFull - PadTracker::kStickDeadZone);
    for (const Case& c : {Case{{0.0f, 0.0f}, {0.0f, 0.0f}}, Case{{0.15f, -0.1f}, {0.0f, 0.0f}},
                          Case{{0.2f, 0.0f}, {0.0f, 0.0f}}, Case{{0.575f, 0.0f}, {mid, 0.0f}},
                          Case{{0.0f, -0.95f}, {0.0f, -1.0f}}, Case{{1.0f, 0.0f}, {1.0f, 0.0f}},
                          Case{{0.8f, 0.6f}, {0.8f, 0.6f}}}) {
        const Vec2 got = PadTracker::shapeStick(c.raw);
        EXPECT_NEAR(got.x, c.shaped.x, 1e-5f) << c.raw.x << ", " << c.raw.y;
        EXPECT_NEAR(got.y, c.shaped.y, 1e-5f) << c.raw.x << ", " << c.raw.y;
    }
    // A stick resting in its dead zone does not take a pad into use.
    PadTracker pads;
    pads.attach(1);
    pads.axis(1, PadAxis::LeftY, 0.1f);
    EXPECT_FALSE(poll(pads).padInUse);
}

TEST(PadTracker, LosingThePadInUseShowsForOnePollEvenWhenAnotherTakesOver) {
    PadTracker pads;
    pads.attach(1);
    pads.attach(2);
    pads.axis(1, PadAxis::RightTrigger, 1.0f);
    ASSERT_TRUE(poll(pads).padInUse);
    pads.detach(1);
    pads.button(2, PadButton::South, true);
    const InputFrame lost = poll(pads);
    EXPECT_FALSE(lost.padInUse);
    EXPECT_EQ(lost.padHeld, 0);
    const InputFrame next = poll(pads);
    EXPECT_TRUE(next.padInUse);
    EXPECT_TRUE(next.padButtonHeld(PadButton::South));
    // Events of a pad that is gone are ignored.
    pads.detach(2);
    pads.button(2, PadButton::South, true);
    EXPECT_FALSE(poll(pads).padInUse);
    EXPECT_FALSE(poll(pads).padInUse);
}

TEST(PadTracker, ReleasingAllLetsGoButKeepsThePadInUse) {
    PadTracker pads;
    pads.attach(1);
    pads.axis(1, PadAxis::LeftTrigger, 1.0f);
    pads.axis(1, PadAxis::LeftX, -1.0f);
    pads.button(1, PadButton::DpadUp, true);
    poll(pads);
    pads.releaseAll();
    const InputFrame frame = poll(pads);
    EXPECT_TRUE(frame.padInUse);
    EXPECT_EQ(frame.padHeld, 0);
    EXPECT_EQ(frame.padStick, (Vec2{}));
}

InputFrame padFrame(bool trigger, Vec2 stick, bool inUse = true) {
    InputFrame frame;
    frame.padInUse = inUse;
    frame.setPadButton(PadButton::Aim, trigger);
    frame.padStick = stick;
    return frame;
}

Aim aimOf(AimSource source, bool pressed = false, bool held = false, bool released = false, Vec2 pointer = {},
          Vec2 stick = {}) {
    Aim aim;
    aim.source = source;
    aim.pressed = pressed;
    aim.held = held;
    aim.released = released;
    aim.pointer = pointer;
    aim.stick = stick;
    return aim;
}

struct AimStep {
    const char* what;
    InputFrame frame;
    Aim expected;
};

void expectAims(const std::vector<AimStep>& steps) {
    platform::Input input;
    for (const AimStep& step : steps) {
        input.beginFrame(step.frame);
        const Aim& aim = input.aim();
        EXPECT_EQ(aim.source, step.expected.source) << step.what;
        EXPECT_EQ(aim.pressed, step.expected.pressed) << step.what;
        EXPECT_EQ(aim.held, step.expected.held) << step.what;
        EXPECT_EQ(aim.released, step.expected.released) << step.what;
        EXPECT_EQ(aim.pointer, step.expected.pointer) << step.what;
        EXPECT_EQ(aim.stick, step.expected.stick) << step.what;
    }
}

constexpr AimSource kNone = AimSource::None;
constexpr AimSource kPointer = AimSource::Pointer;
constexpr AimSource kPad = AimSource::Pad;

TEST(InputAim, ATriggerAimsWithTheStickAndReleasesWhereTheStickLastPointed) {
    expectAims({
        {"stick alone", padFrame(false, {0.5f, 0.0f}), aimOf(kNone)},
        {"trigger", padFrame(true, {0.5f, 0.0f}), aimOf(kPad, true, true, false, {}, {0.5f, 0.0f})},
        {"stick moves", padFrame(true, {-0.3f, 0.9f}), aimOf(kPad, false, true, false, {}, {-0.3f, 0.9f})},
        // The stick springs back as the trigger is let go; the release keeps the aimed direction.
        {"let go", padFrame(false, {0.0f, 0.0f}), aimOf(kPad, false, false, true, {}, {-0.3f, 0.9f})},
        {"after", padFrame(false, {0.0f, 0.0f}), aimOf(kNone)},
    });
}

TEST(InputAim, WhoeverStartsTheAimKeepsIt) {
    expectAims({
        {"drag", InputFrame::touching({100.0f, 100.0f}),
         aimOf(kPointer, true, true, false, {100.0f, 100.0f}, {})},
        {"trigger during the drag",
         [] {
             InputFrame f = InputFrame::touching({90.0f, 100.0f});
             f.padInUse = true;
             f.setPadButton(PadButton::Aim, true);
             return f;
         }(),
         aimOf(kPointer, false, true, false, {90.0f, 100.0f}, {})},
        // The drag ends while the trigger is still held: that is the drag's release, not a pad aim.
        {"drag ends", padFrame(true, {1.0f, 0.0f}), aimOf(kPointer, false, false, true, {90.0f, 100.0f}, {})},
        {"trigger still held", padFrame(true, {1.0f, 0.0f}), aimOf(kNone)},
        {"trigger let go", padFrame(false, {}), aimOf(kNone)},
        {"trigger again", padFrame(true, {0.0f, -1.0f}), aimOf(kPad, true, true, false, {}, {0.0f, -1.0f})},
        {"touch during the pad aim",
         [] {
             InputFrame f = padFrame(true, {0.0f, -0.5f});
             f.touchCount = 1;
             f.firstTouch = {5.0f, 5.0f};
             return f;
         }(),
         aimOf(kPad, false, true, false, {}, {0.0f, -0.5f})},
    });
}

TEST(InputAim, APadThatGoesAwayMidAimDropsTheAimWithoutARelease) {
    expectAims({
        {"trigger", padFrame(true, {0.7f, 0.7f}), aimOf(kPad, true, true, false, {}, {0.7f, 0.7f})},
        {"unplugged", padFrame(false, {}, false), aimOf(kNone)},
        {"plugged back, trigger held", padFrame(true, {0.7f, 0.7f}),
         aimOf(kPad, true, true, false, {}, {0.7f, 0.7f})},
    });
    platform::Input input;
    input.beginFrame(padFrame(false, {}));
    EXPECT_FALSE(input.padLost());
    input.beginFrame(padFrame(false, {}, false));
    EXPECT_TRUE(input.padLost());
    input.beginFrame(padFrame(false, {}, false));
    EXPECT_FALSE(input.padLost());
}

} // namespace
