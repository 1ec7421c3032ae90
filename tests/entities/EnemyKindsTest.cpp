// The table of enemy kinds: every row whole (a name of its own, a behaviour, a look, a colour-safe
// colour, what its split copies are, a band), and every row turned into a template that is drawn,
// painted and split as the row says.

#include "entities/EnemyKinds.h"
#include "EntityHelpers.h"
#include "entities/KindPaint.h"
#include "entities/SpawnBands.h"
#include "entities/SpawnEnemies.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "player/IEntity.h"
#include "player/PlayerMovement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using Entities::EnemyKind;

// What the rows lack, one line each; empty for a whole table.
std::vector<std::string> gaps(std::span<const EnemyKind> kinds) {
    std::vector<std::string> found;
    std::set<std::string> names;
    for (const EnemyKind& kind : kinds) {
        const std::string who = kind.name.empty() ? "a row" : kind.name;
        if (kind.name.empty()) {
            found.push_back(who + ": no name");
        } else if (!names.insert(kind.name).second) {
            found.push_back(who + ": a second row of that name");
        }
        if (kind.behaviour == nullptr) {
            found.push_back(who + ": no behaviour");
        }
        if (kind.look.body == platform::SpriteId::None) {
            found.push_back(who + ": no look");
        }
        if (!kind.safeColour) {
            found.push_back(who + ": no colour-safe colour");
        }
        if (!kind.split) {
            found.push_back(who + ": no split copies");
        }
        if (kind.band.width == nullptr) {
            found.push_back(who + ": no band");
        }
    }
    for (std::string_view named :
         {Entities::kNormalEnemy, Entities::kSpikeEnemy, Entities::kSuperSpikeEnemy}) {
        if (!names.contains(std::string(named))) {
            found.push_back(std::string(named) + ": named by the spawner, but no row");
        }
    }
    return found;
}

TEST(EnemyKinds, EveryRowIsWhole) {
    EXPECT_EQ(gaps(Entities::enemyKinds()), std::vector<std::string>{});
}

TEST(EnemyKinds, ARowLackingAPartIsFound) {
    const struct {
        const char* row;
        std::function<void(EnemyKind&)> take;
        const char* expected;
    } cases[] = {
        {"SuccEnemy", [](EnemyKind& k) { k.name.clear(); }, "a row: no name"},
        {"SuccEnemy", [](EnemyKind& k) { k.name = "BlackHole"; }, "BlackHole: a second row of that name"},
        {"GravityEnemy", [](EnemyKind& k) { k.behaviour = nullptr; }, "GravityEnemy: no behaviour"},
        {"MissileEnemy", [](EnemyKind& k) { k.look = {}; }, "MissileEnemy: no look"},
        {"HealerEnemy", [](EnemyKind& k) { k.safeColour.reset(); }, "HealerEnemy: no colour-safe colour"},
        {"GoldenEnemy 1", [](EnemyKind& k) { k.split.reset(); }, "GoldenEnemy 1: no split copies"},
        {"DirectionEnemy", [](EnemyKind& k) { k.band = {}; }, "DirectionEnemy: no band"},
        {"SpikeEnemy", [](EnemyKind& k) { k.name = "Spike"; },
         "SpikeEnemy: named by the spawner, but no row"},
    };
    for (const auto& c : cases) {
        const std::span<const EnemyKind> game = Entities::enemyKinds();
        std::vector<EnemyKind> kinds(game.begin(), game.end());
        const auto row =
            std::find_if(kinds.begin(), kinds.end(), [&c](const EnemyKind& k) { return k.name == c.row; });
        ASSERT_NE(row, kinds.end()) << c.row;
        c.take(*row);
        EXPECT_EQ(gaps(kinds), std::vector<std::string>{c.expected}) << c.expected;
    }
}

// Every kind is spawned somewhere on a long run with the gold and gravity upgrades: none has a band
// that never opens.
TEST(EnemyKinds, EveryBandOpensOnALongRun) {
    const Game::SpawnBands bands = Game::SpawnBands::at(10000.0f, 3.0f, true);
    for (const EnemyKind& kind : Entities::enemyKinds()) {
        EXPECT_GT(bands.width(kind.name), 0.0f) << kind.name;
    }
}

// The game's templates, built from the rows: each carries an entity's reaction, its row's body and
// decorations and both palettes' colours, and splits into copies of the kind its row names.
TEST(EnemyKinds, EveryRowBecomesATemplateThatSplitsAsItSays) {
    testsupport::RunFixture run;
    // Every hit splits; a missile's hit, which no kind answers with the player's death.
    run.player().contacts.splitChance = 2.0f;
    platform::Scene& scene = run.game.engine->scene();
    std::vector<platform::ObjectHandle>& listed = Game::SpawnEnemies::Instance->entities;
    for (const EnemyKind& kind : Entities::enemyKinds()) {
        platform::GameObject& entity = run.spawn(kind.name);
        EXPECT_NE(entity.getComponent<Entities::IEntity>(), nullptr) << kind.name;
        EXPECT_EQ(entity.getComponent<platform::SpriteRenderer>()->sprite(), kind.look.body) << kind.name;
        EXPECT_EQ(entity.childCount(), kind.look.decorations.size()) << kind.name;
        const auto* paint = entity.getComponent<Entities::KindPaint>();
        ASSERT_NE(paint, nullptr) << kind.name;
        EXPECT_EQ(paint->standard, kind.look.color) << kind.name;
        EXPECT_EQ(paint->safe, kind.safeColour) << kind.name;

        const std::size_t before = listed.size();
        run.player().HitEntity(entity, false, true);
        const std::string copies =
            kind.split == Entities::SplitCopies::OwnKind ? kind.name : std::string(Entities::kNormalEnemy);
        ASSERT_EQ(listed.size(), before + 4) << kind.name;
        for (std::size_t i = before; i < listed.size(); ++i) {
            const platform::GameObject* copy = scene.get(listed[i]);
            ASSERT_NE(copy, nullptr) << kind.name;
            EXPECT_EQ(copy->name(), copies) << kind.name;
            EXPECT_EQ(copy->getComponent<platform::SpriteRenderer>()->sprite(),
                      Entities::enemyKind(copies).look.body)
                << kind.name;
        }
    }
}

} // namespace
