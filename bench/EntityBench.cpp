// One headless engine frame with 1,000 live entities of the game's normal-enemy template (body,
// collider, sprite, face and entity behaviour) and a player ball, as in a run: the lowest row of
// entities sits on the ground, the ball strikes an entity several times a second (it is thrown down
// onto one entity after another, as the player flies from hit to hit) and falls and bounces among
// them, and every half second each entity is given a small drift, the other way each time, as pushes
// and splits set them moving in play. Next to it, a bare b2World::Step over the same bodies with the
// same collision filtering (entities pass through one another and the ground, not through the
// player) and the same throws and drifts. Sleeping is off on both sides, so every step simulates
// every body.
//
// The same frame again with 20 enemy missiles homing on the player and 20 player rockets whose reach
// overlaps the entity rows, next to the frame without them ("With/" against "Without/"). Missiles
// that end are replaced after each frame, as new ones are fired in play, so 20 of each stay live.

#include "BenchSteps.h"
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

constexpr int kEntities = 1000;
constexpr int kPerRow = 100;
constexpr float kSpacing = 2.0f;
// Rows of entities begin here: on the ground (as in a run), or far above the player (missiles).
constexpr float kGroundRow = 0.75f;
constexpr float kHighRow = 12.0f;
constexpr float kEntityRadius = 0.8f;
constexpr float kEntityDrag = 2.0f;
constexpr float kPlayerRadius = 0.5f;
constexpr float kPlayerGravityScale = 1.5f;
constexpr platform::Vec2 kPlayerStart{0.0f, 4.0f};
// Every this many frames the ball is thrown down onto the next entity, from this far above it.
constexpr int kStrikeFrames = 8;
constexpr float kStrikeHeight = 1.6f;
constexpr platform::Vec2 kStrikeVelocity{1.0f, -12.0f};
// Every this many frames each entity drifts anew, alternately one way and back.
constexpr int kDriftFrames = 25;
constexpr platform::Vec2 kGroundSize{400.0f, 2.0f};
constexpr int kSettleSteps = 20;

platform::Vec2 entityPosition(int i, float lowestRow) {
    return {static_cast<float>(i % kPerRow) * kSpacing,
            lowestRow + static_cast<float>(i / kPerRow) * kSpacing};
}

// Entity i's drift at the given push (a few units a second, reversed at every other push).
platform::Vec2 drift(int i, int push) {
    const float sign = push % 2 == 0 ? 1.0f : -1.0f;
    return {sign * static_cast<float>(i % 7 - 3) * 0.6f, sign * static_cast<float>(i % 5 - 2) * 0.6f};
}

// The frame's own moves, the same on both sides: the drifts, and the ball thrown at an entity (they
// are taken in a fixed order that jumps about the field).
template <class Side> void moveAsInARun(int frame, Side& side) {
    if (frame % kDriftFrames == 0) {
        for (int i = 0; i < kEntities; ++i) {
            side.setDrift(i, drift(i, frame / kDriftFrames));
        }
    }
    if (frame % kStrikeFrames == 0) {
        const int target = (frame / kStrikeFrames * 37) % kEntities;
        const platform::Vec2 at = side.entityAt(target);
        side.throwBall({at.x, at.y + kStrikeHeight}, kStrikeVelocity);
    }
}

struct EntityScene {
    platform::GameObject* player = nullptr;
    std::vector<platform::RigidBody*> entities;
};

// The entity scene of the game's own templates, settled.
EntityScene buildEntityScene(platform::Engine& engine, float lowestRow, platform::Vec2 playerStart) {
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
    player.setPosition(playerStart);
    auto& body = player.addComponent<platform::RigidBody>();
    body.setMass(1.0f);
    body.setGravityScale(kPlayerGravityScale);
    body.setFreezeRotation(true);
    player.addComponent<platform::CircleCollider>(kPlayerRadius).setBounciness(1.0f);
    scene.awakenAll();
    EntityScene built{&player, {}};
    for (int i = 0; i < kEntities; ++i) {
        built.entities.push_back(
            scene.instantiate("Enemy", entityPosition(i, lowestRow))->getComponent<platform::RigidBody>());
    }
    for (int i = 0; i < kSettleSteps; ++i) {
        engine.runFrame(kStep);
    }
    return built;
}

// The run's moves made through the engine's own components.
struct OursSide {
    EntityScene scene;
    platform::RigidBody* ball = scene.player->getComponent<platform::RigidBody>();

