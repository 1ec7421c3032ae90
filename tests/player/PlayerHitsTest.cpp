// The player's hits: falling versus level contacts, the cube zone's double points, splitting,
// explosions (which never chain and remove enemy missiles whole) and effects only near the camera.

#include "EntityHelpers.h"
#include "entities/SpawnEnemies.h"
#include "game/GameController.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerMovement.h"
#include "progression/Score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Each test starts from the run that RunFixture sets up and checks a hit in one of two ways. Most
// call HitEntity directly and read the velocity, score or entity list before another frame can
// change them; the drop test lets the physics make the contact and waits for the kill count.
// Chances are set to 1 where a test needs a split or an explosion, so the outcome does not depend
// on luck.
class PlayerHitsTest : public ::testing::Test {
protected:
    Player::PlayerMovement& player() { return run.player(); }
    platform::Scene& scene() { return run.game.engine->scene(); }
    // Counts by exact name over the whole scene, so a test can compare the number of effects
    // before and after a hit.
    std::size_t countNamed(const std::string& name) {
        std::size_t n = 0;
        scene().forEachObject([&](platform::GameObject& o) { n += o.name() == name ? 1 : 0; });
        return n;
    }
    // Puts the player in the air near the camera's view, at rest unless told.
    platform::Vec2 airborne(platform::Vec2 velocity = {}) {
        player().gameObject().setPosition({0.0f, 10.0f});
        player().rig.rb->setVelocity(velocity);
        // Repeats the position set above, so a caller can place an entity relative to the player;
        // the two must stay equal.
        return {0.0f, 10.0f};
    }

    testsupport::RunFixture run;
};

TEST_F(PlayerHitsTest, FallingPlayerIsSentBackUpButRisingOrLevelKeepsItsVelocity) {
    const struct {
        platform::Vec2 before;
        // Only the falling case changes: y goes from -10 to 4 while x stays 1.
        platform::Vec2 after;
    } cases[] = {{{1.0f, -10.0f}, {1.0f, 4.0f}}, {{8.0f, 0.0f}, {8.0f, 0.0f}}, {{0.0f, 5.0f}, {0.0f, 5.0f}}};
    for (const auto& c : cases) {
        // Sets the velocity afresh for each case, so the result of the last hit does not carry
        // over.
        airborne(c.before);
        player().HitEntity(run.spawn("Enemy"), true, false);
        EXPECT_FLOAT_EQ(player().rig.rb->velocity().x, c.after.x);
        EXPECT_FLOAT_EQ(player().rig.rb->velocity().y, c.after.y);
    }
    // A missile's hit never moves the player.
    airborne({0.0f, -10.0f});
    player().HitEntity(run.spawn("Enemy"), false, true);
    EXPECT_FLOAT_EQ(player().rig.rb->velocity().y, -10.0f);
}

TEST_F(PlayerHitsTest, DroppingOntoAnEnemyBouncesScoresAndRemovesIt) {
    const platform::Vec2 at = airborne({0.0f, -12.0f});
    platform::GameObject& enemy = run.spawn("Enemy", at + platform::Vec2{0.0f, -3.0f});
    // The hit removes the enemy, so its removal is checked through a handle and not through the
    // reference.
    const platform::ObjectHandle handle = enemy.handle();
    float highestUp = -100.0f;
    // Stops at the first kill; if the two never meet, the 60 frames run out and the assertion
    // below fails.
    for (int i = 0; i < 60 && player().contacts.kills == 0; ++i) {
        run.game.runFrames(1);
    }
    ASSERT_EQ(player().contacts.kills, 1);
    // The peak is taken over several frames, because the upward speed need not be greatest in the
    // frame of the kill.
    for (int i = 0; i < 6; ++i) {
        run.game.runFrames(1);
        highestUp = std::max(highestUp, player().rig.rb->velocity().y);
    }
    EXPECT_GT(highestUp, 5.0f) << "the push sends the player back up";
    EXPECT_FLOAT_EQ(Score::Instance->totalScore, 100.0f);
    EXPECT_EQ(scene().get(handle), nullptr);

    // The same enemy met from the side: no fall to reverse, the push still lifts.
    player().gameObject().setPosition({20.0f, 30.0f});
    player().rig.rb->setVelocity({12.0f, 0.0f});
    run.spawn("Enemy", {23.0f, 30.0f});
    // The count goes on from the first enemy, so this waits for it to leave 1.
    for (int i = 0; i < 60 && player().contacts.kills == 1; ++i) {
        run.game.runFrames(1);
    }
    EXPECT_EQ(player().contacts.kills, 2);
    EXPECT_GT(player().rig.rb->velocity().x, 0.0f);
}

TEST_F(PlayerHitsTest, CubeZoneDoublesThePoints) {
    // Leaves the combo room to grow: the first hit scores 3 × 100 = 300 and the second counts at
    // combo 4.
    Score::Instance->maxCombo = 10;
    Score::Instance->combo = 3;
    player().HitEntity(run.spawn("Enemy"), false, true);
    EXPECT_FLOAT_EQ(Score::Instance->totalScore, 300.0f);
    Game::SpawnEnemies& spawner = *Game::SpawnEnemies::Instance;
    // With nothing to follow, the spawner stays where it is put while the next frame runs.
    spawner.follow = {};
    spawner.gameObject().setPosition({1600.0f, 0.0f});
    run.game.runFrames(1);
    ASSERT_TRUE(spawner.CubeZone());
    player().HitEntity(run.spawn("Enemy"), false, true);
    // The second hit adds 4 × 100 × 2 = 800, for a total of 1100.
    EXPECT_FLOAT_EQ(Score::Instance->totalScore, 300.0f + 800.0f) << "combo 4, doubled";
}

