// Focus moves by where buttons lie: in line first, then the nearest that way, nowhere when none
// lies that way; a screen's focus starts on its top row's leftmost button.

#include "platform/ui/FocusNavigation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::FocusMove;
using platform::ScreenRect;

// A settings-like card (y up): two wide options over a row of "-", a strip, "+", and a wide
// button at the bottom, off centre.
const std::vector<ScreenRect> kCard = {
    {{100.0f, 500.0f}, {190.0f, 56.0f}}, // 0 top left
    {{300.0f, 500.0f}, {190.0f, 56.0f}}, // 1 top right
    {{100.0f, 430.0f}, {56.0f, 56.0f}},  // 2 "-"
    {{434.0f, 430.0f}, {56.0f, 56.0f}},  // 3 "+"
    {{180.0f, 300.0f}, {220.0f, 56.0f}}, // 4 back, below both
    {{700.0f, 380.0f}, {56.0f, 56.0f}},  // 5 far right, a little lower than the row
};

TEST(FocusNavigation, MovesGoByTheLayout) {
    const struct {
        std::size_t from;
        FocusMove move;
        std::size_t to;
    } cases[] = {
        {0, FocusMove::Right, 1},
        {1, FocusMove::Left, 0},
        // Down from the top right: the "+" beneath it is in line, though "-" and back are as near.
        {1, FocusMove::Down, 3},
        {0, FocusMove::Down, 2},
        // Along the row the far "+" in line beats the nearer button off the line.
        {2, FocusMove::Right, 3},
        // From "+" on rightwards nothing is in line: the nearest that way.
        {3, FocusMove::Right, 5},
        {2, FocusMove::Down, 4},
        {3, FocusMove::Down, 4},
        {4, FocusMove::Up, 2},
        // Nothing lies that way: focus stays.
        {0, FocusMove::Up, 0},
        {0, FocusMove::Left, 0},
        {4, FocusMove::Down, 4},
        {5, FocusMove::Right, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::moveFocus(kCard, c.from, c.move), c.to)
            << c.from << " moved " << static_cast<int>(c.move);
    }
}

TEST(FocusNavigation, StartsOnTheTopRowsLeftmost) {
    EXPECT_EQ(platform::firstInReadingOrder(kCard), 0u);
    // A row whose buttons differ in height still counts as one row.
    const std::vector<ScreenRect> row = {{{400.0f, 600.0f}, {100.0f, 40.0f}},
                                         {{200.0f, 590.0f}, {100.0f, 60.0f}},
                                         {{50.0f, 300.0f}, {100.0f, 40.0f}}};
    EXPECT_EQ(platform::firstInReadingOrder(row), 1u);
    const std::vector<ScreenRect> single = {{{0.0f, 0.0f}, {10.0f, 10.0f}}};
    EXPECT_EQ(platform::firstInReadingOrder(single), 0u);
    EXPECT_EQ(platform::moveFocus(single, 0, FocusMove::Up), 0u);
}

} // namespace
