// Scene semantics the game relies on: hook order, deferred destruction, stale handles, templates,
// survivors of a scene reload.

#include "platform/core/Scene.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Behaviour;
using platform::Engine;
using platform::GameObject;
using platform::ObjectHandle;

namespace {

// Writes "<label>:<hook>" for every hook it receives.
class HookRecorder : public Behaviour {
public:
    // Keeps a reference to the journal, not a copy, so the journal has to live until the last hook
    // has run.
    HookRecorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    // Lets a test act from inside a running frame, such as destroying or spawning objects. It is
    // called after "update" has been noted, and left out while empty.
    std::function<void()> onUpdateExtra;

protected:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onStart() override { note("start"); }
    void onUpdate() override {
        note("update");
        if (onUpdateExtra) {
            onUpdateExtra();
        }
    }
    void onLateUpdate() override { note("late"); }
    void onFixedUpdate() override { note("fixed"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* hook) { journal_.push_back(label_ + ":" + hook); }
    std::vector<std::string>& journal_;
    std::string label_;
};

// Behaviours that each override a few hooks, one of them through the class it derives from.
class UpdatesOnly : public Behaviour {
public:
    explicit UpdatesOnly(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

protected:
    void onUpdate() override { journal_.push_back(label_ + ":update"); }

    std::vector<std::string>& journal_;
    std::string label_;
};

// Gets onUpdate() from its base and adds two hooks, so its behaviours belong to the update, late
// and fixed phases.
class AlsoLateAndFixed : public UpdatesOnly {
public:
    using UpdatesOnly::UpdatesOnly;

protected:
    void onLateUpdate() override { journal_.push_back(label_ + ":late"); }
    void onFixedUpdate() override { journal_.push_back(label_ + ":fixed"); }
};

// Empty bodies are enough: what counts is that the hooks are overridden. It writes nothing to the
// journal, so in the ordering test it is there only to be passed over.
class StaysOnly : public Behaviour {
protected:
    void onCollisionStay(const platform::Collision&) override {}
    void onTriggerStay(platform::Collider&) override {}
};

class SceneTest : public ::testing::Test {
protected:
    // Awakening runs create and enable at once; start waits for the next frame. Journals that
    // include a spawn therefore begin with those two notes.
    GameObject& spawn(const std::string& label) {
        GameObject& o = engine.scene().createObject(label);
        o.addComponent<HookRecorder>(journal, label);
        engine.scene().awaken(o);
        return o;
    }

    // The journal outlives the engine: teardown runs destroy hooks that still write to it.
    std::vector<std::string> journal;
    Engine engine;
};

TEST_F(SceneTest, HooksRunInFrameOrderWithFixedStepsFirst) {
    GameObject& a = spawn("a");
    // The first frame starts the behaviour; physics-step hooks wait for it to have started.
    engine.runFrame(0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:update", "a:late"}));
    journal.clear();
    // With no delay the call still waits for the frame, where it runs after the updates and before
    // the late updates.
    a.getComponent<HookRecorder>()->invoke("later", 0.0f, [&] { journal.push_back("a:delayed"); });
    // 0.001 + 0.044 s of game time holds two whole physics steps and a quarter.
    engine.runFrame(0.044f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:fixed", "a:fixed", "a:update", "a:delayed", "a:late"}));
    // The physics step is 0.02 s: 0.045 / 0.02 = 2.25, so two steps run and the remaining 0.005 s
    // is a quarter of the next one.
    EXPECT_NEAR(engine.time().interpolation, 0.25f, 1e-3f);
}

TEST(BehaviourHooksTest, ABehaviourKnowsWhichRepeatingHooksItsTypeOverrides) {
    namespace hooks = platform::hooks;
    EXPECT_EQ(platform::HookProbe<Behaviour>::hooks(), 0u);
    EXPECT_EQ(platform::HookProbe<UpdatesOnly>::hooks(), hooks::kUpdate);
    // The update bit comes from the base class, so the probe must look at inherited overrides as
    // well as the type's own.
    EXPECT_EQ(platform::HookProbe<AlsoLateAndFixed>::hooks(),
              hooks::kUpdate | hooks::kLateUpdate | hooks::kFixedUpdate);
    EXPECT_EQ(platform::HookProbe<StaysOnly>::hooks(), hooks::kCollisionStay | hooks::kTriggerStay);
    // This type also overrides create, enable, disable, start and destroy, but those are not
    // repeating hooks and add no bits.
    EXPECT_EQ(platform::HookProbe<HookRecorder>::hooks(),
              hooks::kUpdate | hooks::kLateUpdate | hooks::kFixedUpdate);
}

TEST_F(SceneTest, EachPhaseRunsItsBehavioursInAttachOrderAsObjectsComeAndGo) {
    platform::Scene& scene = engine.scene();
    // Behaviours of every kind interleaved, so that each phase's list holds a different subset.
    std::vector<GameObject*> objects;
    // Objects 0 and 3 only update, 1 and 4 also have late and fixed hooks, and 2 and 5 have just
    // the stay hooks.
    for (int i = 0; i < 6; ++i) {
        const std::string label = std::to_string(i);
        GameObject& o = scene.createObject(label);
        if (i % 3 == 0) {
            o.addComponent<UpdatesOnly>(journal, label);
        } else if (i % 3 == 1) {
            o.addComponent<AlsoLateAndFixed>(journal, label);
        } else {
            o.addComponent<StaysOnly>();
        }
        scene.awaken(o);
        objects.push_back(&o);
    }
    // A short frame to get the starts over with. The 0.02 s frame after it then holds exactly one
    // physics step, so each fixed hook runs once.
    engine.runFrame(0.001f);
    journal.clear();
    engine.runFrame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"1:fixed", "4:fixed", "0:update", "1:update", "3:update",
                                                 "4:update", "1:late", "4:late"}));