TEST_F(PlayerHitsTest, SplittingMakesFourListedCopiesThatFlyApart) {
    player().contacts.splitChance = 1.0f;
    platform::GameObject& golden = run.spawn("GoldenEnemy", {-40.0f, 60.0f});
    // Taken just before the hit, so the copies are the four entries from this index on.
    const std::size_t listed = Game::SpawnEnemies::Instance->entities.size();
    player().HitEntity(golden, true, false);
    const auto& entities = Game::SpawnEnemies::Instance->entities;
    ASSERT_EQ(entities.size(), listed + 4);
    const platform::Vec2 offsets[] = {{3.0f, 0.0f}, {-3.0f, 0.0f}, {0.0f, 3.0f}, {0.0f, -3.0f}};
    std::vector<platform::GameObject*> copies;
    for (std::size_t i = 0; i < 4; ++i) {
        platform::GameObject* copy = scene().get(entities[listed + i]);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name(), "GoldenEnemy");
        // No frame has run since the hit, so the positions are exact: the first copy is at -40 + 3
        // = -37.
        EXPECT_EQ(copy->position(), (platform::Vec2{-40.0f, 60.0f} + offsets[i]));
        copies.push_back(copy);
    }
    run.game.runFrames(3);
    // The limits are the copies' own starting coordinates, so each must have moved outward.
    EXPECT_GT(copies[0]->position().x, -37.0f);
    EXPECT_LT(copies[1]->position().x, -43.0f);
    EXPECT_GT(copies[2]->position().y, 63.0f);
    EXPECT_LT(copies[3]->position().y, 57.0f);

    // Tagged entities and obstacle courses never split.
    platform::GameObject& tagged = run.spawn("Enemy");
    tagged.setTag("NoSplit");
    player().HitEntity(tagged, true, false);
    Game::GameController::Instance->obstacle = true;
    player().HitEntity(run.spawn("Enemy"), true, false);
    // The list is held by reference, so this reads its present size; splitChance is still 1, and
    // neither hit added copies.
    EXPECT_EQ(entities.size(), listed + 4);
}

TEST_F(PlayerHitsTest, ExplosionHitsNeighboursWithoutChainingAndRemovesEnemyMissiles) {
    // At a chance of 1 a blast that could chain would do so, which gives the single explosion
    // counted below its meaning.
    player().contacts.explosionChance = 1.0f;
    const platform::Vec2 at{-40.0f, 60.0f};
    platform::GameObject& first = run.spawn("Enemy", at);
    const platform::ObjectHandle neighbour =
        run.spawn("SpikeEnemy", at + platform::Vec2{1.5f, 0.0f}).handle();
    // A stand-in for an enemy missile: a tagged body with a collider.
    platform::GameObject& missile = scene().createObject("EnemyMissile");
    missile.setTag("EnemyMissile");
    missile.setPosition(at + platform::Vec2{-1.5f, 0.0f});
    // Without gravity the missile stays beside the first enemy until the blast reaches it.
    missile.addComponent<platform::RigidBody>().setGravityScale(0.0f);
    missile.addComponent<platform::CircleCollider>(0.3f);
    scene().awaken(missile);
    const platform::ObjectHandle missileHandle = missile.handle();

    player().HitEntity(first, true, false);
    ASSERT_EQ(countNamed("Explosion"), 1u);
    // The explosion exists as soon as HitEntity returns, but what it covers is hit in the frames
    // that follow.
    run.game.runFrames(4);
    EXPECT_EQ(scene().get(neighbour), nullptr) << "the blast hits what it covers";
    EXPECT_EQ(scene().get(missileHandle), nullptr) << "the whole missile is removed";
    // The first enemy and its neighbour; the missile adds no kill.
    EXPECT_EQ(player().contacts.kills, 2);
    EXPECT_EQ(countNamed("Explosion"), 1u) << "the blast's own hit does not explode again";
    EXPECT_TRUE(Game::GameController::Instance->playing) << "a blast never lets a spike kill";
    run.game.runFrames(240);
    EXPECT_EQ(countNamed("Explosion"), 0u) << "it ends once its bursts are done";
}

TEST_F(PlayerHitsTest, EffectsOnlyNearTheCameraAndOnlyForVisibleColours) {
    // Both counts are taken before any hit, and the checks below are relative to them.
    const std::size_t pops = countNamed("ScorePop");
    const std::size_t sparks = countNamed("HitFx");
    player().HitEntity(run.spawn("Enemy", {400.0f, 60.0f}), false, true);
    EXPECT_EQ(countNamed("ScorePop"), pops);
    EXPECT_EQ(countNamed("HitFx"), sparks);
    EXPECT_FLOAT_EQ(Score::Instance->totalScore, 100.0f) << "a far hit still scores";

    const platform::Vec2 near = player().gameObject().position() + platform::Vec2{3.0f, 6.0f};
    platform::GameObject& clear = run.spawn("Enemy", near);
    // Alpha 0 makes the enemy invisible: its hit still shows the score but throws no sparks.
    clear.getComponent<platform::SpriteRenderer>()->setColor({0.0f, 0.0f, 0.0f, 0.0f});
    player().HitEntity(clear, false, true);
    EXPECT_EQ(countNamed("ScorePop"), pops + 1);
    EXPECT_EQ(countNamed("HitFx"), sparks);
    player().HitEntity(run.spawn("BlackHole", near), false, true);
    EXPECT_EQ(countNamed("HitFx"), sparks + 1) << "black but opaque still sparks";
}

} // namespace
