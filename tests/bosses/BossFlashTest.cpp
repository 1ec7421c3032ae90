// A hit's flash on a boss at each level of the flashing option: the hit colour, a third of the way
// to it, or no flash at all; the flash ends after its two steps in every case.

#include "ArenaFixture.h"
#include "menus/OptionsManager.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ArenaFixture;
using testsupport::kCircle;

struct FlashRow {
    const char* name;
    Game::EffectLevel level;
    float towardsHit;
};

class BossFlashTest : public ArenaFixture, public ::testing::WithParamInterface<FlashRow> {};

TEST_P(BossFlashTest, AHitFlashesAsFarAsTheOptionAllows) {
    const FlashRow& row = GetParam();
    Menus::OptionsManager::Instance->options.flashing = row.level;
    Menus::OptionsManager::Instance->Apply();
    Boss& boss = enterArena(kCircle);
    skipIntro(boss);
    benchPlayer();
    const platform::Color before = boss.sprites.front()->color();
    boss.DamageBoss();
    const platform::Color shown = boss.sprites.front()->color();
    const platform::Color expected = lerp(boss.currentColor, boss.hitColor, row.towardsHit);
    EXPECT_NEAR(shown.r, expected.r, 1e-5f);
    EXPECT_NEAR(shown.g, expected.g, 1e-5f);
    EXPECT_NEAR(shown.b, expected.b, 1e-5f);
    if (row.level == Game::EffectLevel::Off) {
        EXPECT_EQ(shown, before) << "a hit flashed with flashing off";
    } else {
        // The flash ends after its two steps, whatever its strength.
        step(3);
        EXPECT_NE(boss.sprites.front()->color(), shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BossFlashTest,
                         ::testing::Values(FlashRow{"Full", Game::EffectLevel::Full, 1.0f},
                                           FlashRow{"Reduced", Game::EffectLevel::Reduced, 1.0f / 3.0f},
                                           FlashRow{"Off", Game::EffectLevel::Off, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