    // Removing from the middle of each list, then from what moved up, leaves the others in order.
    scene.destroy(*objects[1]);
    scene.destroy(*objects[3]);
    // Destruction is carried out at the end of a frame, so this frame really takes 1 and 3 out
    // before 4 is marked.
    engine.runFrame(0.001f);
    scene.destroy(*objects[4]);
    GameObject& added = scene.createObject("6");
    added.addComponent<AlsoLateAndFixed>(journal, "6");
    scene.awaken(added);
    // Takes 4 out and starts 6, so that 6 is ready for the physics step of the frame that is
    // checked.
    engine.runFrame(0.001f);
    journal.clear();
    engine.runFrame(0.02f);
    // Of the first six, 0 is the only one left that writes to the journal. The new object comes
    // after it, in the order of attachment.
    EXPECT_EQ(journal, (std::vector<std::string>{"6:fixed", "0:update", "6:update", "6:late"}));
}

TEST_F(SceneTest, DestroyIsDeferredToFrameEndAndHandlesGoStale) {
    GameObject& parent = spawn("parent");
    GameObject& child = engine.scene().createObject("child", &parent);
    child.addComponent<HookRecorder>(journal, "child");
    engine.scene().awaken(child);
    // Handles are taken while both objects exist; after the frame the references must not be used,
    // and the handles can still be asked.
    const ObjectHandle parentHandle = parent.handle();
    const ObjectHandle childHandle = child.handle();
    // The parent destroys itself from its own update. Its behaviour was attached first, so the
    // child's turn in the same phase comes after the marking.
    parent.getComponent<HookRecorder>()->onUpdateExtra = [&] {
        engine.scene().destroy(parent);
        // Still there for the rest of the frame.
        EXPECT_EQ(engine.scene().get(childHandle), &child);
    };
    engine.runFrame(0.01f);
    EXPECT_EQ(engine.scene().get(parentHandle), nullptr);
    EXPECT_EQ(engine.scene().get(childHandle), nullptr);
    EXPECT_EQ(engine.scene().objectCount(), 0u);
    // The child's hooks were not run after its parent was marked; both were torn down.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child:update"), 0);
    // Teardown goes from the child up to the parent, so a child's destroy hook runs before its
    // parent's.
    EXPECT_EQ(journal.back(), "parent:destroy");

    // A new object reuses the slot under a new generation: the old handle stays stale.
    GameObject& reused = engine.scene().createObject("reused");
    // Either slot may be handed out again, since the order in which the two were freed is not part
    // of the promise.
    EXPECT_EQ(reused.handle().index == parentHandle.index || reused.handle().index == childHandle.index,
              true);
    EXPECT_EQ(engine.scene().get(parentHandle), nullptr);
    EXPECT_EQ(engine.scene().get(childHandle), nullptr);
}

TEST_F(SceneTest, ObjectsCreatedDuringAFrameActFromTheNext) {
    GameObject& a = spawn("a");
    a.getComponent<HookRecorder>()->onUpdateExtra = [&] {
        // The extra runs in each update of "a"; without this check the second frame would spawn
        // another "b".
        if (engine.scene().find("b") == nullptr) {
            spawn("b");
        }
    };
    engine.runFrame(0.01f);
    // "b" was awakened in the middle of the first frame, yet it must get neither its start nor its
    // update until the second.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b:update"), 0);
    engine.runFrame(0.01f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b:start"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b:update"), 1);
}

TEST_F(SceneTest, DeactivationPausesHooksAndReactivationResumes) {
    GameObject& parent = spawn("p");
    GameObject& child = engine.scene().createObject("c", &parent);
    child.addComponent<HookRecorder>(journal, "c");
    engine.scene().awaken(child);
    engine.runFrame(0.01f);
    journal.clear();
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    engine.runFrame(0.01f);
    parent.setActive(true);
    // The frame in between leaves no note, so nothing updates while the parent is inactive. The
    // enable notes come from setActive() itself, as no frame runs after it, and the parent is told
    // before the child. Create is not repeated.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:disable", "c:disable", "p:enable", "c:enable"}));
}

TEST_F(SceneTest, ActiveAndEnabledFollowsEveryFlagThatMakesIt) {
    // Each step changes one part of the answer: awake, enabled, the parent's activation, a new
    // parent, destruction.
    GameObject& parent = spawn("p");
    GameObject& other = spawn("o");
    GameObject& child = engine.scene().createObject("c", &parent);
    HookRecorder& recorder = child.addComponent<HookRecorder>(journal, "c");
    EXPECT_FALSE(recorder.isActiveAndEnabled()) << "not awake yet";
    engine.scene().awaken(child);
    EXPECT_TRUE(recorder.isActiveAndEnabled());
    recorder.setEnabled(false);
    EXPECT_FALSE(recorder.isActiveAndEnabled());
    recorder.setEnabled(true);
    // The child's own flags stay as they are; the answer has to change through its parent, and
    // again when it is moved below.
    parent.setActive(false);
    EXPECT_FALSE(recorder.isActiveAndEnabled());
    child.setParent(&other);
    EXPECT_TRUE(recorder.isActiveAndEnabled()) << "moved under an active parent";
    child.setParent(&parent);
    EXPECT_FALSE(recorder.isActiveAndEnabled());
    parent.setActive(true);
    EXPECT_TRUE(recorder.isActiveAndEnabled());
    engine.scene().destroy(parent);
    // Asking the component is still valid here: no frame has run since destroy(), so the object is
    // marked but not yet removed.
    EXPECT_FALSE(recorder.isActiveAndEnabled()) << "destroyed with its parent";
}

TEST_F(SceneTest, TemplatesBuildAwakeCopiesAtAPose) {
    // The function runs when a copy is asked for, not when it is registered: it fills in an empty
    // object, and instantiate() adds the pose and awakens it.
    engine.scene().registerTemplate("Enemy", [&](GameObject& o) {
        o.setTag("Enemy");
        o.addComponent<HookRecorder>(journal, "enemy");
    });
    GameObject* copy = engine.scene().instantiate("Enemy", {3.0f, 4.0f}, 90.0f);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->position(), (platform::Vec2{3.0f, 4.0f}));
    EXPECT_FLOAT_EQ(copy->rotation(), 90.0f);
    // No frame has run, so there is no start yet: a copy is in the same state as an object that
    // was created and awakened by hand.
    EXPECT_EQ(journal, (std::vector<std::string>{"enemy:create", "enemy:enable"}));
    EXPECT_EQ(engine.scene().instantiate("Nothing", {}), nullptr);
}

