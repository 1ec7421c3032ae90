// Physics as the game relies on it: contact and trigger hooks after the step, destruction from
// inside hooks, ignored pairs, the layer matrix, overlap queries, interpolation and determinism.

#include "PhysicsScenes.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using platform::Behaviour;
using platform::BodyType;
using platform::BoxCollider;
using platform::CircleCollider;
using platform::Collider;
using platform::Collision;
using platform::ContactPhase;
using platform::Engine;
using platform::GameObject;
using platform::ObjectHandle;
using platform::PhysicsWorld;
using platform::PolygonCollider;
using platform::RigidBody;
using platform::Scene;
using platform::Vec2;
using testsupport::addBall;
using testsupport::addGround;

namespace {

constexpr float kStep = 0.02f;

/// Writes every contact and trigger hook as "Enter Ground", "TriggerStay Ball", ... and can run an
/// action from any hook.
class ContactRecorder : public Behaviour {
public:
    std::vector<std::string> log;
    std::function<void(ContactRecorder&, ContactPhase, const Collision*)> onContact;
    Collision last;

    void onCollisionEnter(const Collision& c) override { note(ContactPhase::Enter, "Enter", c); }
    void onCollisionStay(const Collision& c) override { note(ContactPhase::Stay, "Stay", c); }
    void onCollisionExit(const Collision& c) override { note(ContactPhase::Exit, "Exit", c); }
    void onTriggerEnter(Collider& c) override { noteTrigger("TriggerEnter", c); }
    void onTriggerStay(Collider& c) override { noteTrigger("TriggerStay", c); }
    void onTriggerExit(Collider& c) override { noteTrigger("TriggerExit", c); }

    int count(const std::string& entry) const {
        int n = 0;
        for (const std::string& e : log) {
            n += e == entry ? 1 : 0;
        }
        return n;
    }

private:
    void note(ContactPhase phase, const char* what, const Collision& c) {
        log.push_back(std::string(what) + " " + (c.other != nullptr ? c.other->name() : "(gone)"));
        last = c;
        if (onContact) {
            onContact(*this, phase, &c);
        }
    }
    void noteTrigger(const char* what, Collider& c) {
        log.push_back(std::string(what) + " " + c.gameObject().name());
    }
};

ContactRecorder& record(GameObject& object) {
    return object.addComponent<ContactRecorder>();
}

void runSteps(Engine& engine, int steps) {
    for (int i = 0; i < steps; ++i) {
        engine.runFrame(kStep);
    }
}

} // namespace

TEST(PhysicsContacts, BeginPersistEndReachBothObjectsAfterTheStep) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& ground = addGround(scene);
    GameObject& ball = addBall(scene, {0.0f, 0.6f});
    ball.getComponent<Collider>()->setBounciness(0.0f);
    ContactRecorder& ballLog = record(ball);
    ContactRecorder& groundLog = record(ground);

    runSteps(engine, 30);
    ASSERT_FALSE(ballLog.log.empty());
    EXPECT_EQ(ballLog.log.front(), "Enter Ground");
    EXPECT_EQ(ballLog.count("Enter Ground"), 1);
    EXPECT_EQ(groundLog.count("Enter Ball"), 1);
    // Every step after the first touch persists, for both sides alike.
    EXPECT_EQ(ballLog.count("Stay Ground"), static_cast<int>(ballLog.log.size()) - 1);
    EXPECT_EQ(groundLog.count("Stay Ball"), ballLog.count("Stay Ground"));
    EXPECT_GT(ballLog.count("Stay Ground"), 20);
    // Seen from the ball resting on the ground, the normal points up and the contact is below it.
    EXPECT_NEAR(ballLog.last.normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(ballLog.last.other, &ground);
    EXPECT_EQ(ballLog.last.thisCollider, ball.getComponent<Collider>());
    EXPECT_EQ(ballLog.last.otherCollider, ground.getComponent<Collider>());
    ASSERT_GE(ballLog.last.pointCount, 1);
    EXPECT_NEAR(ballLog.last.points[0].y, 0.0f, 0.02f);
    EXPECT_NEAR(groundLog.last.normal.y, -1.0f, 1e-4f);

    ball.setPosition({0.0f, 5.0f});
    runSteps(engine, 1);
    EXPECT_EQ(ballLog.log.back(), "Exit Ground");
    EXPECT_EQ(groundLog.log.back(), "Exit Ball");
}

