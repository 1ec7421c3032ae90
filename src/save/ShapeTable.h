#pragma once
// The player's shape and face sprites by index. The shape index is the same everywhere: the shape
// buttons, the save record's `currentShapeInt` and its unlock arrays.
// Shape index: 0 ball, 1 cube, 2 triangle, 3 pentagon, 4 heart, 5 blob. Face index 0 is "no face".

#include "platform/render/SpriteId.h"

#include <array>
#include <cstddef>

namespace Game {

using SpriteTable = std::array<platform::SpriteId, 6>;

inline constexpr SpriteTable kShapeSprites{platform::SpriteId::Circle,   platform::SpriteId::Square,
                                           platform::SpriteId::Triangle, platform::SpriteId::Pentagon,
                                           platform::SpriteId::Heart,    platform::SpriteId::Blob};
/// Face 1 is the kill event's reward; the others are shown on locked buttons.
inline constexpr SpriteTable kFaceSprites{platform::SpriteId::None,          platform::SpriteId::FaceCool,
                                          platform::SpriteId::FaceHappy,     platform::SpriteId::FaceWink,
                                          platform::SpriteId::FaceSurprised, platform::SpriteId::FaceEyes};

/// The sprite of an index; an index out of range (a hand-edited save) gives entry 0.
constexpr platform::SpriteId spriteAt(const SpriteTable& table, int i) {
    return i >= 0 && i < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(i)] : table[0];
}

} // namespace Game
