// The auto-bounce: when it may start, how long it lasts, what it does to the player while it flies and
// after it stops, the collector's reach and choice of target, and the on-screen control.

#include "player/AutoBounce.h"
#include "SteppedRun.h"
#include "entities/SpawnEnemies.h"
#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "player/AutoButton.h"
#include "player/PlayerMovement.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;
using platform::ObjectHandle;
using platform::Vec2;
using Player::PlayerMovement;

// The control's tint tells its state: white when a bounce may start, grey from the start of one
// until the cool-down is over. The player's sprite turns the same white while it bounces.
const platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

class AutoBounceTest : public testsupport::SteppedRun {
protected:
    // A run with the given auto-bounce level, the player standing on the ground.
    void startRun(int autoLevel = 1) {
        // The level goes into the save before the run starts, so that whatever reads it at the
        // start, such as the control's visibility, sees the right value.
        SaveManager::Instance->state.autoUpgrade = autoLevel;
        SteppedRun::startRun();
    }
    // Resolves the handle afresh at each call and dereferences it unchecked, so it may be used
    // only once the controller and its control exist.
    GameObject& control() { return *scene().get(Game::GameController::Instance->autoBounceBtn); }
    platform::Color controlTint() { return control().getComponent<platform::Image>()->color(); }
    Vec2 controlCentre() {
        const platform::ScreenRect r = control().getComponent<platform::UiRect>()->screenRect();
        return r.min + r.size * 0.5f;
    }
    // Queues one input frame with Space down and runs exactly one game frame to consume it.
    void pressSpace() {
        platform::InputFrame f;
        f.setKey(platform::Key::Space, true);
        game.input.push(f);
        game.runFrames(1, kStep);
    }
};

TEST_F(AutoBounceTest, StartIsRefusedWhileCoolingDownOutsideARunAndInObstacleCourses) {
    startRun();
    // Each row breaks a single condition and keeps the other two favourable, so a refusal can only
    // come from the one named.
    const struct {
        const char* why;
        bool ready;
        bool playing;
        bool obstacle;
    } cases[] = {{"cooling down", false, true, false},
                 {"outside a run", true, false, false},
                 {"in an obstacle course", true, true, true}};
    for (const auto& c : cases) {
        player().autoBounce.readyToAuto = c.ready;
        Game::GameController::Instance->playing = c.playing;
        Game::GameController::Instance->obstacle = c.obstacle;
        // An odd value serves as a marker: a bounce that starts sets the time scale to 1, so 0.3
        // surviving the call shows that the refusal came before any side effect.
        game.engine->time().timeScale = 0.3f;
        player().StartAutoBounce();
        EXPECT_FALSE(player().autoBounce.autoBouncing) << c.why;
        EXPECT_FLOAT_EQ(game.engine->time().timeScale, 0.3f) << c.why;
        EXPECT_EQ(controlTint(), kWhite) << c.why;
    }
}

TEST_F(AutoBounceTest, ItsLengthFollowsTheUpgradeAndTheCoolDownDoesNot) {
    // The length is 2 s plus 0.65 s a level: level 4 gives 2 + 4 * 0.65 = 4.6 s.
    const struct {
        int level;
        float seconds;
    } cases[] = {{0, 2.0f}, {1, 2.65f}, {4, 4.6f}};
    for (const auto& c : cases) {
        // Each level gets a game of its own, so no cool-down carries over from the row before. The
        // Instance pointers are read only after it is built.
        testsupport::GameFixture fresh;
        SaveManager::Instance->state.autoUpgrade = c.level;
        fresh.startRun();
        fresh.landPlayer();
        clearEnemies(fresh);
        PlayerMovement& p = *PlayerMovement::Instance;
        // A crowd far enough apart that the bounce still has someone to fly at when it is timed out.
        for (int i = 0; i < 8; ++i) {
            fresh.engine->scene().instantiate("Enemy", p.gameObject().position() + Vec2{2.0f + i, 4.0f + i});
        }
        p.StartAutoBounce();
        // Stops 0.04 s short of the expected end, at 1.96 s for level 0, and the four frames after
        // it must cross that end. The two checks together pin the length from both sides.
        fresh.runFrames(static_cast<int>((c.seconds - 0.04f) / kStep), kStep);
        EXPECT_TRUE(p.autoBounce.autoBouncing) << "level " << c.level;
        fresh.runFrames(4, kStep);
        EXPECT_FALSE(p.autoBounce.autoBouncing) << "level " << c.level;
        EXPECT_FALSE(p.autoBounce.readyToAuto);
        // The 20 s count from the stop, not from the start: at level 0 about 21.9 s have passed
        // since the start by now, and the bounce is still not ready.
        fresh.runFrames(static_cast<int>(19.9f / kStep), kStep);
        EXPECT_FALSE(p.autoBounce.readyToAuto) << "cooling down for 20 s, level " << c.level;
        fresh.runFrames(10, kStep);
        EXPECT_TRUE(p.autoBounce.readyToAuto) << "level " << c.level;
    }
}

