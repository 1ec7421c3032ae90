// The colour-safe palette of the enemy kinds, checked the way a colour-blind player would see it:
// each colour is put through a simulation of protanopia and of deuteranopia (Machado, Oliveira and
// Fernandes 2009, severity 1, applied to linear sRGB), and every two kinds must stay at least
// kMinimumDistance apart in CIELAB (CIE 1976 distance, D65 white) in either, and to normal sight.
// Besides colour, every kind has a drawing of its own (body and decorations), so colour is never
// the only sign.

#include "entities/KindPalette.h"
#include "GameFixture.h"
#include "entities/EnemyKinds.h"
#include "entities/KindPaint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "run/EffectsContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

constexpr double kMinimumDistance = 15.0;

const Matrix kNormal{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
const Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

Triple times(const Matrix& m, const Triple& v) {
    Triple out{};
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    }
    return out;
}

double toLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour as someone with the given sight sees it, in CIELAB.
Triple seenInLab(const platform::Color& c, const Matrix& sight) {
    Triple rgb = times(sight, {toLinear(c.r), toLinear(c.g), toLinear(c.b)});
    for (double& channel : rgb) {
        channel = std::clamp(channel, 0.0, 1.0);
    }
    const Matrix kToXyz{{{0.4124564, 0.3575761, 0.1804375},
                         {0.2126729, 0.7151522, 0.0721750},
                         {0.0193339, 0.1191920, 0.9503041}}};
    const Triple kWhite{0.95047, 1.0, 1.08883};
    const Triple xyz = times(kToXyz, rgb);
    Triple f{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double t = xyz[i] / kWhite[i];
        f[i] = t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    }
    return {116.0 * f[1] - 16.0, 500.0 * (f[0] - f[1]), 200.0 * (f[1] - f[2])};
}

double distance(const Triple& a, const Triple& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// The smallest distance between two kinds of the palette under the given sight, and which two.
struct Closest {
    double distance = 1e9;
    std::string pair;
};

Closest closestPair(const std::vector<std::pair<std::string, platform::Color>>& palette,
                    const Matrix& sight) {
    Closest closest;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        for (std::size_t j = i + 1; j < palette.size(); ++j) {
            const double d =
                distance(seenInLab(palette[i].second, sight), seenInLab(palette[j].second, sight));
            if (d < closest.distance) {
                closest = {d, palette[i].first + " / " + palette[j].first};
            }
        }
    }
    return closest;
}

std::vector<std::pair<std::string, platform::Color>> safePalette() {
    std::vector<std::pair<std::string, platform::Color>> palette;
    for (const Entities::EnemyKind& kind : Entities::enemyKinds()) {
        palette.emplace_back(kind.name, kind.safeColour.value());
    }
    return palette;
}

TEST(KindPalette, TheSimulationMatchesKnownValues) {
    // White stays white and black black for every sight; pure red to a protanope is dark and
    // yellowish, to a deuteranope brighter; a grey is untouched.
    for (const Matrix* sight : {&kNormal, &kProtanopia, &kDeuteranopia}) {
        EXPECT_NEAR(seenInLab({1.0f, 1.0f, 1.0f, 1.0f}, *sight)[0], 100.0, 0.05);
        EXPECT_NEAR(seenInLab({0.0f, 0.0f, 0.0f, 1.0f}, *sight)[0], 0.0, 1e-9);
        const Triple grey = seenInLab({0.5f, 0.5f, 0.5f, 1.0f}, *sight);
        EXPECT_NEAR(grey[1], 0.0, 0.3);
        EXPECT_NEAR(grey[2], 0.0, 0.3);
    }
    const Triple red = seenInLab({1.0f, 0.0f, 0.0f, 1.0f}, kNormal);
    EXPECT_NEAR(red[0], 53.24, 0.05);
    EXPECT_NEAR(red[1], 80.09, 0.05);
    EXPECT_NEAR(red[2], 67.20, 0.05);
    const Triple protanRed = seenInLab({1.0f, 0.0f, 0.0f, 1.0f}, kProtanopia);
    const Triple deutanRed = seenInLab({1.0f, 0.0f, 0.0f, 1.0f}, kDeuteranopia);
    EXPECT_LT(protanRed[0], red[0] - 10.0);
    EXPECT_GT(deutanRed[0], protanRed[0]);
    EXPECT_LT(std::abs(protanRed[1]), std::abs(red[1]) / 3.0);
    // The game's own red and green enemies, which this palette exists for, are close for a
    // deuteranope: the check below can fail.
    const std::vector<std::pair<std::string, platform::Color>> standard = {
        {"Enemy", {0.95f, 0.33f, 0.33f, 1.0f}},        {"SuperSpikeEnemy", {1.0f, 0.52f, 0.12f, 1.0f}},
        {"GoldenEnemy 1", {0.3f, 0.95f, 0.35f, 1.0f}}, {"GoldenEnemy", {1.0f, 0.82f, 0.15f, 1.0f}},
        {"SuccEnemy", {0.35f, 0.5f, 0.15f, 1.0f}},     {"MissileEnemy", {0.8f, 0.4f, 0.2f, 1.0f}},
    };
    EXPECT_LT(closestPair(standard, kDeuteranopia).distance, kMinimumDistance);
}

TEST(KindPalette, EveryTwoKindsStayApartForProtanopesDeuteranopesAndNormalSight) {
    const auto palette = safePalette();
    ASSERT_GE(palette.size(), 2u);
    const struct {
        const char* name;
        const Matrix* sight;
    } sights[] = {{"normal", &kNormal}, {"protanopia", &kProtanopia}, {"deuteranopia", &kDeuteranopia}};
    for (const auto& s : sights) {
        const Closest closest = closestPair(palette, *s.sight);
        EXPECT_GE(closest.distance, kMinimumDistance) << s.name << ": " << closest.pair;
    }
}

// A kind's drawing: its body's sprite and its decorations' sprites, leaving colour aside.
std::multiset<int> drawingOf(platform::GameObject& entity) {
    std::multiset<int> sprites;
    sprites.insert(1000 + static_cast<int>(entity.getComponent<platform::SpriteRenderer>()->sprite()));
    for (std::size_t i = 0; i < entity.childCount(); ++i) {
        if (const auto* r = entity.child(i).getComponent<platform::SpriteRenderer>()) {
            sprites.insert(static_cast<int>(r->sprite()));
        }
    }
    return sprites;
}

TEST(KindPalette, EveryKindIsDrawnInAShapeOfItsOwnAndWearsThePaletteChosen) {
    testsupport::GameFixture game;
    game.runFrames(1);
    std::vector<std::pair<std::string, std::multiset<int>>> drawings;
    for (const bool safe : {false, true}) {
        testsupport::effects().comfort.colourSafe = safe;
        for (const auto& [kind, colour] : safePalette()) {
            platform::GameObject* entity = game.engine->scene().instantiate(kind, {0.0f, 80.0f});
            ASSERT_NE(entity, nullptr) << kind;
            const platform::Color body = entity->getComponent<platform::SpriteRenderer>()->color();
            EXPECT_EQ(body, safe ? colour : entity->getComponent<Entities::KindPaint>()->standard) << kind;
            if (!safe) {
                drawings.emplace_back(kind, drawingOf(*entity));
            }
        }
    }
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        for (std::size_t j = i + 1; j < drawings.size(); ++j) {
            EXPECT_NE(drawings[i].second, drawings[j].second)
                << drawings[i].first << " and " << drawings[j].first << " differ by colour alone";
        }
    }
}

} // namespace
