// The edge arrow's placement: it points at the nearest place just out of view, sits inside the safe
// area on the line towards it, stays out of the HUD's top rows, and hides when nothing is near; and
// every portal the shipped world builds is one it may point at.

#include "presentation/EdgeArrow.h"

#include "GameFixture.h"
#include "game/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "world/Teleport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A 16:9 view of 32 by 18 world units around (100, 10).
const platform::Vec2 kCentre{100.0f, 10.0f};
const platform::Vec2 kHalf{16.0f, 9.0f};
const platform::Color kPortal{0.35f, 0.75f, 1.0f, 1.0f};
const platform::Color kArena{1.0f, 0.4f, 0.35f, 1.0f};

struct ArrowCase {
    const char* name;
    std::vector<EdgeArrow::Target> targets;
    bool shown;
    platform::Vec2 at;
    float rotation;
    platform::Color color;
};

TEST(EdgeArrowTest, PointsAtTheNearestPlaceJustOutOfView) {
    // Safe margin: (4 % + half of 4.5 %) of the 18-unit side = 1.125 units.
    const ArrowCase cases[] = {
        {"nothing at all", {}, false, {}, 0.0f, {}},
        {"in view", {{{110.0f, 12.0f}, kPortal}}, false, {}, 0.0f, {}},
        {"too far", {{{100.0f + 16.0f + 25.0f, 10.0f}, kPortal}}, false, {}, 0.0f, {}},
        {"right, level",
         {{{125.0f, 10.0f}, kPortal}},
         true,
         {100.0f + 16.0f - 1.125f, 10.0f},
         -90.0f,
         kPortal},
        {"left, level", {{{80.0f, 10.0f}, kArena}}, true, {100.0f - 16.0f + 1.125f, 10.0f}, 90.0f, kArena},
        {"below", {{{100.0f, -5.0f}, kPortal}}, true, {100.0f, 10.0f - 9.0f + 1.125f}, 180.0f, kPortal},
        {"the nearer of two",
         {{{140.0f, 10.0f}, kPortal}, {{75.0f, 10.0f}, kArena}},
         true,
         {100.0f - 16.0f + 1.125f, 10.0f},
         90.0f,
         kArena},
        // Straight up would land on the HUD: held down to 24 % of the view below its top.
        {"above", {{{100.0f, 25.0f}, kPortal}}, true, {100.0f, 10.0f + 9.0f * 0.52f}, 0.0f, kPortal},
    };
    const EdgeArrow arrow;
    for (const ArrowCase& c : cases) {
        const auto place = arrow.Place(kCentre, kHalf, c.targets);
        ASSERT_EQ(place.has_value(), c.shown) << c.name;
        if (!place) {
            continue;
        }
        EXPECT_NEAR(place->position.x, c.at.x, 1e-3f) << c.name;
        EXPECT_NEAR(place->position.y, c.at.y, 1e-3f) << c.name;
        EXPECT_NEAR(std::remainder(place->rotationDegrees - c.rotation, 360.0f), 0.0f, 1e-3f) << c.name;
        EXPECT_EQ(place->color, c.color) << c.name;
    }
}

TEST(EdgeArrowTest, EveryPortalOfTheWorldIsOneItMayPointAt) {
    testsupport::GameFixture game;
    game.runFrames(2);
    ASSERT_NE(Game::GameController::Instance, nullptr);
    std::vector<platform::ObjectHandle> portals;
    game.engine->scene().forEachObject([&](platform::GameObject& o) {
        if (o.getComponent<Teleport>() != nullptr) {
            portals.push_back(o.handle());
        }
    });
    // The shipped world's portals: those the layout places, the home portal and the courses' exits.
    ASSERT_GE(portals.size(), 7u);
    std::vector<platform::ObjectHandle> known = Game::GameController::Instance->portals;
    const auto order = [](platform::ObjectHandle a, platform::ObjectHandle b) { return a.index < b.index; };
    std::sort(portals.begin(), portals.end(), order);
    std::sort(known.begin(), known.end(), order);
    EXPECT_EQ(known, portals);
}

} // namespace
