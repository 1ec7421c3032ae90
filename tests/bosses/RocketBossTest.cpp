// The player's rockets and the bosses: a boss within reach is a target like an enemy, and a rocket
// that strikes it costs it one point of health.

#include "ArenaFixture.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "player/Missile.h"

namespace {

using testsupport::ArenaFixture;
using testsupport::kCircle;
using testsupport::kFinal;

class RocketBossTest : public ArenaFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RocketBossTest, ARocketSeeksABossInReachAndHurtsIt) {
    Boss& boss = enterArena(GetParam());
    skipIntro(boss);
    benchPlayer();
    clearEntities();
    const float before = boss.health;
    platform::GameObject* rocket = game.engine->scene().instantiate(
        "PlayerMissile", boss.gameObject().position() + platform::Vec2{0.0f, 7.0f});
    ASSERT_NE(rocket, nullptr);
    rocket->getComponent<platform::RigidBody>()->setGravityScale(0.0f);
    const platform::ObjectHandle handle = rocket->handle();
    step(30);
    ASSERT_NE(game.engine->scene().get(handle), nullptr) << "it drifts before it steers";
    EXPECT_EQ(rocket->getComponent<Missile>()->entities.front(), boss.gameObject().handle());
    for (int i = 0; i < 200 && game.engine->scene().get(handle) != nullptr; ++i) {
        step();
    }
    EXPECT_EQ(game.engine->scene().get(handle), nullptr);
    EXPECT_EQ(boss.health, before - 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Bosses, RocketBossTest, ::testing::Values(kCircle, kFinal));

} // namespace
