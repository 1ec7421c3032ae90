// One headless engine frame (one fixed step with physics-step hooks, the Box2D step, pose copies and
// contact hooks) on a pile of N balls resting and bouncing on a ground, next to a bare
// b2World::Step of the same bodies; and the same with every ball hearing each step of each of its
// contacts, next to a bare step followed by a walk over the contacts that counts each touching one. Sleeping
// is off on both sides so that every measured step simulates all N bodies; a settled pile would otherwise
// sleep and leave nothing to compare.
//
// The pile is laid at rest: rows of balls packed as they would lie (each in the notch of the two below,
// a hair apart), 100 to a row, and 500 to a row for 10,000 balls (20 rows). Dropping a heap instead
// makes Box2D resolve thousands of impacts a step while it lands, which took many minutes for the
// big pile and timed the landing rather than a pile. Each pile is built and settled once per process
// and kept: repetitions and the library's trial runs all time the same settled pile. A pile has
// settled when its balls move at less than kSettledSpeed on average (the balls at its ends roll away
// and never quite stop), checked from kMinSettleSteps on and at most until kMaxSettleSteps.

#include "BenchSteps.h"
#include "PhysicsScenes.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr float kSettledSpeed = 0.3f;
constexpr int kMinSettleSteps = 50;
constexpr int kMaxSettleSteps = 400;
constexpr int kSettleCheckEvery = 10;
// Neighbours in a row stand this far apart (centre to centre, a ball being 1 across).
constexpr float kPileSpacing = 2.04f * testsupport::kBallRadius;

// Where ball i of a pile of `count` lies at rest.
platform::Vec2 restingPilePosition(std::size_t i, std::size_t count) {
    const std::size_t perRow = count >= 10000 ? 500 : 100;
    const auto column = static_cast<float>(i % perRow);
    const std::size_t row = i / perRow;
    const float diameter = 2.0f * testsupport::kBallRadius;
    // A row above sits in the notches of the one below: half a spacing along, and just high enough
    // that no two balls overlap.
    const float rise = std::sqrt(diameter * diameter - 0.25f * kPileSpacing * kPileSpacing) + 0.005f;
    const float shift = row % 2 == 1 ? 0.5f * kPileSpacing : 0.0f;
    return {(column - 0.5f * static_cast<float>(perRow)) * kPileSpacing + shift,
            testsupport::kBallRadius + 0.002f + static_cast<float>(row) * rise};
}

float meanSpeed(const b2World& world) {
    double sum = 0.0;
    int bodies = 0;
    for (const b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody) {
            sum += body->GetLinearVelocity().Length();
            ++bodies;
        }
    }
    return bodies > 0 ? static_cast<float>(sum / bodies) : 0.0f;
}

// Steps until the pile rests; answers how many steps that took.
template <class Step> int settle(const b2World& world, Step step) {
    int steps = 0;
    while (steps < kMaxSettleSteps) {
        step();
        ++steps;
        if (steps >= kMinSettleSteps && steps % kSettleCheckEvery == 0 && meanSpeed(world) < kSettledSpeed) {
            break;
        }
    }
    return steps;
}

// The pile of `count` balls of one side, built and settled on first use and kept for the process.
template <class Pile> Pile& settledPile(std::size_t count) {
    static std::map<std::size_t, std::unique_ptr<Pile>> piles;
    std::unique_ptr<Pile>& pile = piles[count];
    if (pile == nullptr) {
        pile = std::make_unique<Pile>(count);
    }
    return *pile;
}

/// The least a game behaviour does: count its physics steps and the contacts it makes. Like nearly
/// every behaviour of the game it hears a contact begin, not every step it goes on.
class Ticker : public platform::Behaviour {
public:
    int steps = 0;
    int contacts = 0;

protected:
    void onFixedUpdate() override { ++steps; }
    void onCollisionEnter(const platform::Collision&) override { ++contacts; }
};

/// The same, hearing every step of every contact too (as lava does, to burn what rests on it).
class StayTicker : public Ticker {
public:
    int touchingSteps = 0;

protected:
    void onCollisionStay(const platform::Collision&) override { ++touchingSteps; }
};

