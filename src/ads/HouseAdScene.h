#pragma once
// The little film a house advert's card plays, drawn with the game's own sprites on a stage of the
// card: the player's shape hopping from enemy to enemy, the shape bouncing on a boss, or the shop's
// items taking turns under the selection ring with their prices. It loops seamlessly on real time
// (the game stands still behind a card) and is laid out in reference pixels from the stage's middle.

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/SpriteId.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {
class Image;
class TextLabel;
} // namespace platform

class HouseAdScene : public platform::Behaviour {
public:
    enum class Kind : std::uint8_t { Bounce, Boss, Shop };

    /// One drawn thing of the stage: its image, the face on it (may be null) and a label (may be null).
    struct Actor {
        platform::Image* body = nullptr;
        platform::Image* face = nullptr;
        platform::TextLabel* label = nullptr;
    };
    /// The stage's things, in the order they are drawn; the film uses as many as it needs.
    std::vector<Actor> actors;
    /// The stage's size in reference pixels.
    platform::Vec2 stage{560.0f, 190.0f};

    /// Starts a film from its beginning, with the player's shape and colour.
    void Play(Kind kind, platform::SpriteId shape, platform::Color colour);
    Kind kind() const { return kind_; }

    /// Seconds of one hop of the shape.
    static constexpr float kHopSeconds = 0.6f;
    /// Where a shape hopping along the stops is, t seconds in: an arc from each stop to the next, one
    /// hop each, rising `height` above the higher of its two ends; after the last stop it goes back
    /// the way it came, so the film loops without a jump. The index of the stop it last touched
    /// comes with it.
    struct Hop {
        platform::Vec2 at;
        int stop = 0;
        /// Seconds since it touched that stop.
        float since = 0.0f;
    };
    static Hop HopAt(std::span<const platform::Vec2> stops, float height, float t);

protected:
    void onUpdate() override;

private:
    void Show();
    /// Lays the ground along the stage's foot (the first two things) and gives its top.
    float Ground();
    void ShowBounce();
    void ShowBoss();
    void ShowShop();
    void Place(std::size_t actor, platform::SpriteId sprite, platform::Color colour, platform::Vec2 at,
               platform::Vec2 size);
    void Hide(std::size_t from);

    Kind kind_ = Kind::Bounce;
    platform::SpriteId shape_ = platform::SpriteId::Circle;
    platform::Color colour_{1.0f, 1.0f, 1.0f, 1.0f};
    float time_ = 0.0f;
};
