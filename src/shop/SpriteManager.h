#pragma once
// The scene-wide lookup of the player's shape sprites and the extra face sprites, by the indices of
// the shape table.

#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"
#include "platform/render/SpriteId.h"
#include "save/ShapeTable.h"

#include <array>

class SpriteManager : public platform::Behaviour, public platform::UniqueInstance<SpriteManager> {
public:
    platform::SpriteId circle = platform::SpriteId::Circle;
    platform::SpriteId cube = platform::SpriteId::Square;
    platform::SpriteId triangle = platform::SpriteId::Triangle;
    platform::SpriteId pentagon = platform::SpriteId::Pentagon;
    platform::SpriteId heart = platform::SpriteId::Heart;
    platform::SpriteId blob = platform::SpriteId::Blob;
    std::array<platform::SpriteId, 6> shapes = Game::kShapeSprites;
    std::array<platform::SpriteId, 6> extra = Game::kFaceSprites;

    /// The shape sprite of an index; out-of-range indices (a hand-edited save) show the ball.
    platform::SpriteId GetShapeSprite(int i) const;
    /// The face sprite of an index; out-of-range indices show no face.
    platform::SpriteId GetExtraSprite(int i) const;

protected:
    void onCreate() override { registerInstance(this); }
    void onDestroy() override { clearInstance(this); }
};
