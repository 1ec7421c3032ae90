/*
 * Holds the colour-safe palette as one constant table and looks colours up in it by template name.
 * Repaint does not use the table: it has each KindPaint in the scene apply the colours stored on
 * its own entity.
 */
#include "entities/KindPalette.h"

#include "entities/KindPaint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <array>

namespace Entities {
namespace {

using platform::Color;

// The keys are compared whole and case-sensitively, so "GoldenEnemy" and "GoldenEnemy 1" are
// separate kinds. A new row needs the array size raised with it.
const std::array<std::pair<std::string_view, Color>, 13> kSafe{{
    {"Enemy", {0.835f, 0.369f, 0.0f, 1.0f}},                // vermillion
    {"SpikeEnemy", {0.95f, 0.95f, 0.95f, 1.0f}},            // white
    {"SuperSpikeEnemy", {0.902f, 0.624f, 0.0f, 1.0f}},      // orange
    {"SuperDuperSpikeEnemy", {0.8f, 0.475f, 0.655f, 1.0f}}, // reddish purple
    {"DirectionEnemy", {0.337f, 0.706f, 0.914f, 1.0f}},     // sky blue
    {"DetDirectionEnemy", {0.0f, 0.62f, 0.451f, 1.0f}},     // bluish green
    {"GoldenEnemy", {0.941f, 0.894f, 0.259f, 1.0f}},        // yellow
    {"GoldenEnemy 1", {0.9f, 1.0f, 0.5f, 1.0f}},            // pale lime
    {"HealerEnemy", {0.9f, 0.8f, 0.7f, 1.0f}},              // peach
    {"BlackHole", {0.03f, 0.02f, 0.06f, 1.0f}},             // the hole stays black
    {"MissileEnemy", {0.8f, 0.7f, 0.4f, 1.0f}},             // tan
    {"GravityEnemy", {0.2f, 0.5f, 1.0f, 1.0f}},             // blue
    {"SuccEnemy", {1.0f, 1.0f, 0.7f, 1.0f}},                // pale yellow
}};

} // namespace

std::span<const std::pair<std::string_view, Color>> KindPalette::safeColours() {
    return kSafe;
}

std::optional<Color> KindPalette::safeColour(std::string_view kind) {
    const auto found =
        std::find_if(kSafe.begin(), kSafe.end(), [kind](const auto& k) { return k.first == kind; });
    if (found == kSafe.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Set colourSafe before calling this, since Paint reads it. Objects without a KindPaint are passed
// over.
void KindPalette::Repaint(platform::Scene& scene) {
    scene.forEachObject([](platform::GameObject& o) {
        if (auto* paint = o.getComponent<KindPaint>()) {
            paint->Paint();
        }
    });
}

} // namespace Entities
