// What the auto-bounce control tells, followed from the player's flags: a full ring when ready, a
// ring that drains through a bounce and fills through the recharge with the seconds left, and the
// explanation that shows by itself only at the game's first recharge, and again at a refused press.

#include "player/AutoCharge.h"

#include <gtest/gtest.h>

namespace {

using Player::AutoCharge;
using Phase = AutoCharge::Phase;

constexpr float kBounce = 2.65f;
constexpr float kCooldown = 20.0f;
constexpr float kFrame = 1.0f / 120.0f;

// Frames of one state of the player's flags, with the game running at a time scale.
void hold(AutoCharge& charge, bool ready, bool bouncing, float seconds, float timeScale = 1.0f) {
    for (float t = 0.0f; t < seconds - kFrame * 0.5f; t += kFrame) {
        charge.Update(ready, bouncing, kBounce, kCooldown, kFrame * timeScale, kFrame);
    }
}

TEST(AutoCharge, RingDrainsThroughTheBounceAndFillsThroughTheRecharge) {
    AutoCharge charge;
    hold(charge, true, false, 1.0f);
    EXPECT_EQ(charge.phase(), Phase::Ready);
    EXPECT_FLOAT_EQ(charge.ring(), 1.0f);
    EXPECT_EQ(charge.secondsLeft(), 0);

    hold(charge, true, true, kBounce * 0.5f);
    EXPECT_EQ(charge.phase(), Phase::Bouncing);
    EXPECT_NEAR(charge.ring(), 0.5f, 0.01f);

    struct Point {
        float after;
        float ring;
        int secondsLeft;
    };
    // The stop: ready is cleared with the bounce; the cool-down counts in game time from the frame
    // that shows it.
    hold(charge, false, false, kFrame);
    float at = 0.0f;
    for (const Point p : {Point{0.0f, 0.0f, 20}, Point{5.0f, 0.25f, 15}, Point{14.5f, 0.725f, 6},
                          Point{19.99f, 0.9995f, 1}}) {
        hold(charge, false, false, p.after - at);
        at = p.after;
        EXPECT_EQ(charge.phase(), Phase::Recharging) << p.after;
        EXPECT_NEAR(charge.ring(), p.ring, 0.01f) << p.after;
        EXPECT_EQ(charge.secondsLeft(), p.secondsLeft) << p.after;
    }
    hold(charge, true, false, kFrame);
    EXPECT_EQ(charge.phase(), Phase::Ready);
    EXPECT_FLOAT_EQ(charge.ring(), 1.0f);
}

TEST(AutoCharge, RechargeFollowsGameTimeSoSlowMotionSlowsIt) {
    AutoCharge charge;
    hold(charge, false, false, 10.0f, 0.25f);
    EXPECT_NEAR(charge.ring(), 0.125f, 0.01f);
    EXPECT_EQ(charge.secondsLeft(), 18);
}

TEST(AutoCharge, ExplainsItselfAtTheFirstRechargeOnlyAndAgainWhenPressed) {
    AutoCharge charge;
    charge.Refused();
    EXPECT_FALSE(charge.hintShowing()) << "a ready control has nothing to explain";
    hold(charge, true, true, kBounce);
    EXPECT_FALSE(charge.hintShowing()) << "a bounce shows itself";
    hold(charge, false, false, kFrame);
    EXPECT_TRUE(charge.hintShowing()) << "the first recharge";
    // Real seconds: the hint goes on time even in slow motion, when the recharge itself is slowed.
    hold(charge, false, false, AutoCharge::kHintSeconds - 0.1f, 0.05f);
    EXPECT_TRUE(charge.hintShowing());
    hold(charge, false, false, 0.2f, 0.05f);
    EXPECT_FALSE(charge.hintShowing());

    // Ready again, another bounce and recharge: no hint by itself.
    hold(charge, true, false, 1.0f);
    hold(charge, true, true, kBounce);
    hold(charge, false, false, 1.0f);
    EXPECT_FALSE(charge.hintShowing());
    charge.Refused();
    EXPECT_TRUE(charge.hintShowing()) << "a press on the grey control asks why";
    hold(charge, true, false, kFrame);
    EXPECT_FALSE(charge.hintShowing()) << "ready again: the explanation is over";
}

TEST(AutoCharge, ABounceWithNothingToHitRechargesFromItsStop) {
    // The bounce that finds no target stops in the frame it starts: straight to the recharge, whose
    // count starts there, not at the later timed stop.
    AutoCharge charge;
    hold(charge, true, false, 1.0f);
    hold(charge, false, false, kBounce);
    EXPECT_EQ(charge.phase(), Phase::Recharging);
    EXPECT_NEAR(charge.ring(), kBounce / kCooldown, 0.01f);
    EXPECT_EQ(charge.secondsLeft(), 18);
}

} // namespace