TEST_F(AutoBounceTest, FliesAtTheNearestEnemyUnharmedThenHealsAndIsBrieflyInvincible) {
    startRun(1);
    // Kept as a handle because the enemy is destroyed on the way; the handle then resolves to
    // null, where a reference would dangle. It is about 7.2 units away, the second enemy about
    // 12.7.
    const ObjectHandle near = spawn("Enemy", playerAt() + Vec2{4.0f, 6.0f}).handle();
    spawn("Enemy", playerAt() + Vec2{-9.0f, 9.0f});
    player().health.currentHealth = 40.0f;
    player().StartAutoBounce();
    EXPECT_TRUE(player().autoBounce.autoBouncing);
    EXPECT_FLOAT_EQ(game.engine->time().timeScale, 1.0f);
    EXPECT_EQ(player().rig.spriteObject->color(), kWhite) << "the player turns white";
    EXPECT_EQ(controlTint(), kGrey);
    // The start alone picks no target. It takes a frame for the collector to list the enemies and
    // for the player to aim at one.
    game.runFrames(1, kStep);
    EXPECT_EQ(player().autoBounce.target, near);
    // Straight at it, without gravity, at 18 launch units: 36 units a second.
    const Vec2 v = player().rig.rb->velocity();
    EXPECT_NEAR(v.length(), 36.0f, 0.01f);
    // The ratio of the components checks the direction: the enemy lies 4 across and 6 up.
    EXPECT_NEAR(v.x / v.y, 4.0f / 6.0f, 0.01f);
    EXPECT_FLOAT_EQ(player().rig.rb->gravityScale(), 0.0f);
    player().KillPlayer("spike");
    EXPECT_FALSE(player().health.deathHandled) << "no death during the bounce";
    runSeconds(1.0f);
    EXPECT_EQ(scene().get(near), nullptr) << "the nearest enemy was hit";
    EXPECT_EQ(player().contacts.kills, 2) << "then the other";
    // About 2.5 s into a bounce of 2.65 s, so it must still be on. Setting the health to 10 just
    // before the stop makes the heal measurable: 10 + 100 = 110, with half a point allowed for the
    // drain.
    runSeconds(1.5f);
    ASSERT_TRUE(player().autoBounce.autoBouncing);
    player().health.currentHealth = 10.0f;
    // The stop at 2.65 s heals 100 (the ground or a hit may add more in the frames after it).
    runSeconds(0.2f);
    ASSERT_FALSE(player().autoBounce.autoBouncing);
    EXPECT_GE(player().health.currentHealth, 109.5f);
    EXPECT_FLOAT_EQ(player().rig.rb->gravityScale(), 1.5f);
    EXPECT_EQ(player().rig.spriteObject->color(), player().look.defaultColor);
    EXPECT_TRUE(player().health.invincible);
    player().KillPlayer("spike");
    EXPECT_FALSE(player().health.deathHandled) << "invincible just after the stop";
    // Long enough to outlast the grace after the stop but far short of the 20 s cool-down, so the
    // two are seen to end separately.
    runSeconds(1.6f);
    EXPECT_FALSE(player().health.invincible);
    EXPECT_EQ(controlTint(), kGrey) << "still cooling down";
}

TEST_F(AutoBounceTest, WithNothingInReachItStopsAtOnceAndItsTimedStopComesAgainLater) {
    startRun(1);
    // High in the air, where only the drain of 3 a second changes the health.
    player().gameObject().setPosition({0.0f, 200.0f});
    player().health.currentHealth = 20.0f;
    player().StartAutoBounce();
    // One frame is enough: the collector has listed nothing, so the bounce ends and gives its
    // heal, 20 + 100, and its grace like any other stop.
    game.runFrames(1, kStep);
    EXPECT_FALSE(player().autoBounce.autoBouncing) << "nothing was ever listed";
    EXPECT_NEAR(player().health.currentHealth, 120.0f, 0.1f);
    EXPECT_TRUE(player().health.invincible);
    player().health.currentHealth = 20.0f;
    // The stop after 2.65 s still comes: another heal and another grace.
    runSeconds(2.7f);
    // Over 2.7 s the drain takes 8.1 from the 20 and the timed stop adds 100, which makes 111.9.
    // Without the second stop the health would be near 12.
    EXPECT_NEAR(player().health.currentHealth, 20.0f - 3.0f * 2.7f + 100.0f, 0.2f);
    EXPECT_TRUE(player().health.invincible);
    EXPECT_FALSE(player().autoBounce.readyToAuto);
}

