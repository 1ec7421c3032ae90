// The missile volley: missiles leave at the fixed steps, can be lured back into the boss once armed,
// and go with the boss when a restart removes it.

#include "ArenaFixture.h"
#include "bosses/EnemyMissile.h"
#include "platform/core/Scene.h"
#include "player/PlayerMovement.h"

namespace {

using testsupport::ArenaFixture;
using testsupport::kCircle;
using testsupport::kFinal;

class BossVolleyTest : public ArenaFixture, public ::testing::WithParamInterface<int> {
protected:
    platform::GameObject& player() { return Player::PlayerMovement::Instance->gameObject(); }
    // Holds the benched player still at an offset from the boss.
    void playerAt(const Boss& boss, platform::Vec2 offset) {
        player().setPosition(boss.gameObject().position() + offset);
    }
};

TEST_P(BossVolleyTest, AMissileLuredBackIntoTheBossHurtsIt) {
    Boss& boss = enterArena(GetParam());
    skipIntro(boss);
    benchPlayer();
    playerAt(boss, {15.0f, 0.0f});
    boss.phase = Boss::kMissiles;
    boss.tick = 119;
    step(2);
    ASSERT_EQ(boss.missiles.size(), 1u);
    const platform::ObjectHandle missile = boss.missiles.front();
    // Armed on its way to the player, then the player slips behind the boss.
    step(40);
    const platform::GameObject* armed = game.engine->scene().get(missile);
    ASSERT_NE(armed, nullptr) << "the missile went before it armed";
    ASSERT_TRUE(armed->getComponent<EnemyMissile>()->ready);
    const float before = boss.health;
    playerAt(boss, {-15.0f, 0.0f});
    for (int i = 0; i < 200 && game.engine->scene().get(missile) != nullptr; ++i) {
        playerAt(boss, {-15.0f, 0.0f});
        step();
    }
    EXPECT_EQ(game.engine->scene().get(missile), nullptr);
    EXPECT_EQ(boss.health, before - 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossVolleyTest, ::testing::Values(kCircle, kFinal));

class BossVolleyTimingTest : public ArenaFixture {};

TEST_F(BossVolleyTimingTest, AVolleyFiresAtItsStepsAndARestartTakesItAway) {
    Boss& boss = enterArena(kCircle);
    skipIntro(boss);
    benchPlayer();
    boss.phase = Boss::kMissiles;
    boss.tick = 0;
    std::vector<int> fired;
    while (boss.phase == Boss::kMissiles) {
        const std::size_t before = boss.missiles.size();
        const int tick = boss.tick;
        step();
        if (boss.missiles.size() != before) {
            fired.push_back(tick);
        }
    }
    EXPECT_EQ(fired, (std::vector<int>{120, 240}));

    boss.phase = Boss::kMissiles;
    boss.tick = 119;
    step(2);
    ASSERT_EQ(boss.missiles.size(), 3u);
    const platform::ObjectHandle last = boss.missiles.back();
    ASSERT_NE(game.engine->scene().get(last), nullptr);
    Player::PlayerMovement::Instance->gameObject().setActive(true);
    Player::PlayerMovement::Instance->KillPlayer("test");
    game.startRun();
    EXPECT_EQ(game.engine->scene().get(last), nullptr);
}

} // namespace
