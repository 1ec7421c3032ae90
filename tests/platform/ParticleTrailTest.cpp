// A trail lays its particles along the path its emitter flies, and only along it: a jump made by
// game code (a restart, a missile launched from one place and put in another) leaves no streak.

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::GameObject;
using platform::Vec2;

constexpr float kTrailFrame = 0.02f;
constexpr float kTrailPerUnit = 5.0f;
constexpr Vec2 kFlightVelocity{10.0f, 0.0f};

class FlightTurner : public platform::Behaviour {
protected:
    void onFixedUpdate() override { gameObject().setRotation(gameObject().rotation() + 1.0f); }
};

// A body flying right at a steady speed, its trail on a child (as a missile's exhaust is).
class ParticleTrailTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& flyer = engine.scene().createObject("Flyer");
        auto& body = flyer.addComponent<platform::RigidBody>();
        body.setGravityScale(0.0f);
        GameObject& exhaust = engine.scene().createObject("Exhaust", &flyer);
        exhaust.setLocalPosition({0.0f, -0.6f});
        platform::ParticleSettings trail;
        trail.ratePerUnit = kTrailPerUnit;
        trail.looping = true;
        trail.maxParticles = 1000;
        trail.speedMin = 0.0f;
        trail.speedMax = 0.0f;
        trail.lifetimeMin = 100.0f;
        trail.lifetimeMax = 100.0f;
        particles = &exhaust.addComponent<platform::ParticleSystem>(trail);
        engine.scene().awaken(flyer);
        body.setVelocity(kFlightVelocity);
        this->flyer = &flyer;
    }

    void fly(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.runFrame(kTrailFrame);
        }
    }

    void expectNoStreakAfter(const std::function<void()>& jump) {
        fly(10);
        const float before = flyer->position().x;
        const int countBefore = particles->particleCount();
        jump();
        fly(10);
        EXPECT_FALSE(anyParticle([&](Vec2 p) { return p.x > before + 1.0f && p.x < 99.0f; }));
        EXPECT_NEAR(particles->particleCount() - countBefore,
                    kTrailPerUnit * kFlightVelocity.x * kTrailFrame * 10.0f, 2.0f);
    }

    bool anyParticle(const std::function<bool(Vec2)>& where) const {
        for (int i = 0; i < particles->particleCount(); ++i) {
            if (where(particles->particles()[i].position)) {
                return true;
            }
        }
        return false;
    }

    platform::Engine engine;
    GameObject* flyer = nullptr;
    platform::ParticleSystem* particles = nullptr;
};

TEST_F(ParticleTrailTest, LaysParticlesAlongThePathFlown) {
    fly(50);
    const float flown = flyer->position().x;
    ASSERT_NEAR(flown, kFlightVelocity.x * kTrailFrame * 50.0f, 0.5f);
    EXPECT_NEAR(particles->particleCount(), kTrailPerUnit * flown, 2.0f);
    EXPECT_FALSE(anyParticle([&](Vec2 p) { return p.x < -0.01f || p.x > flown + 0.01f; }));
    // Spread out rather than bunched: some in each half of the path.
    EXPECT_TRUE(anyParticle([&](Vec2 p) { return p.x < flown * 0.5f; }));
    EXPECT_TRUE(anyParticle([&](Vec2 p) { return p.x > flown * 0.5f; }));
}

// Put far ahead after a short flight: nothing lies in the gap, and the trail goes on from there.
TEST_F(ParticleTrailTest, AJumpOfTheFlyerLeavesNoStreak) {
    expectNoStreakAfter([this] { flyer->setPosition({100.0f, 0.0f}); });
}

TEST_F(ParticleTrailTest, AJumpOfTheExhaustItselfLeavesNoStreak) {
    expectNoStreakAfter([this] { flyer->child(0).setPosition({100.0f, 0.0f}); });
}

// A missile turns to face its flight at every physics step; with two steps to a frame, a turn taken
// for a jump would lose the first step's stretch of trail.
TEST_F(ParticleTrailTest, TurningTheFlyerIsNoJump) {
    flyer->addComponent<FlightTurner>();
    const int frames = 10;
    for (int i = 0; i < frames; ++i) {
        engine.runFrame(2.0f * kTrailFrame);
    }
    EXPECT_NEAR(particles->particleCount(), kTrailPerUnit * flyer->position().x, 2.0f);
}

} // namespace