    void setDrift(int i, platform::Vec2 v) { scene.entities[static_cast<std::size_t>(i)]->setVelocity(v); }
    platform::Vec2 entityAt(int i) const { return scene.entities[static_cast<std::size_t>(i)]->position(); }
    void throwBall(platform::Vec2 at, platform::Vec2 velocity) {
        scene.player->setPosition(at);
        ball->setVelocity(velocity);
    }
};

void oursEntityFrame(benchmark::State& state) {
    platform::Engine engine;
    OursSide side{buildEntityScene(engine, kGroundRow, kPlayerStart)};
    int frame = 0;
    int contacts = 0;
    for (auto _ : state) {
        engine.runFrame(kStep);
        moveAsInARun(frame++, side);
        contacts += engine.physics().world().GetContactCount();
    }
    state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
    state.counters["contacts/frame"] =
        static_cast<double>(contacts) / static_cast<double>(state.iterations());
}

// Keeps 20 missiles of each kind in flight between the player and the entity rows.
class MissileSwarm {
public:
    static constexpr int kEach = 20;
    /// Missiles of either kind created so far.
    int fired = 0;

    MissileSwarm(platform::Scene& scene, platform::GameObject& player)
        : scene_(scene), player_(player), shooter_(scene.createObject("Shooter")) {
        // A stand-in shooter far out of the way, so that no armed missile meets it. Pushed left and
        // right in turn, the enemy missiles mostly meet one another head-on within half a second,
        // before they arm: the frame counts their churn more than their homing.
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
    platform::GameObject& player = *buildEntityScene(engine, kHighRow, kPlayerStart).player;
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

// The missiles' scene without them: the entities in rows above a ball that bounces in place.
void entityFrameWithoutMissiles(benchmark::State& state) {
    platform::Engine engine;
    buildEntityScene(engine, kHighRow, kPlayerStart);
    for (auto _ : state) {
        engine.runFrame(kStep);
    }
    state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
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
    b2Body* ball = world.CreateBody(&playerDef);
    ball->CreateFixture(&playerFixture);

    b2CircleShape entityShape;
    entityShape.m_radius = kEntityRadius;
    b2FixtureDef entityFixture;
    entityFixture.shape = &entityShape;
    entityFixture.density = 1.0f;
    entityFixture.friction = 0.4f;
    entityFixture.filter.categoryBits = kEnemyBit;
    entityFixture.filter.maskBits = kPlayerBit;
    std::vector<b2Body*> entities;
    for (int i = 0; i < kEntities; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        const platform::Vec2 p = entityPosition(i, kGroundRow);
        def.position.Set(p.x, p.y);
        def.gravityScale = 0.0f;
        def.linearDamping = kEntityDrag;
        def.fixedRotation = true;
        entities.push_back(world.CreateBody(&def));
        entities.back()->CreateFixture(&entityFixture);
    }
    for (int i = 0; i < kSettleSteps; ++i) {
        world.Step(kStep, 8, 3);
    }
    struct BareSide {
        std::vector<b2Body*>& entities;
        b2Body* ball;

        void setDrift(int i, platform::Vec2 v) {
            entities[static_cast<std::size_t>(i)]->SetLinearVelocity({v.x, v.y});
        }
        platform::Vec2 entityAt(int i) const {
            const b2Vec2 p = entities[static_cast<std::size_t>(i)]->GetPosition();
            return {p.x, p.y};
        }
        void throwBall(platform::Vec2 at, platform::Vec2 velocity) {
            ball->SetTransform({at.x, at.y}, 0.0f);
            ball->SetLinearVelocity({velocity.x, velocity.y});
        }
    } side{entities, ball};
    int frame = 0;
    int contacts = 0;
    for (auto _ : state) {
        world.Step(kStep, 8, 3);
        moveAsInARun(frame++, side);
        contacts += world.GetContactCount();
    }
    state.counters["contacts/frame"] =
        static_cast<double>(contacts) / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(oursEntityFrame)->Name("Ours/EntityFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(bareEntityFrame)->Name("Bare/EntityFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(entityFrameWithMissiles)->Name("With/EntityFrameMissiles")->Unit(benchmark::kMicrosecond);
BENCHMARK(entityFrameWithoutMissiles)->Name("Without/EntityFrameMissiles")->Unit(benchmark::kMicrosecond);
