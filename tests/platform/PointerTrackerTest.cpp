/*
 * Feeds mouse, finger and key events to a tracker and checks the frames that come out. Events
 * gather between polls; a poll, made directly or through Input::beginFrame, turns them into one
 * frame, so the order of events and polls decides what a test sees.
 */
#include "platform/input/PointerTracker.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;

TEST(PointerTrackerTest, TapWithinOnePollIsSeenOverTwoFrames) {
    platform::PointerTracker tracker;
    platform::Input input;
    tracker.mouseButton(true, {10.0f, 20.0f});
    tracker.mouseMoved({30.0f, 40.0f});
    tracker.mouseButton(false, {30.0f, 40.0f});
    // Press, move and release all came before this first frame, so it shows the press, at the last
    // position; the release waits for the next one.
    input.beginFrame(&tracker);
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_EQ(input.firstTouchPosition(), (Vec2{30.0f, 40.0f}));
    input.beginFrame(&tracker);
    EXPECT_TRUE(input.pointerReleased());
    EXPECT_EQ(input.firstTouchPosition(), (Vec2{30.0f, 40.0f}));
}

TEST(PointerTrackerTest, FingersCountOnceAndKeysTapsAreKept) {
    platform::PointerTracker tracker;
    tracker.fingerDown(7, {5.0f, 5.0f});
    tracker.fingerDown(9, {50.0f, 50.0f});
    tracker.fingerMoved(7, {6.0f, 8.0f});
    platform::InputFrame frame = tracker.poll();
    EXPECT_EQ(frame.touchCount, 2);
    EXPECT_EQ(frame.firstTouch, (Vec2{6.0f, 8.0f}));
    tracker.fingerUp(7, {6.0f, 8.0f});
    EXPECT_EQ(tracker.poll().firstTouch, (Vec2{50.0f, 50.0f}));
    tracker.key(platform::Key::Space, true);
    tracker.key(platform::Key::Space, false);
    // Each poll uses up a frame: the tap shows as held in this one and is gone in the next.
    EXPECT_TRUE(tracker.poll().keyHeld(platform::Key::Space));
    EXPECT_FALSE(tracker.poll().keyHeld(platform::Key::Space));
    // Finger 9 was never lifted, so the count has to reach 0 through releaseAll.
    tracker.releaseAll();
    EXPECT_EQ(tracker.poll().touchCount, 0);
}

} // namespace

TEST(PointerTrackerTest, AMouseHoversOnlyWhenRestingOverTheWindow) {
    platform::PointerTracker tracker;
    platform::Input input;
    const Vec2 at{30.0f, 40.0f};
    // The steps add up on one tracker, so their order matters: each call runs a step, starts one
    // frame and returns its hover.
    const auto hoverAfter = [&](auto&& step) {
        step();
        input.beginFrame(&tracker);
        return input.hover();
    };
    EXPECT_FALSE(hoverAfter([] {})) << "no mouse seen yet";
    EXPECT_EQ(hoverAfter([&] { tracker.mouseMoved(at); }), at);
    EXPECT_FALSE(hoverAfter([&] { tracker.mouseButton(true, at); })) << "a held button drags";
    EXPECT_EQ(hoverAfter([&] { tracker.mouseButton(false, at); }), at);
    EXPECT_FALSE(hoverAfter([&] { tracker.fingerDown(3, at); })) << "a touch is no hover";
    EXPECT_EQ(hoverAfter([&] { tracker.fingerUp(3, at); }), at);
    EXPECT_FALSE(hoverAfter([&] { tracker.mouseLeft(); }));
    EXPECT_EQ(hoverAfter([&] { tracker.mouseMoved(at); }), at);
    EXPECT_FALSE(hoverAfter([&] { tracker.releaseAll(); })) << "the window lost the focus";
    // A frame set directly, as a replay or a test does, has no hover.
    tracker.mouseMoved(at);
    input.beginFrame(platform::InputFrame{});
    EXPECT_FALSE(input.hover());
}
