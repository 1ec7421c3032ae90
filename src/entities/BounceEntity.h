#pragma once
// The normal enemy and the base of every bounceable kind: a hit heals the player a little, pushes
// the player up when the player's own body made it, then adds the kind's own effect.

#include "platform/core/Behaviour.h"
#include "player/IEntity.h"

namespace platform {
class SpriteRenderer;
}

namespace Entities {

class BounceEntity : public platform::Behaviour, public IEntity {
public:
    /// The push given to the player when the player's body touched the entity.
    virtual void Bounce(Player::PlayerMovement& player);
    void Act(Player::PlayerMovement& player, bool isPlayer) override;
    int GetScore() const override;
    platform::Color GetColor() const final;

protected:
    /// The kind's extra effect, whoever made the hit.
    virtual void SpecificAct(Player::PlayerMovement& player);
    /// The zone or heart look, then a random turn.
    void onStart() override;
    /// Cubes in the cube zone, hearts for a heart-shaped player; otherwise the template's sprite.
    void ApplyLook();
    /// Plays a named sound when the game has sound, heard from where the entity is.
    void Play(const char* name) const;

    static constexpr int kHitHeal = 25;
};

} // namespace Entities
