// A held direction moves the focus once on the press, again after the wait, then at a steady pace,
// until it is let go or another is pressed.

#include "platform/ui/FocusRepeat.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::FocusMove;
using platform::FocusRepeat;

// A frame length whose multiples stay clear of the repeat times, so rounding cannot shift a move.
constexpr float kFrame = 0.033f;

// Frames (from 0) at which a direction pressed at frame 0 and held for `frames` frames moves.
std::vector<int> movesWhileHeld(int frames, float frame = kFrame) {
    FocusRepeat repeat;
    std::vector<int> moved;
    for (int i = 0; i < frames; ++i) {
        const std::optional<FocusMove> pressed = i == 0 ? std::optional{FocusMove::Down} : std::nullopt;
        if (repeat.next(
                pressed, [](FocusMove m) { return m == FocusMove::Down; }, frame)) {
            moved.push_back(i);
        }
    }
    return moved;
}

TEST(FocusRepeat, AHeldDirectionRepeatsAfterAWaitThenSteadily) {
    // 0.4 s is passed at frame 13; then every 0.1 s, three frames.
    EXPECT_EQ(movesWhileHeld(12), (std::vector<int>{0}));
    EXPECT_EQ(movesWhileHeld(24), (std::vector<int>{0, 13, 16, 19, 22}));
    // A stalled window's half-second frame makes one move, not five.
    EXPECT_EQ(movesWhileHeld(3, 0.5f), (std::vector<int>{0, 1, 2}));
}

TEST(FocusRepeat, LettingGoOrPressingAnotherWayStartsAgain) {
    FocusRepeat repeat;
    bool downHeld = true;
    const auto held = [&downHeld](FocusMove m) { return m == FocusMove::Down && downHeld; };
    EXPECT_EQ(repeat.next(FocusMove::Down, held, kFrame), FocusMove::Down);
    EXPECT_FALSE(repeat.next(std::nullopt, held, 0.3f));
    // Let go just before the repeat: nothing, and nothing later either.
    downHeld = false;
    EXPECT_FALSE(repeat.next(std::nullopt, held, 0.2f));
    downHeld = true;
    EXPECT_FALSE(repeat.next(std::nullopt, held, 0.5f));
    // A new press moves at once and waits the whole delay again.
    EXPECT_EQ(repeat.next(
                  FocusMove::Right, [](FocusMove m) { return m == FocusMove::Right; }, kFrame),
              FocusMove::Right);
    EXPECT_FALSE(repeat.next(
        std::nullopt, [](FocusMove m) { return m == FocusMove::Right; }, 0.35f));
    EXPECT_EQ(repeat.next(
                  std::nullopt, [](FocusMove m) { return m == FocusMove::Right; }, 0.1f),
              FocusMove::Right);
}

} // namespace