namespace {

// Behaviours that hear only one persisting moment, as most game behaviours hear none.
class SolidStays : public Behaviour {
public:
    int heard = 0;

protected:
    void onCollisionStay(const Collision&) override { ++heard; }
};

class TriggerStays : public Behaviour {
public:
    int heard = 0;

protected:
    void onTriggerStay(Collider&) override { ++heard; }
};

// A ball resting on the ground inside a trigger zone, a body with a collider on a child resting beside
// it (so the ground holds up two), and nothing that hears a persisting contact until a row adds it.
struct StayScene {
    Engine engine;
    GameObject& ground = addGround(engine.scene());
    GameObject& ball = addBall(engine.scene(), {0.0f, 0.5f});
    GameObject& zone = engine.scene().createObject("Zone");
    GameObject& body = engine.scene().createObject("Body");
    GameObject& foot = engine.scene().createObject("Foot", &body);

    StayScene() {
        zone.addComponent<BoxCollider>(Vec2{4.0f, 4.0f}).setTrigger(true);
        body.setPosition({5.0f, 1.0f});
        body.addComponent<RigidBody>().setFreezeRotation(true);
        foot.setLocalPosition({0.0f, -0.5f});
        foot.addComponent<BoxCollider>(Vec2{1.0f, 1.0f});
        engine.scene().awakenAll();
    }
};

} // namespace

TEST(PhysicsContacts, PersistingContactsReachWhoeverHearsThemOnEitherSideOrBody) {
    const struct {
        const char* name;
        std::function<int&(StayScene&)> listen;
        int contacts;
    } rows[] = {
        {"the ball", [](StayScene& s) -> int& { return s.ball.addComponent<SolidStays>().heard; }, 1},
        {"the ground", [](StayScene& s) -> int& { return s.ground.addComponent<SolidStays>().heard; }, 2},
        {"a body's child collider",
         [](StayScene& s) -> int& { return s.foot.addComponent<SolidStays>().heard; }, 1},
        {"the body of a child collider",
         [](StayScene& s) -> int& { return s.body.addComponent<SolidStays>().heard; }, 1},
        {"a ball in a trigger",
         [](StayScene& s) -> int& { return s.ball.addComponent<TriggerStays>().heard; }, 1},
        {"the trigger", [](StayScene& s) -> int& { return s.zone.addComponent<TriggerStays>().heard; }, 1},
    };
    for (const auto& row : rows) {
        StayScene scene;
        // The contacts begin and go on before anyone listens; the listener joins while they last.
        runSteps(scene.engine, 20);
        int& heard = row.listen(scene);
        runSteps(scene.engine, 10);
        EXPECT_EQ(heard, 10 * row.contacts) << row.name;
    }
}

