// The decorative animators' motion over game time and frames, paused and running.

#include "presentation/AnimateLobbyPlayer.h"
#include "presentation/Flash.h"
#include "presentation/Move.h"
#include "presentation/Pulse.h"
#include "presentation/Rotate.h"
#include "presentation/TriangleWave.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

using platform::GameObject;
using platform::Vec2;

namespace {

// Checks the triangle wave on its own, then runs decorative components in a bare engine and
// compares their colour, scale, rotation and position with values worked out from elapsed time or
// frames. The wave climbs from 0 to its length and back, repeating every two lengths: 5.5 with
// length 2 is 1.5 into its second period and gives 1.5. Negative times mirror positive ones, and a
// length of zero or less gives 0. The component tests create an object, set its fields, awaken it
// and then run frames. Setting the time scale to 0 shows which motions stop with game time and
// which go on.
TEST(TriangleWave, RisesToItsLengthAndFallsBack) {
    struct Case {
        float t;
        float length;
        float expected;
    };
    const Case cases[] = {
        {0.0f, 0.3f, 0.0f},     {0.15f, 0.3f, 0.15f}, {0.3f, 0.3f, 0.3f},    {0.45f, 0.3f, 0.15f},
        {0.6f, 0.3f, 0.0f},     {0.75f, 0.3f, 0.15f}, {-0.15f, 0.3f, 0.15f}, {5.5f, 2.0f, 1.5f},
        {100.25f, 1.0f, 0.25f}, {1.0f, 0.0f, 0.0f},   {1.0f, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(triangleWave(c.t, c.length), c.expected, 1e-5f) << c.t << " " << c.length;
    }
}

class AnimatorsTest : public ::testing::Test {
protected:
    // Position and scale are set before awaken, so that an animator finds its starting state in
    // place when it wakes.
    GameObject& object(Vec2 scale = {1.0f, 1.0f}) {
        GameObject& o = engine.scene().createObject("Decoration");
        o.setLocalScale(scale);
        return o;
    }
    void awaken(GameObject& o) { engine.scene().awaken(o); }
    // Advances by frames times delta in real time; game time moves by that amount multiplied by
    // the time scale.
    void run(int frames, float delta) {
        for (int i = 0; i < frames; ++i) {
            engine.runFrame(delta);
        }
    }

    platform::Engine engine;
};

TEST_F(AnimatorsTest, FlashBreathesItsAlphaOnGameTime) {
    GameObject& o = object();
    auto& sprite = o.addComponent<platform::SpriteRenderer>();
    sprite.setColor({0.2f, 0.4f, 0.6f, 1.0f});
    o.addComponent<Flash>().sr = &sprite;
    awaken(o);
    // Game time 0.3, 0.6, 0.9, 1.2 s: a period of 1.2 s between 0.15 and 0.45.
    const float expected[] = {0.30f, 0.45f, 0.30f, 0.15f};
    // Three frames of 0.1 s make each 0.3 s sample. The alpha moves by 0.5 a second, so from 0.15
    // it passes 0.30, peaks at 0.45 and is back at 0.15 after 1.2 s.
    for (const float alpha : expected) {
        run(3, 0.1f);
        EXPECT_NEAR(sprite.color().a, alpha, 1e-4f);
        // With the alpha replaced by 1 on both sides, this compares red, green and blue exactly:
        // the flash may change nothing but the alpha.
        EXPECT_EQ(sprite.color().withAlpha(1.0f), (platform::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    }
    engine.time().timeScale = 0.0f;
    run(5, 0.1f);
    EXPECT_NEAR(sprite.color().a, 0.15f, 1e-4f);
}

TEST_F(AnimatorsTest, PulseSwingsTheScaleWithPeriodTwoDifferenceOverSpeed) {
    // Unequal scales show that the factor multiplies each axis's own starting scale: at the peak
    // of 2.05 they become 4.1 and 6.15.
    GameObject& o = object({2.0f, 3.0f});
    // A near-zero smoothing time shows the unsmoothed factor 1 + wave(25 t, 1.05).
    o.addComponent<Pulse>().spasm = 0.0001f;
    awaken(o);
    struct Step {
        float delta;
        float factor;
    };
    // Game time 0.021, 0.042, 0.063, 0.084 s: a quarter period apart.
    const Step steps[] = {{0.021f, 1.525f}, {0.021f, 2.05f}, {0.021f, 1.525f}, {0.021f, 1.0f}};
    for (const Step& s : steps) {
        run(1, s.delta);
        EXPECT_NEAR(o.localScale().x, 2.0f * s.factor, 2e-3f);
        EXPECT_NEAR(o.localScale().y, 3.0f * s.factor, 3e-3f);
    }
}

TEST_F(AnimatorsTest, PulseWithDefaultsThrobsWithinItsRangeAndHoldsWhenPaused) {
    GameObject& o = object({2.0f, 2.0f});
    o.addComponent<Pulse>();
    awaken(o);
    // Both start outside the possible range of 2 to 4.1, so the first frame replaces them.
    float low = 10.0f;
    float high = 0.0f;
    // One second covers almost twelve periods of 0.084 s. Smoothing flattens the swing, so the
    // checks ask for the range and a visible movement, not for exact peaks.
    for (int i = 0; i < 120; ++i) {
        run(1, 1.0f / 120.0f);
        low = std::min(low, o.localScale().x);
        high = std::max(high, o.localScale().x);
    }
    EXPECT_GE(low, 2.0f);
    EXPECT_LE(high, 2.0f * 2.05f);
    EXPECT_GT(high - low, 0.1f);
    const Vec2 held = o.localScale();
    engine.time().timeScale = 0.0f;
    run(10, 1.0f / 120.0f);
    EXPECT_EQ(o.localScale(), held);
}

TEST_F(AnimatorsTest, RotateTurnsPerFrameEvenWhenPaused) {
    GameObject& o = object();
    o.addComponent<Rotate>().speed = 1.5f;
    awaken(o);
    // Four frames at 1.5 degrees give 6. The next four are a quarter as long and paused, yet add
    // the same 6, so neither frame length nor time scale matters.
    run(4, 1.0f / 30.0f);
    EXPECT_NEAR(o.localRotation(), 6.0f, 1e-4f);
    engine.time().timeScale = 0.0f;
    run(4, 1.0f / 120.0f);
    EXPECT_NEAR(o.localRotation(), 12.0f, 1e-4f);
}

TEST_F(AnimatorsTest, MoveDriftsOnBothAxesFromItsStart) {
    GameObject& o = object();
    o.setPosition({3.0f, 4.0f});
    Move& move = o.addComponent<Move>();
    move.dx = 2.0f;
    move.dy = 1.0f;
    move.speedX = 1.0f;
    move.speedY = 0.5f;
    move.offset = {0.5f, 0.0f};
    awaken(o);
    struct Sample {
        int frames;
        Vec2 position;
    };
    // Frames of 0.25 s: game time 0.5, 1.5, 3.5 s.
    const Sample samples[] = {{2, {4.0f, 4.25f}}, {4, {5.0f, 4.75f}}, {8, {3.0f, 4.25f}}};
    for (const Sample& s : samples) {
        run(s.frames, 0.25f);
        EXPECT_NEAR(o.position().x, s.position.x, 1e-4f);
        EXPECT_NEAR(o.position().y, s.position.y, 1e-4f);
    }
    engine.time().timeScale = 0.0f;
    run(3, 0.25f);
    EXPECT_NEAR(o.position().x, 3.0f, 1e-4f);
}

TEST_F(AnimatorsTest, MoveWithoutAmplitudeStaysAtItsStart) {
    GameObject& o = object();
    o.setPosition({1.0f, -2.0f});
    // Both amplitudes keep their defaults, so a speed alone must not move the object, and the
    // position is compared exactly.
    o.addComponent<Move>().speedX = 3.0f;
    awaken(o);
    run(5, 0.1f);
    EXPECT_EQ(o.position(), (Vec2{1.0f, -2.0f}));
}

// The lobby's figure idles: it breathes by a few hundredths of its size and bobs a few pixels, once
// every 2.4 s, never turning and never squashed flat; a breath later it is back where it began.
TEST_F(AnimatorsTest, AnimateLobbyPlayerBreathesAndBobsGentlyWithoutTurning) {
    GameObject& o = object({1.0f, 1.0f});
    o.setLocalPosition({3.0f, 10.0f});
    o.addComponent<AnimateLobbyPlayer>();
    awaken(o);
    Vec2 lowest{1.0f, 1.0f};
    Vec2 highest{1.0f, 1.0f};
    // Both start at the object's own height of 10, and the bob reaches 5 units to either side of
    // it.
    float low = 10.0f;
    float high = 10.0f;
    for (int i = 0; i < 144; ++i) { // 2.4 s at 60 frames a second
        run(1, 1.0f / 60.0f);
        lowest = {std::min(lowest.x, o.localScale().x), std::min(lowest.y, o.localScale().y)};
        highest = {std::max(highest.x, o.localScale().x), std::max(highest.y, o.localScale().y)};
        low = std::min(low, o.localPosition().y);
        high = std::max(high, o.localPosition().y);
        EXPECT_EQ(o.localRotation(), 0.0f);
        EXPECT_EQ(o.localPosition().x, 3.0f);
    }
    for (float extreme : {lowest.x, lowest.y}) {
        EXPECT_NEAR(extreme, 0.96f, 0.002f);
    }
    for (float extreme : {highest.x, highest.y}) {
        EXPECT_NEAR(extreme, 1.04f, 0.002f);
    }
    EXPECT_NEAR(low, 5.0f, 0.01f);
    EXPECT_NEAR(high, 15.0f, 0.01f);
    // After a full cycle the scale is back at its neutral 1 while the height is at its lowest, 5,
    // so the bob runs a quarter cycle apart from the breathing.
    EXPECT_NEAR(o.localScale().x, 1.0f, 0.002f);
    EXPECT_NEAR(o.localPosition().y, 5.0f, 0.01f);
}

TEST_F(AnimatorsTest, AnimateLobbyPlayerIdlesOnWhilePaused) {
    GameObject& o = object({1.0f, 1.0f});
    o.addComponent<AnimateLobbyPlayer>();
    awaken(o);
    // Game time stands still from here, so any change in scale must come from something other than
    // scaled time.
    engine.time().timeScale = 0.0f;
    run(36, 1.0f / 60.0f); // a quarter breath: at its widest
    // 36 frames are 0.6 s, a quarter of 2.4 s. Width and height move in opposite directions: one
    // is at its peak of 1.04 while the other is at its low of 0.96.
    EXPECT_NEAR(o.localScale().x, 1.04f, 0.002f);
    EXPECT_NEAR(o.localScale().y, 0.96f, 0.002f);
}

} // namespace