TEST_F(AutoBounceTest, OnceEveryListedEnemyIsGoneItFliesStraightUntilTheTimedStop) {
    // Level 4 lasts 4.6 s, so the second of flight measured below ends well before the timed stop.
    startRun(4);
    // No new entity may come into reach on the way: the spawner stays where it is.
    Game::SpawnEnemies::Instance->follow = {};
    const ObjectHandle only = spawn("Enemy", playerAt() + Vec2{3.0f, 5.0f}).handle();
    player().StartAutoBounce();
    game.runFrames(2, kStep);
    // The enemy goes only after it has been listed and aimed at. A destroyed entry still counts in
    // the list, so this differs from a list that was empty from the outset, where the bounce ends
    // at once.
    scene().destroy(*scene().get(only));
    game.runFrames(2, kStep);
    const Vec2 v = player().rig.rb->velocity();
    runSeconds(1.0f);
    EXPECT_TRUE(player().autoBounce.autoBouncing);
    EXPECT_NEAR(player().rig.rb->velocity().x, v.x, 0.01f);
    EXPECT_NEAR(player().rig.rb->velocity().y, v.y, 0.01f) << "no gravity, no re-aim";
}

TEST_F(AutoBounceTest, TheCollectorListsOnlyWhatEntersItsReachWhileActive) {
    startRun();
    AutoBounce& collector = *AutoBounce::Instance;
    // The reach is read from the collider, so the two enemies stay 1.5 units inside and outside it
    // if the radius changes.
    const float reach = collector.gameObject().getComponent<platform::CircleCollider>()->radius();
    const ObjectHandle inside = spawn("Enemy", playerAt() + Vec2{0.0f, reach - 1.5f}).handle();
    const ObjectHandle outside = spawn("Enemy", playerAt() + Vec2{0.0f, reach + 1.5f}).handle();
    game.runFrames(3, kStep);
    EXPECT_EQ(collector.GetTargets(), 0) << "inactive before the first bounce";
    // Switched on directly, without a bounce, so that the player stays put and the distances hold
    // while the collector gathers.
    collector.Activate(true);
    game.runFrames(3, kStep);
    auto listed = [&](ObjectHandle h) {
        return std::find(collector.enemies.begin(), collector.enemies.end(), h) != collector.enemies.end();
    };
    EXPECT_TRUE(listed(inside));
    EXPECT_FALSE(listed(outside));
    // Not an enemy: a world piece has no "Enemy" layer.
    EXPECT_EQ(collector.GetClosestTarget(), scene().get(inside));
}

TEST_F(AutoBounceTest, TheClosestLiveEntryWinsAndTheFirstOfEqualsIsKept) {
    startRun();
    AutoBounce& collector = *AutoBounce::Instance;
    const Vec2 at = playerAt();
    GameObject& farther = spawn("Enemy", at + Vec2{6.0f, 0.0f});
    GameObject& leftTwin = spawn("Enemy", at + Vec2{-4.0f, 0.0f});
    GameObject& rightTwin = spawn("Enemy", at + Vec2{4.0f, 0.0f});
    GameObject& gone = spawn("Enemy", at + Vec2{1.0f, 0.0f});
    // The list is filled by hand to fix its order. The distances are 6, 4, 4 and 1; the nearest
    // entry is then destroyed, which leaves the twins tied at 4.
    collector.enemies = {farther.handle(), leftTwin.handle(), rightTwin.handle(), gone.handle()};
    scene().destroy(gone);
    EXPECT_EQ(collector.GetClosestTarget(), &leftTwin);
    EXPECT_EQ(collector.GetTargets(), 4) << "destroyed entries still count";
    // The same tie with the twins swapped: the answer follows the order of the list, not the side
    // the enemy is on.
    collector.enemies = {farther.handle(), rightTwin.handle(), leftTwin.handle()};
    EXPECT_EQ(collector.GetClosestTarget(), &rightTwin);
    collector.enemies = {gone.handle()};
    // A list holding only destroyed entries gives null, although its count is not zero, so callers
    // must test the result itself.
    EXPECT_EQ(collector.GetClosestTarget(), nullptr);
}

