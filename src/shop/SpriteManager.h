#pragma once
// The scene-wide lookup of the player's shape sprites and the extra face sprites, by index.
// Shape index: 0 ball, 1 cube, 2 triangle, 3 pentagon, 4 heart, 5 blob. Face index 0 is "no face".

#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"
#include "platform/render/SpriteId.h"

#include <array>

class SpriteManager : public platform::Behaviour, public platform::UniqueInstance<SpriteManager> {
public:
    /// The game's own shape and face sprites, by index; a scene may set others.
    static constexpr std::array<platform::SpriteId, 6> kShapes{
        platform::SpriteId::Circle,   platform::SpriteId::Square, platform::SpriteId::Triangle,
        platform::SpriteId::Pentagon, platform::SpriteId::Heart,  platform::SpriteId::Blob};
    /// Face 1 is the kill event's reward; the others are shown on locked buttons.
    static constexpr std::array<platform::SpriteId, 6> kFaces{
        platform::SpriteId::None,     platform::SpriteId::FaceCool,      platform::SpriteId::FaceHappy,
        platform::SpriteId::FaceWink, platform::SpriteId::FaceSurprised, platform::SpriteId::FaceEyes};

    platform::SpriteId circle = platform::SpriteId::Circle;
    platform::SpriteId cube = platform::SpriteId::Square;
    platform::SpriteId triangle = platform::SpriteId::Triangle;
    platform::SpriteId pentagon = platform::SpriteId::Pentagon;
    platform::SpriteId heart = platform::SpriteId::Heart;
    platform::SpriteId blob = platform::SpriteId::Blob;
    std::array<platform::SpriteId, 6> shapes = kShapes;
    std::array<platform::SpriteId, 6> extra = kFaces;

    /// The shape sprite of an index; out-of-range indices (a hand-edited save) show the ball.
    platform::SpriteId GetShapeSprite(int i) const;
    /// The face sprite of an index; out-of-range indices show no face.
    platform::SpriteId GetExtraSprite(int i) const;

protected:
    void onCreate() override { registerInstance(this); }
    void onDestroy() override { clearInstance(this); }
};
