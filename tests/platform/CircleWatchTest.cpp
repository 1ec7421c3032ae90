// A circle watch must report, at every step, exactly the arrivals that an overlap query at every
// step would: here a watch flies through a field of colliders that drift, spin, are pushed, put
// elsewhere by hand, created, destroyed, switched off and on and moved between layers, and each
// step's arrivals are checked against a fresh query.

#include "platform/physics/CircleWatch.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using platform::BoxCollider;
using platform::CircleCollider;
using platform::CircleWatch;
using platform::Collider;
using platform::Engine;
using platform::GameObject;
using platform::ObjectHandle;
using platform::Random;
using platform::RigidBody;
using platform::Scene;
using platform::Vec2;

namespace {

constexpr float kStep = 0.02f;
constexpr int kWatched = 3;
constexpr int kOther = 4;
constexpr std::uint32_t kWatchedMask = 1u << kWatched;
constexpr float kReach = 6.0f;
constexpr float kField = 30.0f;

bool byHandle(ObjectHandle a, ObjectHandle b) {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
}

std::vector<ObjectHandle> handlesOf(const std::vector<Collider*>& colliders) {
    std::vector<ObjectHandle> handles;
    for (const Collider* c : colliders) {
        handles.push_back(c->gameObject().handle());
    }
    std::sort(handles.begin(), handles.end(), byHandle);
    return handles;
}

/// The field: bodies of every kind the watch has to follow, and the changes made to them by hand.
class Field {
public:
    /// pieces in the field, moving at up to pace times their usual speeds.
    Field(Engine& engine, std::uint64_t seed, int pieces, float pace)
        : engine_(engine), random_(seed), pace_(pace) {
        engine.physics().setGravity({0.0f, 0.0f});
        for (int i = 0; i < pieces; ++i) {
            add();
        }
        engine.scene().awakenAll();
    }

    /// One of the changes a game makes by hand, now and then.
    void disturb() {
        Scene& scene = engine_.scene();
        const int roll = random_.range(0, 100);
        GameObject* o = pick();
        if (o == nullptr || roll >= 30) {
            return;
        }
        if (roll < 5) {
            o->setPosition(randomPoint());
        } else if (roll < 9) {
            scene.destroy(*o);
        } else if (roll < 13) {
            scene.awaken(add());
        } else if (roll < 17) {
            o->setLayer(o->layer() == kWatched ? kOther : kWatched);
        } else if (roll < 21) {
            o->setActive(false);
            switchedOff_.push_back(o->handle());
        } else if (roll < 25 && !switchedOff_.empty()) {
            if (GameObject* back = scene.get(switchedOff_.back())) {
                back->setActive(true);
            }
            switchedOff_.pop_back();
        } else if (auto* body = o->getComponent<RigidBody>()) {
            body->setVelocity(Vec2{random_.range(-25.0f, 25.0f), random_.range(-25.0f, 25.0f)} * pace_);
        }
    }

private:
    GameObject& add() {
        Scene& scene = engine_.scene();
        GameObject& o = scene.createObject("Piece");
        o.setPosition(randomPoint());
        o.setLayer(random_.range(0, 4) == 0 ? kOther : kWatched);
        const int kind = random_.range(0, 4);
        if (kind == 3) {
            // A wall without a body of its own, moved by hand now and then.
            o.addComponent<BoxCollider>(Vec2{random_.range(0.5f, 3.0f), random_.range(0.5f, 3.0f)});
            walls_.push_back(o.handle());
        } else {
            auto& body = o.addComponent<RigidBody>();
            body.setVelocity(Vec2{random_.range(-6.0f, 6.0f), random_.range(-6.0f, 6.0f)} * pace_);
            if (kind == 0) {
                // A long bar spinning in place: only its turn brings its ends into reach.
                o.addComponent<BoxCollider>(Vec2{random_.range(4.0f, 10.0f), random_.range(0.3f, 0.8f)});
                body.setVelocity({});
                body.setAngularVelocity(random_.range(200.0f, 720.0f) * pace_ *
                                        (random_.range(0, 2) == 0 ? -1.0f : 1.0f));
                body.setAngularDrag(0.0f);
            } else {
                // A circle, off its body's centre for one in two.
                auto& circle = o.addComponent<CircleCollider>(random_.range(0.2f, 1.2f));
                if (kind == 1) {
                    circle.setOffset({random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f)});
                }
            }
        }
        pieces_.push_back(o.handle());
        return o;
    }

    GameObject* pick() {
        for (int tries = 0; tries < 4; ++tries) {
            const auto& from = random_.range(0, 5) == 0 && !walls_.empty() ? walls_ : pieces_;
            GameObject* o = engine_.scene().get(
                from[static_cast<std::size_t>(random_.range(0, static_cast<int>(from.size())))]);
            if (o != nullptr && !o->destroyed() && o->activeSelf()) {
                return o;
            }
        }
        return nullptr;
    }

