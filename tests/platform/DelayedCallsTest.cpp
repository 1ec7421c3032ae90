// Delayed calls: game-time scaling, cancel semantics, and calls of the same name queuing side by side.

#include "platform/core/DelayedCalls.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds nothing of its own; the tests only need a component that can own delayed calls.
class Caller : public platform::Behaviour {};

class DelayedCallsTest : public ::testing::Test {
protected:
    DelayedCallsTest()
        : object(engine.scene().createObject("caller")), caller(object.addComponent<Caller>()) {
        engine.scene().awaken(object);
    }
    // The small margin keeps a sum that rounding left a hair short of realSeconds from adding one
    // more frame.
    void runSeconds(float realSeconds, float frame = 0.01f) {
        for (float t = 0.0f; t < realSeconds - 1e-6f; t += frame) {
            engine.runFrame(frame);
        }
    }

    // Members are built in the order declared, so the engine has to stay above the references the
    // constructor takes from its scene.
    platform::Engine engine;
    platform::GameObject& object;
    Caller& caller;
    std::vector<std::string> ran;
};

// Both calls run, ordered by when they fall due and not by when they were queued.
TEST_F(DelayedCallsTest, NewerCallOfSameNameDoesNotReplaceOlder) {
    caller.invoke("ResetCombo", 0.5f, [&] { ran.push_back("first"); });
    caller.invoke("ResetCombo", 0.2f, [&] { ran.push_back("second"); });
    runSeconds(0.6f);
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
}

TEST_F(DelayedCallsTest, CancelByNameLeavesOtherNames) {
    caller.invoke("ResetCombo", 0.1f, [&] { ran.push_back("combo"); });
    caller.invoke("ResetCombo", 0.2f, [&] { ran.push_back("combo"); });
    caller.invoke("Arm", 0.1f, [&] { ran.push_back("arm"); });
    EXPECT_TRUE(caller.isInvoking("ResetCombo"));
    caller.cancelInvoke("ResetCombo");
    EXPECT_FALSE(caller.isInvoking("ResetCombo"));
    runSeconds(0.3f);
    EXPECT_EQ(ran, (std::vector<std::string>{"arm"}));
    caller.invoke("Arm", 0.1f, [&] { ran.push_back("arm"); });
    caller.invoke("Other", 0.1f, [&] { ran.push_back("other"); });
    // Without a name it drops the owner's calls under every name, so ran still holds only the
    // "arm" of the first half.
    caller.cancelInvoke();
    runSeconds(0.3f);
    EXPECT_EQ(ran, (std::vector<std::string>{"arm"}));
}

TEST_F(DelayedCallsTest, DelaysRunInGameTimeUnderSlowMotion) {
    engine.time().timeScale = 0.05f;
    caller.invoke("ResetCombo", 0.1f, [&] { ran.push_back("combo"); });
    // 1.9 real seconds at 0.05 are 0.095 game seconds: not yet.
    runSeconds(1.9f);
    EXPECT_TRUE(ran.empty());
    // Now 2.1 real seconds make 0.105 game seconds, just past the delay of 0.1.
    runSeconds(0.2f);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(DelayedCallsTest, DestroyedOwnersCallsAreDropped) {
    caller.invoke("Boom", 0.05f, [&] { ran.push_back("boom"); });
    engine.scene().destroy(object);
    runSeconds(0.1f);
    EXPECT_TRUE(ran.empty());
    // An empty queue shows that the call was removed, not merely skipped while its entry stayed
    // behind.
    EXPECT_EQ(engine.delayedCalls().size(), 0u);
}

// A destroyed object's calls wait in the queue until due; whatever is made in its place never runs
// or sees them.
TEST_F(DelayedCallsTest, AnObjectMadeInADestroyedOnesPlaceInheritsNoCalls) {
    caller.invoke("Boom", 0.2f, [&] { ran.push_back("boom"); });
    engine.scene().destroy(object);
    engine.runFrame(0.01f);
    platform::GameObject& next = engine.scene().createObject("next");
    auto& nextCaller = next.addComponent<Caller>();
    engine.scene().awaken(next);
    EXPECT_FALSE(nextCaller.isInvoking("Boom"));
    runSeconds(0.3f);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(engine.delayedCalls().size(), 0u);
}

// Calls are known by the object as well as the behaviour, so a behaviour at a dead one's address
// cannot see or cancel what the dead one left.
TEST_F(DelayedCallsTest, ACallIsKnownByItsObjectAsWellAsItsBehaviour) {
    platform::DelayedCalls calls;
    const platform::ObjectHandle gone{3, 1};
    const platform::ObjectHandle reborn{3, 2};
    calls.schedule(gone, &caller, "Boom", 1.0, [] {});
    EXPECT_FALSE(calls.pending(reborn, &caller, "Boom"));
    calls.cancel(reborn, &caller, "Boom");
    calls.cancelAll(reborn, &caller);
    EXPECT_TRUE(calls.pending(gone, &caller, "Boom"));
    calls.cancelAll(gone, &caller);
    EXPECT_EQ(calls.size(), 0u);
}

TEST_F(DelayedCallsTest, ACallQueuedFromACallWaitsForTheNextFrame) {
    // The lambda captures the variable again by reference to requeue itself, so that variable has
    // to outlive both frames. Were a fresh zero-delay call run in the frame that queued it, the
    // first frame would never end.
    std::function<void()> again = [&] {
        ran.push_back("tick");
        caller.invoke("Tick", 0.0f, again);
    };
    caller.invoke("Tick", 0.0f, again);
    engine.runFrame(0.01f);
    engine.runFrame(0.01f);
    EXPECT_EQ(ran.size(), 2u);
}

} // namespace
