// Where particles take their chance from: never from the game's own draws, so an effect shown or not
// leaves play as it was; and a burst seeded by its place comes out the same whatever other bursts
// drew before it, since an explosion lasts as long as its bursts do.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::Vec2;

platform::ParticleSettings spray(bool ownRandom) {
    platform::ParticleSettings s;
    s.bursts = {{0.0f, 20}};
    s.maxParticles = 20;
    s.lifetimeMin = 0.2f;
    s.lifetimeMax = 0.9f;
    s.ownRandom = ownRandom;
    return s;
}

// A burst played at a place, awakened at once.
platform::ParticleSystem& burstAt(platform::Engine& engine, Vec2 at, bool ownRandom) {
    platform::GameObject& o = engine.scene().createObject("Burst");
    o.setPosition(at);
    auto& particles = o.addComponent<platform::ParticleSystem>(spray(ownRandom));
    engine.scene().awaken(o);
    return particles;
}

std::vector<float> lifetimes(const platform::ParticleSystem& particles) {
    std::vector<float> out;
    for (int i = 0; i < particles.particleCount(); ++i) {
        out.push_back(particles.particles()[i].lifetime);
    }
    return out;
}

TEST(ParticleDraws, NoBurstDrawsFromTheGamesOwnStream) {
    for (const bool ownRandom : {false, true}) {
        platform::Engine engine(3);
        burstAt(engine, {1.0f, 2.0f}, ownRandom);
        burstAt(engine, {-4.0f, 0.5f}, ownRandom);
        engine.runFrame(0.02f);
        ASSERT_GT(engine.scene().find("Burst")->getComponent<platform::ParticleSystem>()->particleCount(), 0);
        EXPECT_EQ(engine.random().value(), platform::Random(3).value()) << "own stream " << ownRandom;
    }
}

TEST(ParticleDraws, ABurstOfItsOwnAtAPlaceIsTheSameWhateverCameBefore) {
    const Vec2 place{12.5f, -3.0f};
    platform::Engine alone(5);
    const platform::ParticleSystem& first = burstAt(alone, place, true);
    alone.runFrame(0.02f);

    platform::Engine busy(5);
    for (int i = 0; i < 3; ++i) {
        burstAt(busy, {static_cast<float>(i), 1.0f}, false);
    }
    busy.runFrame(0.02f);
    const platform::ParticleSystem& later = burstAt(busy, place, true);
    busy.runFrame(0.02f);

    ASSERT_FALSE(lifetimes(first).empty());
    EXPECT_EQ(lifetimes(later), lifetimes(first));
}

} // namespace
