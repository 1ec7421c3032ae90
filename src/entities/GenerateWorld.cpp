/*
 * Scatters copies of one template along x in two passes, first to the right of x = 0 and then to
 * the left. Both passes share distance as a running position, which Place reads, so it must be
 * stepped before each call.
 */
#include "entities/GenerateWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace Entities {
namespace {

constexpr int kPiecesEachWay = 40;
constexpr int kGapMin = 20;
constexpr int kGapMax = 60;

// The pieces are scenery: their spacing and widths draw from a stream of their own, not the game's.
platform::Random& sceneryRandom(platform::Engine& engine) {
    return engine.stream("scenery");
}

} // namespace

void GenerateWorld::onStart() {
    platform::Random& random = sceneryRandom(engine());
    for (int i = 0; i < kPiecesEachWay; ++i) {
        distance += static_cast<float>(random.range(kGapMin, kGapMax));
        Place();
    }
    // Back to zero, or the left pass would start from the last piece on the right.
    distance = 0.0f;
    for (int i = 0; i < kPiecesEachWay; ++i) {
        distance -= static_cast<float>(random.range(kGapMin, kGapMax));
        Place();
    }
}

void GenerateWorld::Place() {
    platform::GameObject* piece =
        scene().instantiate(worldPiece, {distance, gameObject().position().y}, gameObject().rotation());
    if (piece == nullptr) {
        return;
    }
    // Only the width varies, to between 0.2 and 0.7 of the template's own.
    const platform::Vec2 scale = piece->localScale();
    piece->setLocalScale({scale.x * sceneryRandom(engine()).range(0.2f, 0.7f), scale.y});
}

} // namespace Entities
