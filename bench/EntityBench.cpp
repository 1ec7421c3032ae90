// One headless engine frame with 1,000 live entities of the game's normal-enemy template (body,
// collider, sprite, face and entity behaviour) above a player ball that bounces on the ground,
// next to a bare b2World::Step over the same bodies with the same collision filtering (entities
// pass through one another and the ground). Sleeping is off on both sides, so every step simulates
// every body.

#include "entities/EntityScene.h"
#include "game/SampleScene.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

namespace {

constexpr float kStep = 0.02f;
constexpr int kEntities = 1000;
constexpr int kPerRow = 100;
constexpr float kSpacing = 2.0f;
constexpr float kLowestRow = 12.0f;
constexpr float kEntityRadius = 0.8f;
constexpr float kEntityDrag = 2.0f;
constexpr float kPlayerRadius = 0.5f;
constexpr float kPlayerGravityScale = 1.5f;
constexpr platform::Vec2 kPlayerStart{0.0f, 4.0f};
constexpr platform::Vec2 kGroundSize{400.0f, 2.0f};
constexpr int kSettleSteps = 20;

platform::Vec2 entityPosition(int i) {
    return {static_cast<float>(i % kPerRow) * kSpacing,
            kLowestRow + static_cast<float>(i / kPerRow) * kSpacing};
}

void oursEntityFrame(benchmark::State& state) {
    platform::Engine engine;
    Game::setUpLayers(engine);
    engine.physics().world().SetAllowSleeping(false);
    platform::Scene& scene = engine.scene();
    const int enemy = engine.layers().index("Enemy");
    const int ground = engine.layers().index("Ground");
    engine.physics().setLayersCollide(enemy, enemy, false);
    engine.physics().setLayersCollide(enemy, ground, false);
    Entities::registerEntityTemplates(scene);

    platform::GameObject& floor = scene.createObject("Ground");
    floor.setLayer(ground);
    floor.setPosition({0.0f, -kGroundSize.y * 0.5f});
    floor.addComponent<platform::BoxCollider>(kGroundSize);
    platform::GameObject& player = scene.createObject("Player");
    player.setLayer(engine.layers().index("Player"));
    player.setPosition(kPlayerStart);
    auto& body = player.addComponent<platform::RigidBody>();
    body.setMass(1.0f);
    body.setGravityScale(kPlayerGravityScale);
    body.setFreezeRotation(true);
    player.addComponent<platform::CircleCollider>(kPlayerRadius).setBounciness(1.0f);
    scene.awakenAll();
    for (int i = 0; i < kEntities; ++i) {
        scene.instantiate("Enemy", entityPosition(i));
    }
    for (int i = 0; i < kSettleSteps; ++i) {
        engine.runFrame(kStep);
    }
    for (auto _ : state) {
        engine.runFrame(kStep);
    }
    state.counters["objects"] = static_cast<double>(scene.objectCount());
}

void bareEntityFrame(benchmark::State& state) {
    constexpr std::uint16_t kPlayerBit = 1;
    constexpr std::uint16_t kEnemyBit = 2;
    constexpr std::uint16_t kGroundBit = 4;
    b2World world(b2Vec2(0.0f, -9.81f));
    world.SetAllowSleeping(false);

    b2BodyDef groundDef;
    groundDef.position.Set(0.0f, -kGroundSize.y * 0.5f);
    b2PolygonShape slab;
    slab.SetAsBox(kGroundSize.x * 0.5f, kGroundSize.y * 0.5f);
    b2FixtureDef slabFixture;
    slabFixture.shape = &slab;
    slabFixture.friction = 0.4f;
    slabFixture.filter.categoryBits = kGroundBit;
    slabFixture.filter.maskBits = kPlayerBit;
    world.CreateBody(&groundDef)->CreateFixture(&slabFixture);

    b2BodyDef playerDef;
    playerDef.type = b2_dynamicBody;
    playerDef.position.Set(kPlayerStart.x, kPlayerStart.y);
    playerDef.gravityScale = kPlayerGravityScale;
    playerDef.fixedRotation = true;
    b2CircleShape playerShape;
    playerShape.m_radius = kPlayerRadius;
    b2FixtureDef playerFixture;
    playerFixture.shape = &playerShape;
    playerFixture.density = 1.0f;
    playerFixture.friction = 0.4f;
    playerFixture.restitution = 1.0f;
    playerFixture.filter.categoryBits = kPlayerBit;
    playerFixture.filter.maskBits = kEnemyBit | kGroundBit;
    world.CreateBody(&playerDef)->CreateFixture(&playerFixture);

    b2CircleShape entityShape;
    entityShape.m_radius = kEntityRadius;
    b2FixtureDef entityFixture;
    entityFixture.shape = &entityShape;
    entityFixture.density = 1.0f;
    entityFixture.friction = 0.4f;
    entityFixture.filter.categoryBits = kEnemyBit;
    entityFixture.filter.maskBits = kPlayerBit;
    for (int i = 0; i < kEntities; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        const platform::Vec2 p = entityPosition(i);
        def.position.Set(p.x, p.y);
        def.gravityScale = 0.0f;
        def.linearDamping = kEntityDrag;
        def.fixedRotation = true;
        world.CreateBody(&def)->CreateFixture(&entityFixture);
    }
    for (int i = 0; i < kSettleSteps; ++i) {
        world.Step(kStep, 8, 3);
    }
    for (auto _ : state) {
        world.Step(kStep, 8, 3);
    }
}

} // namespace

BENCHMARK(oursEntityFrame)->Name("Ours/EntityFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(bareEntityFrame)->Name("Bare/EntityFrame")->Unit(benchmark::kMicrosecond);