TEST(PhysicsContacts, TheContactIsWhereTheStepLeftItWhateverTheHookMovesAndNoneOnceItEnds) {
    Engine engine;
    Scene& scene = engine.scene();
    addGround(scene);
    // A 2 by 1 box resting on the ground beside a ball that lands on it.
    GameObject& box = scene.createObject("Box");
    box.setPosition({-5.0f, 0.51f});
    box.addComponent<RigidBody>().setFreezeRotation(true);
    box.addComponent<BoxCollider>(Vec2{2.0f, 1.0f});
    ContactRecorder& boxLog = record(box);
    scene.awaken(box);
    GameObject& ball = addBall(scene, {0.0f, 0.6f});
    ContactRecorder& ballLog = record(ball);
    std::vector<Collision> askedLate;
    ballLog.onContact = [&](ContactRecorder&, ContactPhase phase, const Collision* c) {
        if (phase == ContactPhase::Enter) {
            // Moved away by the hook: what it was told is still where the step left the contact.
            ball.setPosition({0.0f, 3.0f});
            askedLate.push_back(*c);
        }
    };
    runSteps(engine, 10);
    ASSERT_EQ(askedLate.size(), 1u);
    EXPECT_NEAR(askedLate[0].normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(askedLate[0].normal.y, 1.0f, 1e-4f);
    ASSERT_EQ(askedLate[0].pointCount, 1);
    EXPECT_NEAR(askedLate[0].points[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(askedLate[0].points[0].y, 0.0f, 0.02f);

    // A box's face rests on the ground at both its corners.
    const Collision& onBox = boxLog.last;
    ASSERT_EQ(onBox.pointCount, 2);
    EXPECT_NEAR(std::abs(onBox.points[0].x - onBox.points[1].x), 2.0f, 0.02f);
    EXPECT_NEAR(0.5f * (onBox.points[0].x + onBox.points[1].x), -5.0f, 0.02f);
    EXPECT_NEAR(onBox.normal.y, 1.0f, 1e-4f);

    box.setPosition({-5.0f, 6.0f});
    runSteps(engine, 1);
    ASSERT_EQ(boxLog.log.back(), "Exit Ground");
    const Collision& ended = boxLog.last;
    EXPECT_EQ(ended.pointCount, 0);
    EXPECT_EQ(ended.normal, (Vec2{0.0f, 0.0f}));
}

TEST(PhysicsContacts, TriggersReportOverlapAndLetBodiesThrough) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& zone = scene.createObject("Zone");
    zone.setPosition({0.0f, 5.0f});
    zone.addComponent<BoxCollider>(Vec2{4.0f, 2.0f}).setTrigger(true);
    ContactRecorder& zoneLog = record(zone);
    scene.awaken(zone);
    GameObject& ball = addBall(scene, {0.0f, 8.0f});
    ContactRecorder& ballLog = record(ball);

    runSteps(engine, 100);
    EXPECT_LT(ball.position().y, 0.0f);
    ASSERT_GE(ballLog.log.size(), 3u);
    EXPECT_EQ(ballLog.log.front(), "TriggerEnter Zone");
    EXPECT_EQ(ballLog.log.back(), "TriggerExit Zone");
    EXPECT_EQ(ballLog.count("TriggerStay Zone"), static_cast<int>(ballLog.log.size()) - 2);
    EXPECT_EQ(zoneLog.log.front(), "TriggerEnter Ball");
    EXPECT_EQ(zoneLog.log.back(), "TriggerExit Ball");
}

// Hooks destroy objects, create bodies and load nothing else: each row is one thing the ball's
// enter hook does when it lands on the ground.
struct HookAction {
    const char* name;
    std::function<void(Scene&, GameObject& ball, GameObject& ground)> act;
    bool ballSurvives;
    bool groundSurvives;
    friend void PrintTo(const HookAction& a, std::ostream* os) { *os << a.name; }
};

class PhysicsHookActions : public ::testing::TestWithParam<HookAction> {};

TEST_P(PhysicsHookActions, DestroyAndCreateFromHooksIsSafe) {
    const HookAction& action = GetParam();
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& ground = addGround(scene);
    ContactRecorder& groundLog = record(ground);
    // Two balls land in the same step, so hooks of the same dispatch see the effects of earlier ones.
    GameObject& ball = addBall(scene, {0.0f, 0.52f});
    GameObject& twin = addBall(scene, {3.0f, 0.52f});
    ContactRecorder& ballLog = record(ball);
    ContactRecorder& twinLog = record(twin);
    const ObjectHandle ballHandle = ball.handle();
    const ObjectHandle groundHandle = ground.handle();
    ballLog.onContact = [&](ContactRecorder&, ContactPhase phase, const Collision* c) {
        if (phase == ContactPhase::Enter && c->other == &ground) {
            action.act(scene, ball, ground);
        }
    };

    runSteps(engine, 5);
    EXPECT_EQ(scene.get(ballHandle) != nullptr, action.ballSurvives);
    EXPECT_EQ(scene.get(groundHandle) != nullptr, action.groundSurvives);
    if (!action.groundSurvives) {
        // The ground went while touching: the twin still hears the contact end, without the object.
        EXPECT_EQ(twinLog.log.back(), "Exit (gone)");
        EXPECT_EQ(twinLog.last.otherLayer, 0);
        EXPECT_EQ(twinLog.last.otherCollider, nullptr);
    } else {
        EXPECT_EQ(groundLog.count("Enter Ball"), 2);
        if (!action.ballSurvives) {
            EXPECT_EQ(groundLog.count("Exit (gone)"), 1);
        }
    }
    runSteps(engine, 50);
    // Whatever was created in the hook simulates like any other body.
    for (GameObject* extra : scene.findWithTag("Extra")) {
        EXPECT_LT(extra->position().y, 9.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, PhysicsHookActions,
    ::testing::Values(HookAction{"DestroySelf",
                                 [](Scene& s, GameObject& ball, GameObject&) { s.destroy(ball); }, false,
                                 true},
                      HookAction{"DestroyOther",
                                 [](Scene& s, GameObject&, GameObject& ground) { s.destroy(ground); }, true,
                                 false},
                      HookAction{"CreateBody",
                                 [](Scene& s, GameObject&, GameObject&) {
                                     addBall(s, {-3.0f, 10.0f}).setTag("Extra");
                                 },
                                 true, true},
                      HookAction{"DisableOwnCollider",
                                 [](Scene&, GameObject& ball, GameObject&) {
                                     ball.getComponent<Collider>()->setEnabled(false);
                                 },
                                 true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each row sets up a way in which a falling ball should pass through a floating one, or not.
struct PassCase {
    const char* name;
    std::function<void(Engine&, GameObject& faller, GameObject& floater)> setUp;
    bool passesThrough;
    friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

class PhysicsFiltering : public ::testing::TestWithParam<PassCase> {};

TEST_P(PhysicsFiltering, FallingBallPassesThroughFloaterOnlyWhenFiltered) {
    const PassCase& c = GetParam();
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& floater = addBall(scene, {0.0f, 5.0f}, 3);
    floater.getComponent<RigidBody>()->setBodyType(BodyType::Kinematic);
    GameObject& faller = addBall(scene, {0.0f, 7.0f}, 4);
    ContactRecorder& fallerLog = record(faller);
    c.setUp(engine, faller, floater);
    runSteps(engine, 80);
    EXPECT_EQ(faller.position().y < floater.position().y, c.passesThrough);
    EXPECT_EQ(fallerLog.count("Enter Ball") == 0, c.passesThrough);
}

TEST(PhysicsFiltering, IgnoringEndsATouchingContactAndRestoringFindsItAgain) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& ground = addGround(scene);
    GameObject& ball = addBall(scene, {0.0f, 0.5f});
    ContactRecorder& ballLog = record(ball);
    runSteps(engine, 10);
    ASSERT_EQ(ballLog.count("Enter Ground"), 1);
    PhysicsWorld& physics = engine.physics();
    physics.ignoreCollision(*ball.getComponent<Collider>(), *ground.getComponent<Collider>());
    EXPECT_TRUE(
        physics.isIgnoringCollision(*ground.getComponent<Collider>(), *ball.getComponent<Collider>()));
    runSteps(engine, 1);
    EXPECT_EQ(ballLog.log.back(), "Exit Ground");
    runSteps(engine, 15);
    EXPECT_LT(ball.position().y, 0.0f);
    // Restored, the pair is found again at the end of the next step and touches in the one after.
    physics.ignoreCollision(*ball.getComponent<Collider>(), *ground.getComponent<Collider>(), false);
    runSteps(engine, 2);
    EXPECT_EQ(ballLog.count("Enter Ground"), 2);
}

// A shooter ignores each missile it fires until the missile arms; one that blows up first must not
// stay on the shooter's list for the rest of the run.
TEST(PhysicsFiltering, AnIgnoredColliderThatGoesLeavesNoTrace) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& shooter = addGround(scene);
    Collider& shooterCollider = *shooter.getComponent<Collider>();
    GameObject& kept = addBall(scene, {5.0f, 3.0f});
    engine.physics().ignoreCollision(shooterCollider, *kept.getComponent<Collider>());
    for (int i = 0; i < 50; ++i) {
        GameObject& shot = addBall(scene, {0.0f, 3.0f});
        engine.physics().ignoreCollision(shooterCollider, *shot.getComponent<Collider>());
        scene.destroy(shot);
        runSteps(engine, 1);
    }
    EXPECT_EQ(shooterCollider.ignoredCount(), 1u);
    EXPECT_TRUE(engine.physics().isIgnoringCollision(shooterCollider, *kept.getComponent<Collider>()));
    scene.destroy(shooter);
    runSteps(engine, 1);
    EXPECT_EQ(kept.getComponent<Collider>()->ignoredCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsFiltering,
    ::testing::Values(
        PassCase{"Collides", [](Engine&, GameObject&, GameObject&) {}, false},
        PassCase{"IgnoredPair",
                 [](Engine& e, GameObject& a, GameObject& b) {
                     e.physics().ignoreCollision(*a.getComponent<Collider>(), *b.getComponent<Collider>());
                 },
                 true},
        PassCase{"IgnoredThenRestored",
                 [](Engine& e, GameObject& a, GameObject& b) {
                     e.physics().ignoreCollision(*a.getComponent<Collider>(), *b.getComponent<Collider>());
                     e.physics().ignoreCollision(*a.getComponent<Collider>(), *b.getComponent<Collider>(),
                                                 false);
                 },
                 false},
        PassCase{"LayersApart",
                 [](Engine& e, GameObject&, GameObject&) { e.physics().setLayersCollide(4, 3, false); },
                 true},
        PassCase{"OtherLayersApart",
                 [](Engine& e, GameObject&, GameObject&) { e.physics().setLayersCollide(4, 5, false); },
                 false},
        PassCase{"LayersApartThenTogether",
                 [](Engine& e, GameObject&, GameObject&) {
                     e.physics().setLayersCollide(3, 4, false);
                     e.physics().setLayersCollide(4, 3, true);
                 },
                 false},
        PassCase{"FloaterInactive", [](Engine&, GameObject&, GameObject& b) { b.setActive(false); }, true},
        PassCase{"FloaterColliderDisabled",
                 [](Engine&, GameObject&, GameObject& b) { b.getComponent<Collider>()->setEnabled(false); },
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsQueries, OverlapCircleHonoursLayerMaskAndShape) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& box = scene.createObject("Box");
    box.setLayer(3);
    box.setPosition({10.0f, 0.0f});
    box.addComponent<BoxCollider>(Vec2{2.0f, 2.0f});
    scene.awaken(box);
    GameObject& zone = scene.createObject("Zone");
    zone.setLayer(5);
    zone.setPosition({0.0f, 0.0f});
    zone.addComponent<PolygonCollider>(std::vector<Vec2>{{0.0f, 0.0f}, {2.0f, 0.0f}, {0.0f, 2.0f}})
        .setTrigger(true);
    scene.awaken(zone);
    // A circle off its object's centre, turned a quarter: its centre lies at (-10, 1).
    GameObject& ball = scene.createObject("Ball");
    ball.setLayer(3);
    ball.setPosition({-10.0f, 0.0f});
    ball.setRotation(90.0f);
    ball.addComponent<CircleCollider>(1.0f).setOffset({1.0f, 0.0f});
    scene.awaken(ball);
    PhysicsWorld& physics = engine.physics();
    const std::uint32_t three = 1u << 3;
    const std::uint32_t five = 1u << 5;

    struct Row {
        Vec2 centre;
        float radius;
        std::uint32_t mask;
        const char* expected;
    };
    const Row rows[] = {
        {{8.5f, 0.0f}, 0.6f, three, "Box"},   // Reaches the box's left face at x = 9.
        {{8.3f, 0.0f}, 0.6f, three, nullptr}, // Stops short of it.
        {{8.5f, 0.0f}, 0.6f, five, nullptr},  // Right place, wrong layer.
        {{1.5f, 1.5f}, 0.2f, five, nullptr},  // Inside the triangle's bounds but past its slanted edge.
        {{0.7f, 0.7f}, 0.2f, five, "Zone"},   // Triggers are found too.
        {{0.7f, 0.7f}, 0.2f, three, nullptr},
        {{-10.0f, 2.4f}, 0.5f, three, "Ball"}, // 1.4 from its centre, within 1 + 0.5.
        {{-10.0f, 2.6f}, 0.5f, three, nullptr},
        {{-8.5f, 0.0f}, 0.5f, three, nullptr}, // Where the circle would be without the turn.
    };
    for (const Row& r : rows) {
        const Collider* hit = physics.overlapCircle(r.centre, r.radius, r.mask);
        SCOPED_TRACE(testing::Message() << r.centre.x << "," << r.centre.y << " r " << r.radius);
        if (r.expected == nullptr) {
            EXPECT_EQ(hit, nullptr);
        } else {
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->gameObject().name(), r.expected);
        }
    }
    EXPECT_EQ(physics.overlapCircleAll({5.0f, 0.0f}, 6.0f, three | five).size(), 2u);
    EXPECT_EQ(physics.overlapCircleAll({-5.0f, 0.0f}, 6.0f, three | five).size(), 2u);
}

// A round outline of twelve points is more than one convex part can hold, so it is built of
// triangles; every part under the circle reports it, but it is one collider and is listed once.
TEST(PhysicsQueries, OverlapCircleAllListsAManyPartColliderOnce) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& wheel = scene.createObject("Wheel");
    std::vector<Vec2> outline;
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 2.0f * 3.14159265f / 12.0f;
        outline.push_back({3.0f * std::cos(a), 3.0f * std::sin(a)});
    }
    wheel.addComponent<PolygonCollider>(outline);
    GameObject& ball = scene.createObject("Ball");
    ball.setPosition({1.0f, 0.0f});
    ball.addComponent<CircleCollider>(0.5f);
    scene.awakenAll();
    ASSERT_GT(wheel.getComponent<Collider>()->partCount(), 1u);

    std::vector<Collider*> found{nullptr, nullptr, nullptr}; // Emptied before it is filled.
    engine.physics().overlapCircleAll({0.0f, 0.0f}, 2.0f, ~0u, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0], found[1]);
    for (const Collider* c : found) {
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->gameObject().name() == "Wheel" || c->gameObject().name() == "Ball");
    }
}

TEST(PhysicsBodies, RenderPoseIsInterpolatedBetweenSteps) {
    Engine engine;
    engine.physics().setGravity({0.0f, 0.0f});
    GameObject& ball = addBall(engine.scene(), {0.0f, 10.0f});
    ball.getComponent<RigidBody>()->setVelocity({10.0f, 0.0f});
    // One and a half steps of time: one step runs, the drawing is half-way into the next.
    engine.runFrame(1.5f * kStep);
    EXPECT_EQ(engine.time().interpolation, 0.5f);
    EXPECT_NEAR(ball.position().x, 0.2f, 1e-5f);
    EXPECT_NEAR(ball.renderPosition(engine.time().interpolation).x, 0.1f, 1e-5f);
    engine.runFrame(kStep);
    EXPECT_NEAR(ball.renderPosition(engine.time().interpolation).x, 0.3f, 1e-5f);
    // A teleport by game code is drawn where it lands.
    ball.setPosition({50.0f, 10.0f});
    EXPECT_EQ(ball.renderPosition(0.5f).x, 50.0f);
    engine.runFrame(kStep);
    EXPECT_NEAR(ball.position().x, 50.2f, 1e-4f);
}

// A body that does not spin, turned by game code at every step (as a rocket faces its flight): the
// turn stays, and it turns the body's shapes wherever turning moves them.
TEST(PhysicsBodies, TurnsOfANonSpinningBodyStayAndTurnItsShapes) {
    struct Case {
        const char* name;
        bool offCentre;
    };
    for (const Case c :
         {Case{"round shape on its centre", false}, Case{"round shape off its centre", true}}) {
        SCOPED_TRACE(c.name);
        Engine engine;
        engine.physics().setGravity({0.0f, 0.0f});
        GameObject& rocket = engine.scene().createObject("Rocket");
        auto& body = rocket.addComponent<RigidBody>();
        body.setFreezeRotation(true);
        body.setVelocity({5.0f, 0.0f});
        rocket.addComponent<CircleCollider>(0.5f).setOffset(c.offCentre ? Vec2{2.0f, 0.0f} : Vec2{});
        engine.scene().awakenAll();
        for (int step = 1; step <= 10; ++step) {
            rocket.setRotation(static_cast<float>(step) * 9.0f);
            engine.runFrame(kStep);
            EXPECT_FLOAT_EQ(rocket.rotation(), static_cast<float>(step) * 9.0f);
        }
        // Kept moving as it was, and turned a quarter: an off-centre shape now sits above it.
        EXPECT_NEAR(rocket.position().x, 1.0f, 1e-4f);
        EXPECT_NEAR(rocket.renderPosition(0.5f).x, 0.95f, 1e-4f);
        const Vec2 above = rocket.position() + Vec2{0.0f, 2.0f};
        EXPECT_EQ(engine.physics().overlapCircle(above, 0.1f) != nullptr, c.offCentre);
    }
}

TEST(PhysicsBodies, MassStaysAsSetAndScaleSizesShapes) {
    Engine engine;
    Scene& scene = engine.scene();
    addGround(scene);
    GameObject& ball = scene.createObject("Big");
    ball.setPosition({0.0f, 3.0f});
    ball.setLocalScale({2.0f, 2.0f});
    RigidBody& body = ball.addComponent<RigidBody>();
    ball.addComponent<CircleCollider>(0.5f);
    scene.awaken(ball);
    body.setMass(2.0f);
    ball.addComponent<BoxCollider>(Vec2{0.5f, 0.5f});
    EXPECT_FLOAT_EQ(body.mass(), 2.0f);
    runSteps(engine, 100);
    // Scaled twice over, the unit-diameter circle rests with its centre one unit above the ground.
    EXPECT_NEAR(ball.position().y, 1.0f, 0.02f);
    ball.setLocalScale({1.0f, 1.0f});
    runSteps(engine, 100);
    EXPECT_NEAR(ball.position().y, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(body.mass(), 2.0f);
}

TEST(PhysicsBodies, AShapeThatStartsWithoutAreaCollidesOnceItIsScaledUp) {
    Engine engine;
    Scene& scene = engine.scene();
    addGround(scene);
    // Grown in from nothing, like a boss appearing: at scale 0 it has no shape and falls through.
    GameObject& ball = scene.createObject("Growing");
    ball.setPosition({0.0f, 3.0f});
    ball.setLocalScale({0.0f, 0.0f});
    ball.addComponent<RigidBody>().setMass(1.0f);
    ball.addComponent<CircleCollider>(0.5f);
    scene.awaken(ball);
    runSteps(engine, 2);
    ball.setLocalScale({2.0f, 2.0f});
    runSteps(engine, 100);
    EXPECT_NEAR(ball.position().y, 1.0f, 0.02f);
}

TEST(PhysicsBodies, ForcesImpulsesAndDragMoveBodiesAsBox2DDefines) {
    Engine engine;
    engine.physics().setGravity({0.0f, 0.0f});
    Scene& scene = engine.scene();
    GameObject& a = addBall(scene, {0.0f, 0.0f});
    GameObject& b = addBall(scene, {0.0f, 10.0f});
    RigidBody& ra = *a.getComponent<RigidBody>();
    RigidBody& rb = *b.getComponent<RigidBody>();
    ra.setMass(2.0f);
    rb.setMass(2.0f);
    rb.setLinearDrag(1.0f);
    // A force acts for one step: dv = F / m × dt.
    ra.addForce({100.0f, 0.0f});
    rb.addImpulse({4.0f, 0.0f});
    runSteps(engine, 1);
    EXPECT_NEAR(ra.velocity().x, 100.0f / 2.0f * kStep, 1e-5f);
    // Box2D's damping: v × 1 / (1 + dt × drag) each step.
    EXPECT_NEAR(rb.velocity().x, 2.0f / (1.0f + kStep), 1e-5f);
    runSteps(engine, 1);
    EXPECT_NEAR(ra.velocity().x, 1.0f, 1e-5f);
    rb.setGravityScale(0.0f);
    engine.physics().setGravity({0.0f, -10.0f});
    runSteps(engine, 5);
    EXPECT_EQ(rb.velocity().y, 0.0f);
    EXPECT_LT(ra.velocity().y, 0.0f);
}

TEST(PhysicsBodies, SlidingTriggerWithoutBodyWakesRestingBodies) {
    Engine engine;
    Scene& scene = engine.scene();
    addGround(scene);
    GameObject& ball = addBall(scene, {0.0f, 0.5f});
    ContactRecorder& ballLog = record(ball);
    GameObject& wall = scene.createObject("Wall");
    wall.setPosition({-10.0f, 2.0f});
    wall.addComponent<BoxCollider>(Vec2{1.0f, 4.0f}).setTrigger(true);
    scene.awaken(wall);
    // Long enough for the ball to fall asleep on the ground.
    runSteps(engine, 100);
    for (int i = 0; i < 200 && ballLog.count("TriggerEnter Wall") == 0; ++i) {
        wall.setPosition(wall.position() + Vec2{0.1f, 0.0f});
        runSteps(engine, 1);
    }
    EXPECT_EQ(ballLog.count("TriggerEnter Wall"), 1);
    EXPECT_NEAR(wall.position().x, -1.0f, 0.15f);
}

TEST(PhysicsBodies, ChildColliderJoinsItsParentsBodyAndReportsToBoth) {
    Engine engine;
    Scene& scene = engine.scene();
    ContactRecorder& groundLog = record(addGround(scene));
    GameObject& parent = scene.createObject("Parent");
    parent.setPosition({0.0f, 4.0f});
    parent.addComponent<RigidBody>().setFreezeRotation(true);
    ContactRecorder& parentLog = record(parent);
    GameObject& foot = scene.createObject("Foot", &parent);
    foot.setLocalPosition({0.0f, -2.0f});
    foot.addComponent<BoxCollider>(Vec2{1.0f, 1.0f});
    ContactRecorder& footLog = record(foot);
    scene.awaken(parent);
    EXPECT_EQ(foot.getComponent<Collider>()->attachedRigidBody(), parent.getComponent<RigidBody>());
    runSteps(engine, 100);
    // The foot's box (half height 0.5, two below the body) stands on the ground.
    EXPECT_NEAR(parent.position().y, 2.5f, 0.02f);
    EXPECT_NEAR(foot.position().y, 0.5f, 0.02f);
    EXPECT_EQ(footLog.count("Enter Ground"), 1);
    EXPECT_EQ(parentLog.count("Enter Ground"), 1);
    // The ground is told about the body's object, and which of its colliders touched.
    EXPECT_EQ(groundLog.count("Enter Parent"), 1);
    EXPECT_EQ(groundLog.last.otherCollider, foot.getComponent<Collider>());
}

namespace {

std::vector<float> simulatePile(std::size_t count, int steps) {
    Engine engine;
    addGround(engine.scene());
    std::vector<GameObject*> balls;
    for (std::size_t i = 0; i < count; ++i) {
        balls.push_back(
            &addBall(engine.scene(), testsupport::pilePosition(i) + Vec2{0.0f, static_cast<float>(i % 7)}));
    }
    runSteps(engine, steps);
    std::vector<float> state;
    for (GameObject* b : balls) {
        state.push_back(b->position().x);
        state.push_back(b->position().y);
        state.push_back(b->rotation());
    }
    return state;
}

} // namespace

TEST(PhysicsBodies, IdenticalRunsMatchBitForBit) {
    const std::vector<float> first = simulatePile(300, 150);
    const std::vector<float> second = simulatePile(300, 150);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}
