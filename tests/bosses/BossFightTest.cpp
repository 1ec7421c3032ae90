// Hits, the finale and the restart: the player's body hurts the boss only while it is vulnerable,
// the charge kills (the final boss spinning through it), the last hit pays the reward in slow motion
// and opens the gates, a restart puts every arena back, and only the player's own body opens a fight.

#include "ArenaFixture.h"
#include "bosses/BossController.h"
#include "bosses/BossGates.h"
#include "bosses/CircleBoss.h"
#include "bosses/FinalBoss.h"
#include "bosses/HpBar.h"
#include "game/GameController.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "player/AutoBounce.h"
#include "player/PlayerMovement.h"
#include "presentation/CameraMovement.h"
#include "progression/Score.h"
#include "progression/ScorePop.h"
#include "world/Key.h"
#include "world/Pentagon.h"
#include "world/Warp.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Player::PlayerMovement;
using testsupport::ArenaFixture;
using testsupport::kCircle;
using testsupport::kFinal;

// One contact to stage: the boss is put at this phase and tick just before the drop, and the tick
// runs on while the player falls. The two flags are what the landing must do.
struct ContactRow {
    const char* name;
    int phase;
    int tick;
    bool hurtsBoss;
    bool killsPlayer;
};

class BossContactTest : public ArenaFixture, public ::testing::WithParamInterface<ContactRow> {};

TEST_P(BossContactTest, TheBodyHurtsTheBossOnlyWhenItIsOpen) {
    const ContactRow row = GetParam();
    Boss& boss = enterArena(kCircle);
    skipIntro(boss);
    boss.phase = row.phase;
    boss.tick = row.tick;
    const float before = boss.health;
    dropOnto(boss);
    PlayerMovement& player = *PlayerMovement::Instance;
    // Until the player has bounced off the boss (or died on it).
    for (int i = 0; i < 30 && player.rig.rb->velocity().y < 0.0f && player.gameObject().activeSelf(); ++i) {
        step();
    }
    ASSERT_GE(player.rig.rb->velocity().y, 0.0f) << "the player never reached the boss";
    EXPECT_EQ(boss.health, row.hurtsBoss ? before - 1.0f : before);
    EXPECT_EQ(!player.gameObject().activeSelf(), row.killsPlayer);
    EXPECT_EQ(Game::GameController::Instance->playing, !row.killsPlayer);
}

