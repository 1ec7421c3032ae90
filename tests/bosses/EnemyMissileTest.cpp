// The enemies' homing missile: arming, passing through its shooter until then, blowing up on its first
// contact (killing the player, removing an enemy it is lured into), timing out, and the missile enemy's
// fire counter.

#include "bosses/EnemyMissile.h"
#include "EntityHelpers.h"
#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "player/PlayerMovement.h"
#include "progression/Score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>
#include <vector>

namespace {

using platform::GameObject;
using platform::ObjectHandle;
using platform::Vec2;

// Frames of 1/50 s are one physics step each, so game time is counted exactly.
constexpr float kStep = 0.02f;

// Each test gets its own run. A test places a shooter relative to the player, launches a missile
// from it, and often moves the missile to set up one contact. It then advances whole physics
// steps. Contacts destroy objects, so survival is checked through handles taken beforehand, not
// through references that may no longer be valid.
class EnemyMissileTest : public ::testing::Test {
protected:
    Player::PlayerMovement& player() { return run.player(); }
    platform::Scene& scene() { return run.game.engine->scene(); }
    // Adding a half rounds to the nearest frame, because a quotient just below a whole number
    // would otherwise lose a step in the cast. For example, 0.72 s gives 36 frames and 7.9 s gives
    // 395.
    void runSeconds(float seconds) { run.game.runFrames(static_cast<int>(seconds / kStep + 0.5f), kStep); }
    std::size_t countNamed(const std::string& name) {
        std::size_t n = 0;
        scene().forEachObject([&](GameObject& o) { n += o.name() == name ? 1 : 0; });
        return n;
    }
    Vec2 playerAt() { return player().gameObject().position(); }
    // The object must have a collider, since the result is dereferenced unchecked.
    platform::Collider& colliderOf(GameObject& o) { return *o.getComponent<platform::Collider>(); }
    // Fires from a shooter with no push and, unless told, no homing, so it stays where it was put.
    EnemyMissile& launchFrom(GameObject& shooter, bool homing = false) {
        // The empty last argument is a zero push, and the shooter's collider is what the missile
        // ignores until it arms.
        GameObject* o = EnemyMissile::Launch(scene(), "EnemyMissile", shooter, &colliderOf(shooter), {});
        EnemyMissile* m = o->getComponent<EnemyMissile>();
        if (!homing) {
            // Launch has already aimed the missile at the player, so clearing the handle
            // afterwards is what turns homing off.
            m->target = {};
        }
        // The reference is good only while the missile exists, so take its handle before running
        // any step that may blow it up.
        return *m;
    }

