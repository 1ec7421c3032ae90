// The slots through which the player asks its neighbours on its floor: a slot answers while its
// owner is in the scene, and only that owner empties it, so a newcomer that came in before the old
// owner went keeps answering.

#include "player/Neighbours.h"

#include <gtest/gtest.h>

namespace {

TEST(NeighboursTest, OnlyTheOwnerThatFilledASlotEmptiesIt) {
    Player::NeighbourSlot<int()> slot;
    const int first = 0;
    const int second = 0;
    EXPECT_FALSE(slot);

    slot.fill(&first, [] { return 1; });
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot(), 1);

    // A scene built afresh brings its owner in before the old one goes.
    slot.fill(&second, [] { return 2; });
    slot.empty(&first);
    ASSERT_TRUE(slot) << "the old owner's going leaves the newcomer's hook";
    EXPECT_EQ(slot(), 2);

    slot.empty(&second);
    EXPECT_FALSE(slot);
}

} // namespace
