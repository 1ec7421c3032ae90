// One headless engine frame (one fixed step with physics-step hooks, the Box2D step, pose copies and
// contact hooks) on a pile of N balls resting and bouncing on a ground, next to a bare
// b2World::Step of the same bodies. Sleeping is off on both sides so that every measured step
// simulates all N bodies; a settled pile would otherwise sleep and leave nothing to compare.

#include "PhysicsScenes.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>

namespace {

constexpr float kStep = 0.02f;
/// Steps run before measuring, so the pile has landed and its contacts exist: a taller pile falls
/// for longer before it rests.
int settleSteps(std::size_t count) {
    return 100 + static_cast<int>(count / 40);
}

/// The least a game behaviour does: count its physics steps and its contacts.
class Ticker : public platform::Behaviour {
public:
    int steps = 0;
    int contacts = 0;

protected:
    void onFixedUpdate() override { ++steps; }
    void onCollisionEnter(const platform::Collision&) override { ++contacts; }
    void onCollisionStay(const platform::Collision&) override { ++contacts; }
};

void oursEngineFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    platform::Engine engine;
    engine.physics().world().SetAllowSleeping(false);
    platform::Scene& scene = engine.scene();
    testsupport::addGround(scene);
    for (std::size_t i = 0; i < count; ++i) {
        testsupport::addBall(scene, testsupport::pilePosition(i)).addComponent<Ticker>();
    }
    for (int i = 0; i < settleSteps(count); ++i) {
        engine.runFrame(kStep);
    }
    for (auto _ : state) {
        engine.runFrame(kStep);
    }
    state.counters["contacts"] = static_cast<double>(engine.physics().world().GetContactCount());
}

void bareEngineFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    b2World world(b2Vec2(0.0f, -9.81f));
    world.SetAllowSleeping(false);
    b2BodyDef groundDef;
    groundDef.position.Set(0.0f, -testsupport::kGroundHalfHeight);
    b2PolygonShape slab;
    slab.SetAsBox(testsupport::kGroundHalfWidth, testsupport::kGroundHalfHeight);
    b2FixtureDef slabFixture;
    slabFixture.shape = &slab;
    slabFixture.friction = testsupport::kFriction;
    slabFixture.density = 1.0f;
    world.CreateBody(&groundDef)->CreateFixture(&slabFixture);
    b2CircleShape circle;
    circle.m_radius = testsupport::kBallRadius;
    b2FixtureDef ballFixture;
    ballFixture.shape = &circle;
    ballFixture.friction = testsupport::kFriction;
    ballFixture.restitution = testsupport::kBallBounciness;
    ballFixture.density = 1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        const platform::Vec2 p = testsupport::pilePosition(i);
        def.position.Set(p.x, p.y);
        // The engine's rigid bodies default to this angular drag.
        def.angularDamping = 0.05f;
        world.CreateBody(&def)->CreateFixture(&ballFixture);
    }
    for (int i = 0; i < settleSteps(count); ++i) {
        world.Step(kStep, 8, 3);
    }
    for (auto _ : state) {
        world.Step(kStep, 8, 3);
    }
    state.counters["contacts"] = static_cast<double>(world.GetContactCount());
}

} // namespace

BENCHMARK(oursEngineFrame)->Name("Ours/EngineFrame")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(bareEngineFrame)->Name("Bare/EngineFrame")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
// A step of the big pile takes about a tenth of a second: a fixed 50 steps (about five seconds) are
// timed after it settles, so the settling runs once instead of once per trial iteration count.
BENCHMARK(oursEngineFrame)
    ->Name("Ours/EngineFrame")
    ->Arg(10000)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(bareEngineFrame)
    ->Name("Bare/EngineFrame")
    ->Arg(10000)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