    testsupport::RunFixture run;
};

TEST_F(EnemyMissileTest, LaunchPushesRecordsTheShooterAndIgnoresIt) {
    GameObject& shooter = run.spawn("Enemy", playerAt() + Vec2{40.0f, 20.0f});
    GameObject* o =
        EnemyMissile::Launch(scene(), "EnemyMissile", shooter, &colliderOf(shooter), {450.0f, -450.0f});
    ASSERT_NE(o, nullptr);
    // Checked before any frame runs, so the position must match exactly.
    EXPECT_EQ(o->position(), shooter.position());
    EXPECT_EQ(o->rotation(), 0.0f);
    EXPECT_TRUE(o->compareTag("EnemyMissile"));
    auto& m = *o->getComponent<EnemyMissile>();
    EXPECT_EQ(m.targetCollider, &colliderOf(shooter));
    EXPECT_EQ(m.target, player().gameObject().handle());
    EXPECT_TRUE(run.game.engine->physics().isIgnoringCollision(*m.GetCollider(), colliderOf(shooter)));
    run.game.runFrames(1, kStep);
    // One step of the push: 450 × 0.02 on a body of mass 1, less a little drag.
    const Vec2 v = m.rb->velocity();
    // The push alone would give 9 per axis, and the bound of 8 leaves room for drag.
    EXPECT_GT(v.x, 8.0f);
    EXPECT_LT(v.y, -8.0f);
    // The push is equal and opposite on the two axes, so any other force that favoured one axis
    // would show up here.
    EXPECT_NEAR(v.x, -v.y, 0.01f);
    EXPECT_EQ(EnemyMissile::Launch(scene(), "NoSuchMissile", shooter, &colliderOf(shooter), {}), nullptr);
}

TEST_F(EnemyMissileTest, ArmsAfterThreeQuartersOfASecondAndThenHitsItsShooter) {
    GameObject& shooter = run.spawn("Enemy", playerAt() + Vec2{40.0f, 20.0f});
    const ObjectHandle shooterHandle = shooter.handle();
    EnemyMissile& m = launchFrom(shooter);
    const ObjectHandle missile = m.gameObject().handle();
    // This is 36 steps, just short of the 37.5 that three quarters of a second would take. The
    // next wait adds 5, ending at 0.82 s, so the two checks bracket the arming.
    runSeconds(0.72f);
    EXPECT_FALSE(m.ready);
    ASSERT_NE(scene().get(missile), nullptr) << "it passes through its shooter while unarmed";
    ASSERT_NE(scene().get(shooterHandle), nullptr);
    runSeconds(0.1f);
    EXPECT_TRUE(run.gone(missile)) << "armed, it strikes its shooter";
    EXPECT_TRUE(run.gone(shooterHandle)) << "and destroys the enemy that fired it";
    EXPECT_EQ(player().contacts.kills, 0) << "no hit of the player's";
    EXPECT_FLOAT_EQ(Score::Instance->totalScore, 0.0f);
}

TEST_F(EnemyMissileTest, ArmedMissileTurnsAlongItsFlightAndHomesOnThePlayer) {
    GameObject& shooter = run.spawn("Enemy", playerAt() + Vec2{0.0f, 20.0f});
    GameObject* o =
        EnemyMissile::Launch(scene(), "EnemyMissile", shooter, &colliderOf(shooter), {450.0f, 450.0f});
    auto& m = *o->getComponent<EnemyMissile>();
    runSeconds(0.5f);
    EXPECT_EQ(o->rotation(), 0.0f) << "unarmed, it does not turn";
    const float upBefore = m.rb->velocity().y;
    EXPECT_GT(upBefore, 0.0f);
    // Together with the first half second this makes 1 s of flight, which leaves about a quarter
    // of a second armed for the turn and the pull to show.
    runSeconds(0.5f);
    ASSERT_TRUE(m.ready);
    // The player lies about 20 below: the pull has turned the flight downwards.
    EXPECT_LT(m.rb->velocity().y, upBefore - 5.0f);
    // Its nose (the sprite's up axis) points along the flight, as of the last step.
    const Vec2 v = m.rb->velocity().normalized();
    // Rotation is in degrees, while the sine and cosine below take radians.
    const float turn = o->rotation() * 3.14159265f / 180.0f;
    // This is the up axis turned anticlockwise: 0 degrees gives (0, 1) and 90 degrees gives (-1,
    // 0).
    const Vec2 nose{-std::sin(turn), std::cos(turn)};
    // Both vectors have length one, so the sum is the cosine of the angle between them, and 0.99
    // allows about 8 degrees.
    EXPECT_GT(nose.x * v.x + nose.y * v.y, 0.99f);
}

TEST_F(EnemyMissileTest, KillsThePlayerEvenUnarmed) {
    GameObject& shooter = run.spawn("Enemy", playerAt() + Vec2{40.0f, 20.0f});
    EnemyMissile& m = launchFrom(shooter);
    const ObjectHandle missile = m.gameObject().handle();
    m.gameObject().setPosition(playerAt());
    // Not armed yet when it meets the player; it is gone after the hit, so look now.
    EXPECT_FALSE(m.ready);
    run.game.runFrames(2, kStep);
    EXPECT_TRUE(player().health.deathHandled);
    EXPECT_EQ(player().health.deathCause, "missile");
    EXPECT_FALSE(Game::GameController::Instance->playing);
    EXPECT_TRUE(run.gone(missile));
}

TEST_F(EnemyMissileTest, InvinciblePlayerSurvivesButTheMissileStillBlowsUp) {
    // Set before the contact, so the hit reaches a player who cannot die and the run goes on.
    player().health.invincible = true;
    GameObject& shooter = run.spawn("Enemy", playerAt() + Vec2{40.0f, 20.0f});
    EnemyMissile& m = launchFrom(shooter);
    const ObjectHandle missile = m.gameObject().handle();
    m.gameObject().setPosition(playerAt());
    run.game.runFrames(2, kStep);
    EXPECT_TRUE(Game::GameController::Instance->playing);
    EXPECT_TRUE(run.gone(missile));
    EXPECT_EQ(countNamed("MissileBlast"), 1u) << "near the camera the blast shows";
}

TEST_F(EnemyMissileTest, LuredIntoAnotherEnemyItRemovesItWithoutScore) {
    // The player lies below; an enemy sits between it and the missile's shooter.
    GameObject& shooter = run.spawn("Enemy", playerAt() + Vec2{30.0f, 14.0f});
    const ObjectHandle shooterHandle = shooter.handle();
    const ObjectHandle inTheWay = run.spawn("GoldenEnemy", playerAt() + Vec2{30.0f, 9.0f}).handle();
    EnemyMissile& m = launchFrom(shooter, true);
    const ObjectHandle missile = m.gameObject().handle();
    // Straight down on the enemy in the way.
    m.gameObject().setPosition(playerAt() + Vec2{30.0f, 11.5f});
    // The enemy in the way is 2.5 units below. At 8 units a second the missile gets there well
    // within the half second, before it could arm.
    m.rb->setVelocity({0.0f, -8.0f});
    runSeconds(0.5f);
    EXPECT_EQ(scene().get(inTheWay), nullptr);
    EXPECT_EQ(scene().get(missile), nullptr);
    EXPECT_NE(scene().get(shooterHandle), nullptr);
    EXPECT_EQ(player().contacts.kills, 0);
    EXPECT_FLOAT_EQ(Score::Instance->totalScore, 0.0f);
    EXPECT_TRUE(Game::GameController::Instance->playing);
}

TEST_F(EnemyMissileTest, BlowsUpByItselfAtEightSecondsWithItsBlastWherever) {
    // Far from the camera and from everything: only the timer ends it, and its blast shows anyway.
    GameObject& shooter = run.spawn("Enemy", playerAt() + Vec2{200.0f, 80.0f});
    EnemyMissile& m = launchFrom(shooter);
    const ObjectHandle missile = m.gameObject().handle();
    // Ten units above its shooter, so arming does not bring about a contact that would end the
    // flight early.
    m.gameObject().setPosition(playerAt() + Vec2{200.0f, 90.0f});
    runSeconds(7.9f);
    ASSERT_NE(scene().get(missile), nullptr);
    EXPECT_TRUE(m.ready);
    EXPECT_EQ(countNamed("MissileBlast"), 0u);
    // The waits come to 7.9 s and then 8.1 s, one on each side of the limit.
    runSeconds(0.2f);
    EXPECT_EQ(scene().get(missile), nullptr);
    EXPECT_EQ(countNamed("MissileBlast"), 1u);
}

TEST_F(EnemyMissileTest, AFarContactIsSilentAndShowsNoBlast) {
    const Vec2 far = playerAt() + Vec2{60.0f, 40.0f};
    // Guards the setup: the contact must be at least 35 units from the camera, or the missing
    // blast below would prove nothing.
    ASSERT_GE(platform::distance(far, platform::Camera::main(*run.game.engine)->position()), 35.0f);
    GameObject& shooter = run.spawn("Enemy", far + Vec2{0.0f, 10.0f});
    const ObjectHandle struck = run.spawn("Enemy", far).handle();
    EnemyMissile& m = launchFrom(shooter);
    const ObjectHandle missile = m.gameObject().handle();
    m.gameObject().setPosition(far);
    run.game.runFrames(2, kStep);
    EXPECT_EQ(scene().get(struck), nullptr);
    EXPECT_TRUE(run.gone(missile));
    EXPECT_EQ(countNamed("MissileBlast"), 0u);
}

TEST_F(EnemyMissileTest, WithoutALiveShooterItBlowsUpWhenItWouldArm) {
    // Two ways to have no live shooter: its collider was never passed to Launch, or it was passed
    // and the shooter was destroyed before arming.
    for (const bool shooterKnown : {false, true}) {
        GameObject& shooter = run.spawn("Enemy", playerAt() + Vec2{40.0f, 20.0f});
        GameObject* o = EnemyMissile::Launch(scene(), "EnemyMissile", shooter,
                                             shooterKnown ? &colliderOf(shooter) : nullptr, {});
        auto& m = *o->getComponent<EnemyMissile>();
        m.target = {};
        m.gameObject().setPosition(playerAt() + Vec2{40.0f, 30.0f});
        if (shooterKnown) {
            scene().destroy(shooter);
        }
        const ObjectHandle missile = o->handle();
        // Still there after 35 steps and gone after 40, which brackets the arming time of 0.75 s.
        runSeconds(0.7f);
        ASSERT_NE(scene().get(missile), nullptr) << shooterKnown;
        runSeconds(0.1f);
        EXPECT_EQ(scene().get(missile), nullptr) << shooterKnown;
    }
}

TEST_F(EnemyMissileTest, APlayerExplosionRemovesTheWholeMissile) {
    GameObject& shooter = run.spawn("Enemy", playerAt() + Vec2{40.0f, 20.0f});
    EnemyMissile& m = launchFrom(shooter);
    const ObjectHandle missile = m.gameObject().handle();
    scene().instantiate("Explosion", m.gameObject().position());
    // Three steps are only 0.06 s, far too soon for arming or the timer to be what removes the
    // missile.
    run.game.runFrames(3, kStep);
    EXPECT_EQ(scene().get(missile), nullptr);
}

TEST(MissileEnemyFire, FiresOnThe75thFrameInRangeAndEvery200AfterIt) {
    testsupport::RunFixture run;
    platform::Scene& scene = run.game.engine->scene();
    Player::PlayerMovement& player = run.player();
    // A missile that hits must not end the run, because the count has to go on for 500 frames.
    player.health.invincible = true;
    run.spawn("MissileEnemy", player.gameObject().position() + Vec2{6.0f, 8.0f});
    std::unordered_set<ObjectHandle> seen;
    std::vector<int> fired;
    for (int frame = 1; frame <= 500; ++frame) {
        // The counter is tested in frames, so this uses the default frame length instead of kStep.
        run.game.runFrames(1);
        for (GameObject* m : scene.findWithTag("EnemyMissile")) {
            // A missile stays in the scene for many frames, and insert reports true only the first
            // time its handle is met, so each shot is recorded once.
            if (seen.insert(m->handle()).second) {
                fired.push_back(frame);
            }
        }
    }
    // After frame 75 each shot comes 200 later, at 275 and 475. The next would be at 675, past the
    // end of the loop.
    EXPECT_EQ(fired, (std::vector<int>{75, 275, 475}));
}

} // namespace