    Vec2 randomPoint() { return {random_.range(-kField, kField), random_.range(-kField, kField)}; }

    Engine& engine_;
    Random random_;
    float pace_;
    std::vector<ObjectHandle> pieces_;
    std::vector<ObjectHandle> walls_;
    std::vector<ObjectHandle> switchedOff_;
};

// Flies a watch along a path through a changing field and checks every step's arrivals against a
// fresh query; returns how many arrivals there were.
int arrivalsAlong(std::uint64_t seed, int pieces, float pace, const std::function<Vec2(int step)>& path) {
    Engine engine;
    Field field(engine, seed, pieces, pace);
    CircleWatch watch(engine.physics(), kReach, kWatchedMask);
    std::vector<ObjectHandle> inside;
    int arrivalsSeen = 0;
    for (int step = 0; step < 1000; ++step) {
        const Vec2 centre = path(step);
        std::vector<ObjectHandle> now =
            handlesOf(engine.physics().overlapCircleAll(centre, kReach, kWatchedMask));
        std::vector<ObjectHandle> expected;
        std::set_difference(now.begin(), now.end(), inside.begin(), inside.end(),
                            std::back_inserter(expected), byHandle);
        EXPECT_EQ(handlesOf(watch.arrivals(centre)), expected) << "step " << step;
        if (::testing::Test::HasFailure()) {
            return arrivalsSeen;
        }
        arrivalsSeen += static_cast<int>(expected.size());
        inside = now;
        field.disturb();
        engine.runFrame(kStep);
    }
    return arrivalsSeen;
}

class CircleWatchAgreesWithAQueryEveryStep : public testing::TestWithParam<std::uint64_t> {};

// The watch loops slowly through the field, so that the pieces' own travel is what makes it query
// again as often as its own.
TEST_P(CircleWatchAgreesWithAQueryEveryStep, OnASlowLoop) {
    const int arrivals = arrivalsAlong(GetParam(), 120, 1.0f, [](int step) {
        const float t = static_cast<float>(step) * kStep;
        return Vec2{std::cos(t * 0.2f) * kField * 0.6f, std::sin(t * 0.35f) * kField * 0.5f};
    });
    // The flight must have met the field often enough to test anything.
    EXPECT_GT(arrivals, 20);
}

// As a rocket flies: fast and straight, then a sharp turn, often straight back, so that what the
// watch guessed of its way ahead is wrong (a query made ahead covers least behind).
TEST_P(CircleWatchAgreesWithAQueryEveryStep, OnFastRunsWithSharpTurns) {
    Random turns(GetParam() + 1);
    Vec2 at;
    Vec2 heading{1.0f, 0.0f};
    // A crowded, slow field: the watch's own flight is what makes it query again, and a slip of the
    // circle's edge behind it is soon found out.
    const int arrivals = arrivalsAlong(GetParam(), 400, 0.05f, [&](int step) {
        if (std::abs(at.x) > kField * 0.8f || std::abs(at.y) > kField * 0.8f) {
            heading = at * (-1.0f / at.length());
        } else if (step % 6 == 0) {
            const float angle =
                turns.range(0, 3) == 0 ? turns.range(0.0f, 6.2832f) : std::atan2(-heading.y, -heading.x);
            heading = {std::cos(angle), std::sin(angle)};
        }
        at += heading * (15.0f * kStep);
        return at;
    });
    EXPECT_GT(arrivals, 20);
}

// Its centre stays put and so does the watch: only the turn brings an end of the bar into reach.
TEST(CircleWatch, SeesABarThatOnlyTurnsIntoReach) {
    Engine engine;
    engine.physics().setGravity({0.0f, 0.0f});
    GameObject& bar = engine.scene().createObject("Bar");
    bar.setLayer(kWatched);
    bar.setPosition({kReach + 3.0f, 0.0f});
    bar.setRotation(90.0f);
    auto& body = bar.addComponent<RigidBody>();
    bar.addComponent<BoxCollider>(Vec2{8.0f, 0.4f});
    body.setAngularDrag(0.0f);
    body.setAngularVelocity(90.0f);
    engine.scene().awakenAll();
    CircleWatch watch(engine.physics(), kReach, kWatchedMask);
    EXPECT_TRUE(watch.arrivals({}).empty());
    int arrivedAt = -1;
    for (int step = 0; step < 50 && arrivedAt < 0; ++step) {
        engine.runFrame(kStep);
        if (!watch.arrivals({}).empty()) {
            arrivedAt = step;
        }
    }
    // The end comes within reach after a turn of about 60 degrees, two thirds of a second.
    EXPECT_NEAR(arrivedAt, 33, 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CircleWatchAgreesWithAQueryEveryStep, testing::Values(1u, 7u, 42u, 2024u));

} // namespace
