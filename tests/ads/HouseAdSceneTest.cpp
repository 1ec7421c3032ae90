// The house advert's film: the shape's hops touch every stop on time, arc above them and never
// through the ground, and go back the way they came so that the loop never jumps; every card plays
// a film, and the shop's and the boss's come round among the messages.

#include "ads/HouseAdScene.h"
#include "ads/HouseAdCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace {

using platform::Vec2;

const std::array<Vec2, 4> kStops{{{-200.0f, -50.0f}, {-60.0f, 10.0f}, {60.0f, -20.0f}, {200.0f, -50.0f}}};
constexpr float kHeight = 30.0f;
constexpr float kHop = HouseAdScene::kHopSeconds;

TEST(HouseAdScene, HopsTouchEveryStopOnTimeThereAndBack) {
    // Out along the stops and home again: stop k at hop k out, and at hop 2(n-1) - k home.
    const int n = static_cast<int>(kStops.size());
    for (int hop = 0; hop < 2 * (n - 1); ++hop) {
        const int stop = hop < n ? hop : 2 * (n - 1) - hop;
        const HouseAdScene::Hop h =
            HouseAdScene::HopAt(kStops, kHeight, static_cast<float>(hop) * kHop + 1e-4f);
        EXPECT_NEAR(h.at.x, kStops[static_cast<std::size_t>(stop)].x, 0.5f) << hop;
        EXPECT_NEAR(h.at.y, kStops[static_cast<std::size_t>(stop)].y, 0.5f) << hop;
        EXPECT_EQ(h.stop, stop) << hop;
        EXPECT_NEAR(h.since, 0.0f, 1e-3f);
    }
}

TEST(HouseAdScene, ArcsRiseAboveBothEndsAndTheLoopNeverJumps) {
    const float loop = 2.0f * static_cast<float>(kStops.size() - 1) * kHop;
    Vec2 last = HouseAdScene::HopAt(kStops, kHeight, 0.0f).at;
    float largestStep = 0.0f;
    for (float t = 0.01f; t <= 2.0f * loop; t += 0.01f) {
        const HouseAdScene::Hop h = HouseAdScene::HopAt(kStops, kHeight, t);
        const int next = h.stop + (static_cast<int>(t / (loop * 0.5f)) % 2 == 0 ? 1 : -1);
        const Vec2 a = kStops[static_cast<std::size_t>(h.stop)];
        const Vec2 b =
            kStops[static_cast<std::size_t>(std::clamp(next, 0, static_cast<int>(kStops.size()) - 1))];
        EXPECT_GE(h.at.y, std::min(a.y, b.y) - 0.01f) << "below the lower end at " << t;
        EXPECT_LE(h.at.y, std::max(a.y, b.y) + kHeight * 1.5f) << "far above the arc at " << t;
        largestStep = std::max(largestStep, (h.at - last).length());
        last = h.at;
    }
    // 0.01 s of the fastest hop: 140 units in 0.6 s, and the arc's climb.
    EXPECT_LT(largestStep, 6.0f) << "the shape jumped";
    // Mid-hop the shape is above the higher end: an arc, not a slide.
    const HouseAdScene::Hop middle = HouseAdScene::HopAt(kStops, kHeight, kHop * 0.5f);
    EXPECT_GT(middle.at.y, kStops[1].y + kHeight * 0.5f);
}

TEST(HouseAdScene, EveryCardPlaysAFilmAndAllThreeComeRound) {
    std::set<HouseAdScene::Kind> films;
    for (int index = 0; index < 12; ++index) {
        platform::Words heading;
        platform::Words text;
        films.insert(HouseAdCard::Message(index, 10, 1500, heading, text));
        EXPECT_FALSE(heading.empty());
        EXPECT_FALSE(text.empty());
    }
    EXPECT_EQ(films,
              (std::set{HouseAdScene::Kind::Bounce, HouseAdScene::Kind::Boss, HouseAdScene::Kind::Shop}));
}

} // namespace
