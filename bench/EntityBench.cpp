// One headless engine frame with 1,000 live entities of the game's normal-enemy template (body,
// collider, sprite, face and entity behaviour) above a player ball that bounces on the ground,
// next to a bare b2World::Step over the same bodies with the same collision filtering (entities
// pass through one another and the ground). Sleeping is off on both sides, so every step simulates
// every body.
//
// The same frame again with 20 enemy missiles homing on the player and 20 player rockets whose reach
// overlaps the entity rows, next to the frame without them ("With/" against "Without/"). Missiles
// that end are replaced after each frame, as new ones are fired in play, so 20 of each stay live.

#include "bosses/EnemyMissile.h"
#include "entities/EntityScene.h"
#include "game/SampleScene.h"
#include "game/SceneParts.h"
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

// The entity scene of the game's own templates, settled; the player ball is returned.
platform::GameObject& buildEntityScene(platform::Engine& engine) {
    Game::setUpLayers(engine);
    engine.physics().world().SetAllowSleeping(false);
    platform::Scene& scene = engine.scene();
    const int enemy = engine.layers().index("Enemy");
    const int ground = engine.layers().index("Ground");
    engine.physics().setLayersCollide(enemy, enemy, false);
    engine.physics().setLayersCollide(enemy, ground, false);
    Entities::registerEntityTemplates(scene);
    Game::addMissiles(scene);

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
    return player;
}

void oursEntityFrame(benchmark::State& state) {
    platform::Engine engine;
    buildEntityScene(engine);
    for (auto _ : state) {
        engine.runFrame(kStep);
    }
    state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
}

// Keeps 20 missiles of each kind in flight between the player and the entity rows.
class MissileSwarm {
public:
    static constexpr int kEach = 20;
    /// Missiles of either kind created so far.
    int fired = 0;

    MissileSwarm(platform::Scene& scene, platform::GameObject& player)
        : scene_(scene), player_(player), shooter_(scene.createObject("Shooter")) {
        // A stand-in shooter out of the way, so that the missiles arm and live their full time.
        shooter_.setPosition({-60.0f, 60.0f});
        shooterCollider_ = &shooter_.addComponent<platform::CircleCollider>(0.8f);
        scene.awaken(shooter_);
    }

    void topUp() {
        refill(enemy_, [this](int i) {
            platform::GameObject* o = EnemyMissile::Launch(scene_, "EnemyMissile", shooter_, shooterCollider_,
                                                           {(i % 2 == 0 ? 1.0f : -1.0f) * 450.0f, 0.0f});
            // The bench's player has no player behaviour to be found: aim the homing at the ball.
            o->getComponent<EnemyMissile>()->target = player_.handle();
            o->setPosition(slot(i) + platform::Vec2{4.5f, -5.0f});
            return o;
        });
        refill(rockets_, [this](int i) { return scene_.instantiate("PlayerMissile", slot(i)); });
    }

private:
    // Rockets below the entity rows, within reach of the lowest three; enemy missiles in a lane of their
    // own nearer the ground, so that the two kinds do not blow each other up at once.
    static platform::Vec2 slot(int i) { return {10.0f + static_cast<float>(i) * 9.0f, 8.0f}; }
    template <class Make> void refill(std::vector<platform::ObjectHandle>& live, Make make) {
        live.resize(kEach);
        for (int i = 0; i < kEach; ++i) {
            if (scene_.get(live[i]) == nullptr) {
                live[i] = make(i)->handle();
                ++fired;
            }
        }
    }

    platform::Scene& scene_;
    platform::GameObject& player_;
    platform::GameObject& shooter_;
    platform::Collider* shooterCollider_ = nullptr;
    std::vector<platform::ObjectHandle> enemy_;
    std::vector<platform::ObjectHandle> rockets_;
};

void entityFrameWithMissiles(benchmark::State& state) {
    platform::Engine engine;
    platform::GameObject& player = buildEntityScene(engine);
    MissileSwarm swarm(engine.scene(), player);
    swarm.topUp();
    for (int i = 0; i < kSettleSteps; ++i) {
        engine.runFrame(kStep);
        swarm.topUp();
    }
    const int firedBefore = swarm.fired;
    for (auto _ : state) {
        engine.runFrame(kStep);
        swarm.topUp();
    }
    state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
    state.counters["fired/frame"] =
        static_cast<double>(swarm.fired - firedBefore) / static_cast<double>(state.iterations());
}

void entityFrameWithoutMissiles(benchmark::State& state) {
    oursEntityFrame(state);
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
BENCHMARK(entityFrameWithMissiles)->Name("With/EntityFrameMissiles")->Unit(benchmark::kMicrosecond);
BENCHMARK(entityFrameWithoutMissiles)->Name("Without/EntityFrameMissiles")->Unit(benchmark::kMicrosecond);
