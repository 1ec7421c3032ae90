#pragma once
// A run in the test world whose circle-boss arena opens right at the start (and whose final-boss
// arena follows), with the helpers the boss tests share: flying into an arena, stepping physics one
// step at a time, and putting the boss in a phase.

#include "GameFixture.h"
#include "bosses/Boss.h"
#include "bosses/HpBar.h"

#include <gtest/gtest.h>

namespace testsupport {

/// The arenas of the test world, in the order of the bosses' numbers.
inline constexpr int kCircle = 0;
inline constexpr int kFinal = 1;

class ArenaFixture : public ::testing::Test {
protected:
    ArenaFixture();

    /// Runs physics steps, one per frame.
    void step(int count = 1);
    /// Flies the player into an arena's entrance and returns the boss it calls up.
    Boss& enterArena(int arena);
    /// The live boss of an arena, or nullptr.
    Boss* bossOf(int arena) const;
    /// Steps until the intro is over.
    void skipIntro(Boss& boss);
    /// Takes the player out of the fight (inactive, where it stood), so only the boss acts.
    void benchPlayer();
    /// Destroys every entity the spawner has placed (it runs one frame to sweep them).
    void clearEntities();
    /// Drops the player onto the top of the boss, with no entity in the way.
    void dropOnto(const Boss& boss);
    /// The health bar the boss shows on the interface.
    const HpBar& barOf(const Boss& boss) const;

    GameFixture game{1, testDataDir() / "arena_mouth.txt"};
};

} // namespace testsupport