TEST_F(SceneTest, ReloadRebuildsTheSceneAndKeepsSurvivors) {
    int builds = 0;
    engine.scene().registerScene("SampleScene", [&](platform::Scene& s) {
        ++builds;
        s.createObject("world");
    });
    // Builds the scene within the call, so "world" can be looked up below without running a frame.
    ASSERT_TRUE(engine.scene().loadSceneNow("SampleScene"));
    GameObject& keeper = spawn("keeper");
    keeper.setSurvivesSceneLoad(true);
    const ObjectHandle keeperHandle = keeper.handle();
    // The rebuilt scene has a "world" too, so the name alone could not show that the old object
    // went; its handle can.
    const ObjectHandle firstWorld = engine.scene().find("world")->handle();

    ASSERT_TRUE(engine.scene().loadScene("SampleScene"));
    engine.runFrame(0.01f);
    // Once for the first load and once for the reload, which is complete by the end of the frame.
    EXPECT_EQ(builds, 2);
    EXPECT_NE(engine.scene().get(keeperHandle), nullptr);
    EXPECT_EQ(engine.scene().get(firstWorld), nullptr);
    EXPECT_NE(engine.scene().find("world"), nullptr);
}

TEST_F(SceneTest, WorldTransformFollowsParents) {
    GameObject& parent = engine.scene().createObject("p");
    parent.setPosition({10.0f, 0.0f});
    parent.setRotation(90.0f);
    parent.setLocalScale({2.0f, 2.0f});
    GameObject& child = engine.scene().createObject("c", &parent);
    child.setLocalPosition({1.0f, 0.0f});
    // The local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and then moved by the
    // parent's (10, 0), giving (10, 2). Another order of these steps would give another place.
    EXPECT_NEAR(child.position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(child.position().y, 2.0f, 1e-5f);
    // A world position is turned back into a local one: (-10, 0) from the parent, turned by -90
    // degrees to (0, 10) and halved to (0, 5). Reading the position applies the parent's transform
    // again and must come back to the origin.
    child.setPosition({0.0f, 0.0f});
    EXPECT_NEAR(child.position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(child.position().y, 0.0f, 1e-5f);
    EXPECT_EQ(parent.childCount(), 1u);
    EXPECT_EQ(&parent.child(0), &child);
}

} // namespace