template <class Behaviour> struct OursPile {
    platform::Engine engine;
    int settleSteps = 0;

    explicit OursPile(std::size_t count) {
        engine.physics().world().SetAllowSleeping(false);
        platform::Scene& scene = engine.scene();
        testsupport::addGround(scene);
        for (std::size_t i = 0; i < count; ++i) {
            testsupport::addBall(scene, restingPilePosition(i, count)).addComponent<Behaviour>();
        }
        settleSteps = settle(engine.physics().world(), [this] { engine.runFrame(kStep); });
    }
};

/// What a bare program does to hear every step of every contact: after each step, walk Box2D's
/// contacts and count each touching one on both of its bodies.
struct TouchCounts {
    std::vector<int> touchingSteps;

    void count(b2World& world) {
        for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
            if (c->IsTouching()) {
                ++touchingSteps[c->GetFixtureA()->GetBody()->GetUserData().pointer];
                ++touchingSteps[c->GetFixtureB()->GetBody()->GetUserData().pointer];
            }
        }
    }
};

struct BarePile {
    b2World world{b2Vec2(0.0f, -9.81f)};
    TouchCounts touches;
    int settleSteps = 0;

    explicit BarePile(std::size_t count) {
        world.SetAllowSleeping(false);
        b2BodyDef groundDef;
        groundDef.position.Set(0.0f, -testsupport::kGroundHalfHeight);
        b2PolygonShape slab;
        slab.SetAsBox(testsupport::kGroundHalfWidth, testsupport::kGroundHalfHeight);
        b2FixtureDef slabFixture;
        slabFixture.shape = &slab;
        slabFixture.friction = testsupport::kFriction;
        slabFixture.density = 1.0f;
        groundDef.userData.pointer = count;
        world.CreateBody(&groundDef)->CreateFixture(&slabFixture);
        touches.touchingSteps.assign(count + 1, 0);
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
            const platform::Vec2 p = restingPilePosition(i, count);
            def.position.Set(p.x, p.y);
            // Each ball's place among the touch counts; the ground's is the last.
            def.userData.pointer = i;
            // The engine's rigid bodies default to this angular drag.
            def.angularDamping = 0.05f;
            world.CreateBody(&def)->CreateFixture(&ballFixture);
        }
        settleSteps = settle(world, [this] { world.Step(kStep, 8, 3); });
    }
};

template <class Behaviour> void oursEngineFrame(benchmark::State& state) {
    auto& pile = settledPile<OursPile<Behaviour>>(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        pile.engine.runFrame(kStep);
    }
    state.counters["contacts"] = static_cast<double>(pile.engine.physics().world().GetContactCount());
    state.counters["settle steps"] = pile.settleSteps;
}

void bareEngineFrame(benchmark::State& state) {
    BarePile& pile = settledPile<BarePile>(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        pile.world.Step(kStep, 8, 3);
    }
    state.counters["contacts"] = static_cast<double>(pile.world.GetContactCount());
    state.counters["settle steps"] = pile.settleSteps;
}

void bareEngineFrameStays(benchmark::State& state) {
    BarePile& pile = settledPile<BarePile>(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        pile.world.Step(kStep, 8, 3);
        pile.touches.count(pile.world);
    }
    state.counters["contacts"] = static_cast<double>(pile.world.GetContactCount());
    state.counters["settle steps"] = pile.settleSteps;
}

} // namespace

BENCHMARK(oursEngineFrame<Ticker>)
    ->Name("Ours/EngineFrame")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(bareEngineFrame)->Name("Bare/EngineFrame")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
// A step of the big pile takes tens of milliseconds: at least three seconds of steps are timed, so
// the figure rests on dozens of them.
BENCHMARK(oursEngineFrame<Ticker>)
    ->Name("Ours/EngineFrame")
    ->Arg(10000)
    ->MinTime(3.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(bareEngineFrame)->Name("Bare/EngineFrame")->Arg(10000)->MinTime(3.0)->Unit(benchmark::kMillisecond);
// Every ball hearing every step of each of its contacts, beside a bare loop that counts the same.
BENCHMARK(oursEngineFrame<StayTicker>)
    ->Name("Ours/EngineFrameStays")
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(bareEngineFrameStays)->Name("Bare/EngineFrameStays")->Arg(1000)->Unit(benchmark::kMicrosecond);