TEST_F(AutoBounceTest, TheControlShowsOnlyWithTheUpgradeButSpaceStartsABounceAnyway) {
    startRun(0);
    EXPECT_FALSE(control().activeInHierarchy()) << "hidden without the upgrade";
    spawn("Enemy", playerAt() + Vec2{3.0f, 5.0f});
    // Presses where the hidden control would be. With an enemy near, a bounce that started would
    // keep going and be noticed.
    game.input.hold(controlCentre());
    game.runFrames(1, kStep);
    game.input.idle();
    game.runFrames(1, kStep);
    EXPECT_FALSE(player().autoBounce.autoBouncing);
    pressSpace();
    EXPECT_TRUE(player().autoBounce.autoBouncing);
    // Level 0 still has the base length of 2 s; the missing upgrade only hides the control.
    EXPECT_FLOAT_EQ(player().autoBounce.bounceUpgrade, 2.0f);
}

TEST_F(AutoBounceTest, APressOnTheControlStartsTheBounceWithoutStartingAnAim) {
    startRun(2);
    ASSERT_TRUE(control().activeInHierarchy());
    spawn("Enemy", playerAt() + Vec2{3.0f, 5.0f});
    game.runFrames(2, kStep);
    // Held for three frames: the first starts the bounce, and the other two check that a press
    // still held is not then read as an aim, which would slow time.
    game.input.hold(controlCentre(), 3);
    game.runFrames(1, kStep);
    EXPECT_TRUE(player().autoBounce.autoBouncing);
    game.runFrames(2, kStep);
    EXPECT_FLOAT_EQ(game.engine->time().timeScale, 1.0f) << "the press was not taken for an aim";
    game.input.idle();
    // By the steps of the length table, level 2 lasts 2 + 2 * 0.65 = 3.3 s, so the bounce is over
    // and the cool-down has begun.
    runSeconds(3.5f);
    ASSERT_FALSE(player().autoBounce.autoBouncing);
    EXPECT_EQ(controlTint(), kGrey);
    // Pressing while it cools down does nothing.
    game.input.hold(controlCentre());
    game.runFrames(1, kStep);
    EXPECT_FALSE(player().autoBounce.autoBouncing);
}

TEST_F(AutoBounceTest, APressOnTheControlIsNeverAnAimWhenNoBounceFollows) {
    startRun(2);
    // High in the air with no enemy near: a bounce started there ends at once, for want of a target.
    player().gameObject().setPosition({0.0f, 200.0f});
    game.runFrames(1, kStep);
    const Vec2 open = game.renderSystem.screenSize() * 0.5f;
    // Makes sure that the third press really lands on open screen; over a button it would prove
    // nothing about aiming.
    ASSERT_FALSE(game.renderSystem.pointerOverButton(open));
    // The order of the rows matters. The first press starts a bounce that ends at once and begins
    // the cool-down, which the second press then meets. The third shows that aiming itself still
    // works during that cool-down.
    const struct {
        const char* why;
        Vec2 at;
        bool aims;
    } presses[] = {{"nothing within reach", controlCentre(), false},
                   {"cooling down", controlCentre(), false},
                   {"a press away from the control", open, true}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.why);
        // Stops the motion left by the row before, in particular the launch or fall after an aim,
        // so each press begins from rest.
        player().rig.rb->setVelocity({0.0f, 0.0f});
        game.input.hold(press.at, 10);
        game.runFrames(10, kStep);
        EXPECT_FALSE(player().autoBounce.autoBouncing);
        // An aim shows in two ways, slowed time and the path preview, and each row expects both or
        // neither.
        EXPECT_EQ(game.engine->time().timeScale < 0.5f, press.aims);
        EXPECT_EQ(player().rig.lr->enabled(), press.aims) << "the path preview";
        game.input.idle();
        game.runFrames(2, kStep);
        EXPECT_FALSE(player().autoBounce.readyToAuto);
    }
}

TEST_F(AutoBounceTest, TheNextRunHasItReadyAgain) {
    startRun(1);
    player().StartAutoBounce();
    game.runFrames(3, kStep);
    // Two seconds outlast the grace of a bounce that ended early for want of a target, but fall
    // short of the timed stop at 2.65 s. That stop would bring a new grace, and the death needed
    // below would be refused.
    runSeconds(2.0f);
    ASSERT_FALSE(player().autoBounce.readyToAuto);
    player().KillPlayer("spike");
    ASSERT_TRUE(player().health.deathHandled);
    EXPECT_FALSE(control().activeInHierarchy()) << "hidden at death";
    Game::GameController::Instance->StartGame();
    // No frame has run since StartGame, so the reset happens within that call.
    EXPECT_TRUE(player().autoBounce.readyToAuto);
    EXPECT_FALSE(player().health.invincible);
    EXPECT_TRUE(control().activeInHierarchy());
    EXPECT_EQ(controlTint(), kWhite);
    // The old run's cool-down does not come back to grey it out.
    runSeconds(20.5f);
    EXPECT_EQ(controlTint(), kWhite);
}

} // namespace
