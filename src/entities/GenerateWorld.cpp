/*
 * Walks outwards from the start, adding a random gap to a running x before each piece, first to
 * the right and then to the left.
 */
#include "entities/GenerateWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace Entities {
namespace {

constexpr int kPiecesEachWay = 40;
constexpr int kGapMin = 20;
constexpr int kGapMax = 60;

} // namespace

void GenerateWorld::onStart() {
    platform::Random& random = engine().random();
    for (int i = 0; i < kPiecesEachWay; ++i) {
        distance += static_cast<float>(random.range(kGapMin, kGapMax));
        Place();
    }
    // Without the reset the second walk would begin at the right-hand end, among the pieces
    // already laid.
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
    // Only the width varies: 10 becomes 2 to 7.
    const platform::Vec2 scale = piece->localScale();
    piece->setLocalScale({scale.x * engine().random().range(0.2f, 0.7f), scale.y});
}

} // namespace Entities