// Charge appears twice because its outcome turns on the tick: from 5 neither side is hurt, from 45
// the player dies. Each starting tick leaves far more of its phase than the 30 steps the loop may
// take; the intro, 350 steps long, has 150 left from 200.
INSTANTIATE_TEST_SUITE_P(Phases, BossContactTest,
                         ::testing::Values(ContactRow{"Intro", Boss::kIntro, 200, false, false},
                                           ContactRow{"ChargeSpikesComingOut", Boss::kCharge, 5, false,
                                                      false},
                                           ContactRow{"ChargeArmed", Boss::kCharge, 45, false, true},
                                           ContactRow{"Spell", Boss::kVulnerable, 10, true, false},
                                           ContactRow{"Volley", Boss::kMissiles, 30, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class BossFightTest : public ArenaFixture {};

TEST_F(BossFightTest, AHitCostsOnePointInAnyPhaseHealsAndShowsOnTheBar) {
    Boss& boss = enterArena(kCircle);
    skipIntro(boss);
    boss.phase = Boss::kCharge;
    boss.tick = 10;
    PlayerMovement& player = *PlayerMovement::Instance;
    player.health.currentHealth = player.health.maxHealth - 25.0f;
    const float before = boss.health;
    // A missile's hit, during a charge: only the body's contact needs an open boss.
    boss.DamageBoss();
    EXPECT_EQ(boss.health, before - 1.0f);
    EXPECT_EQ(player.health.currentHealth, player.health.maxHealth - 5.0f);
    const HpBar& bar = barOf(boss);
    const platform::GameObject& green = *game.engine->scene().get(bar.greenBar);
    // The bar's full length is the starting health, untouched until this hit.
    EXPECT_FLOAT_EQ(green.localScale().x, bar.defaultScale.x * (before - 1.0f) / before);
    EXPECT_FLOAT_EQ(green.localScale().y, bar.defaultScale.y * (before - 1.0f) / before);
    // Two hits in quick succession keep the hit colour until two steps after the second.
    step();
    boss.DamageBoss();
    step();
    EXPECT_EQ(boss.sprites.front()->color(), boss.hitColor);
    step(3);
    EXPECT_NE(boss.sprites.front()->color(), boss.hitColor);
}

// bossNr is written over the boss's own number, so a row can pair an arena with a number that does
// not match it.
struct RewardRow {
    const char* name;
    int arena;
    int bossNr;
    float score;
    const char* popUp;
};

class BossRewardTest : public ArenaFixture, public ::testing::WithParamInterface<RewardRow> {};

TEST_P(BossRewardTest, TheLastHitPaysOnceInASlowFinaleThenOpensTheArena) {
    const RewardRow row = GetParam();
    Boss& boss = enterArena(row.arena);
    skipIntro(boss);
    boss.bossNr = row.bossNr;
    boss.health = 1.0f;
    boss.phase = Boss::kVulnerable;
    boss.tick = 10;
    dropOnto(boss);
    const float scoreBefore = Score::Instance->totalScore;
    for (int i = 0; i < 30 && !boss.dead; ++i) {
        step();
    }
    ASSERT_TRUE(boss.dead);
    boss.DamageBoss(); // hits after death are ignored
    EXPECT_EQ(Score::Instance->totalScore - scoreBefore, row.score);
    EXPECT_EQ(boss.health, 0.0f);
    const HpBar& bar = barOf(boss);
    EXPECT_EQ(game.engine->scene().get(bar.greenBar)->localScale().x, 0.0f);
    // The empty bar fades away in real time, slow motion or not.
    game.runFrames(60, 0.008f);
    for (const platform::Graphic* g : bar.gameObject().getComponents<platform::Graphic>()) {
        EXPECT_EQ(g->fadeAlpha(), 0.0f);
    }

    platform::Engine& engine = *game.engine;
    const BossGates& gates = *BossController::Instance->bossGates[static_cast<std::size_t>(row.arena)];
    const Game::GameController& controller = *Game::GameController::Instance;
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.05f);
    EXPECT_TRUE(controller.cutscene);
    EXPECT_EQ(CameraMovement::Instance->bossPos, boss.gameObject().handle());
    EXPECT_EQ(CameraMovement::Instance->bossZoom, 9.0f);
    const bool ownGates = row.bossNr == row.arena;
    EXPECT_EQ(engine.scene().get(gates.gate1)->activeSelf(), !ownGates);
    EXPECT_EQ(engine.scene().get(gates.gate2)->activeSelf(), !ownGates);
    const platform::GameObject* pop = engine.scene().find("ScorePop");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->child(0).getComponent<ScorePop>()->textMesh->text(), row.popUp);
    EXPECT_EQ(pop->localScale().x, 4.0f);

    if (!ownGates) {
        return;
    }
    // 0.2 s of game time at 0.05 is 4 s of real time (0.48 s of it has passed).
    game.runFrames(390, 0.008f);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.05f);
    game.runFrames(60, 0.008f);
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_FALSE(controller.cutscene);
    EXPECT_TRUE(CameraMovement::Instance->bossPos.isNull());
    EXPECT_EQ(CameraMovement::Instance->bossZoom, 10.0f);
    EXPECT_TRUE(gates.triggered) << "the fight cannot start again in this run";
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossRewardTest,
                         ::testing::Values(RewardRow{"Circle", kCircle, 0, 1000000.0f, "1,000,000"},
                                           RewardRow{"CircleOfArenaOne", kCircle, 1, 2000000.0f, "2,000,000"},
                                           RewardRow{"Final", kFinal, 1, 1000000.0f, "1,000,000"},
                                           RewardRow{"FinalOfArenaTwo", kFinal, 2, 2000000.0f, "1,000,000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossFightTest, TheFinalBossDropsTheLastKeyAndThePentagonAndOpensTheHomePortalWhereItDies) {
    Boss& boss = enterArena(kFinal);
    skipIntro(boss);
    boss.health = 1.0f;
    // Taken before the last hit. No step runs between this and the search below, so the drops can
    // be matched by exact position.
    const platform::Vec2 at = boss.gameObject().position();
    platform::Scene& scene = game.engine->scene();
    const platform::GameObject& home = *scene.get(Warp::Instance->homeWarp);
    ASSERT_FALSE(home.activeSelf());
    boss.DamageBoss();
    int keys = 0;
    int pentagons = 0;
    scene.forEachObject([&](platform::GameObject& o) {
        if (o.position() != at) {
            return;
        }
        if (const Key* key = o.getComponent<Key>()) {
            EXPECT_EQ(key->keyNr, 3);
            ++keys;
        }
        pentagons += o.getComponent<Pentagon>() != nullptr ? 1 : 0;
    });
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(pentagons, 1);
    EXPECT_TRUE(home.activeSelf());
    EXPECT_EQ(home.position(), at);
    // A new run hides the portal again.
    PlayerMovement::Instance->KillPlayer("test");
    game.startRun();
    EXPECT_FALSE(home.activeSelf());
}

TEST_F(BossFightTest, AFightWritesNothingToTheLogStepByStep) {
    Boss& boss = enterArena(kCircle);
    skipIntro(boss);
    const testsupport::LogCapture log;
    for (int i = 0; i < 60; ++i) {
        step();
    }
    EXPECT_TRUE(log.lines.empty()) << log.lines.size() << " lines, the first \"" << log.lines.front() << "\"";
}

TEST_F(BossFightTest, ADeathMidFightThenARestartPutsTheArenaBack) {
    Boss& boss = enterArena(kCircle);
    skipIntro(boss);
    boss.phase = Boss::kCharge;
    boss.tick = 45;
    dropOnto(boss);
    PlayerMovement& player = *PlayerMovement::Instance;
    for (int i = 0; i < 30 && player.gameObject().activeSelf(); ++i) {
        step();
    }
    ASSERT_FALSE(Game::GameController::Instance->playing);
    EXPECT_EQ(player.health.deathCause, "boss");
    const BossGates& gates = *BossController::Instance->bossGates[kCircle];
    platform::Scene& scene = game.engine->scene();
    EXPECT_TRUE(scene.get(gates.gate1)->activeSelf());

    game.startRun();
    EXPECT_FALSE(scene.get(gates.gate1)->activeSelf());
    EXPECT_FALSE(scene.get(gates.gate2)->activeSelf());
    EXPECT_FALSE(gates.triggered);
    EXPECT_EQ(gates.bosstext->text(), "");
    EXPECT_EQ(bossOf(kCircle), nullptr);
    EXPECT_EQ(CircleBoss::Instance, nullptr);
    EXPECT_FALSE(Game::GameController::Instance->cutscene);
    // A new run fights a new boss from the start.
    game.landPlayer();
    Boss& again = enterArena(kCircle);
    EXPECT_EQ(again.phase, Boss::kIntro);
    EXPECT_TRUE(scene.get(gates.gate1)->activeSelf());
}

TEST_F(BossFightTest, OnlyThePlayerOpensAFightAndOnlyOncePerRun) {
    const BossGates& gates = *BossController::Instance->bossGates[kCircle];
    platform::Scene& scene = game.engine->scene();
    // An enemy drifting through the entrance starts nothing.
    platform::GameObject* enemy = scene.instantiate("Enemy", gates.gameObject().position());
    ASSERT_NE(enemy, nullptr);
    // As many steps as enterArena gives the player to call up a boss, so the enemy has the same
    // chance.
    step(5);
    EXPECT_FALSE(gates.triggered);
    EXPECT_EQ(bossOf(kCircle), nullptr);

    Boss& boss = enterArena(kCircle);
    const platform::ObjectHandle first = boss.gameObject().handle();
    boss.health = 1.0f;
    // Still in the intro: a direct hit counts in that phase too, so there is no need to wait it
    // out.
    boss.DamageBoss();
    ASSERT_TRUE(boss.dead);
    // Out of the entrance and back in, after the boss is dead: still the same one.
    PlayerMovement::Instance->gameObject().setPosition({-20.0f, 0.0f});
    step(5);
    // The dead boss's object must still exist here, or enterArena would find none and throw.
    // Comparing handles then shows it is the same boss and not a second one.
    enterArena(kCircle);
    EXPECT_EQ(gates.currentBoss, first);
}

TEST_F(BossFightTest, TheFinalBossPlainlySpinsThroughItsChargeAndAHeavierOneSpinsLess) {
    Boss& boss = enterArena(kFinal);
    skipIntro(boss);
    benchPlayer();
    // The boss's turn over a number of steps, in degrees (each step's turn is well below 180).
    const auto turnOver = [&](int steps) {
        float turned = 0.0f;
        float last = boss.gameObject().rotation();
        for (int i = 0; i < steps; ++i) {
            step();
            const float now = boss.gameObject().rotation();
            turned += std::remainder(now - last, 360.0f);
            last = now;
        }
        return turned;
    };
    // Shortly before the charge sets off; nothing else turns the boss.
    const auto chargeSpin = [&](float mass) {
        boss.rb->setMass(mass);
        boss.rb->setAngularVelocity(0.0f);
        boss.phase = Boss::kCharge;
        boss.tick = 105;
        boss.targetDir = {1.0f, 0.0f};
        const float before = turnOver(10);
        // It sets off at step 120: this is the charge's first second.
        const float second = turnOver(55);
        EXPECT_NEAR(before, 0.0f, 0.01f) << "no spin before the charge, mass " << mass;
        return second;
    };
    const float spin = chargeSpin(20.0f);
    EXPECT_GT(std::fabs(spin), 60.0f) << "degrees in the charge's first second";
    const float heavier = chargeSpin(40.0f);
    EXPECT_NEAR(heavier / spin, 0.5f, 0.05f) << "twice the mass, half the spin";
}

TEST_F(BossFightTest, TheBounceReachOutsideTheArenaStartsNoFight) {
    const BossGates& gates = *BossController::Instance->bossGates[kCircle];
    platform::Scene& scene = game.engine->scene();
    // The circle arena's left gate stands at x = 2 on the floor at -3, its roof spans 25 to 28 and
    // its entrance x = 6 to 10: each place is within the reach of the entrance, the player outside.
    const struct {
        const char* where;
        platform::Vec2 player;
        platform::Vec2 enemy;
    } cases[] = {{"on the roof", {8.0f, 29.0f}, {8.0f, 37.0f}},
                 {"6 units left of the gate", {-4.0f, -2.5f}, {-12.0f, -1.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        clearEntities();
        PlayerMovement& player = *PlayerMovement::Instance;
        player.gameObject().setPosition(c.player);
        player.rig.rb->setVelocity({0.0f, 0.0f});
        // An enemy on the far side shows that the reach is on and listing.
        const platform::ObjectHandle enemy = scene.instantiate("Enemy", c.enemy)->handle();
        AutoBounce::Instance->Activate(true);
        step(5);
        const auto& listed = AutoBounce::Instance->enemies;
        EXPECT_NE(std::find(listed.begin(), listed.end(), enemy), listed.end());
        AutoBounce::Instance->Activate(false);
        EXPECT_FALSE(gates.triggered);
        EXPECT_EQ(bossOf(kCircle), nullptr);
        EXPECT_FALSE(scene.get(gates.gate1)->activeSelf());
        EXPECT_FALSE(Game::GameController::Instance->cutscene);
        EXPECT_EQ(scene.get(CameraMovement::Instance->bossPos), nullptr) << "the camera stays on the player";
    }
    // The player's own body still opens it.
    enterArena(kCircle);
    EXPECT_TRUE(gates.triggered);
}

} // namespace
