#pragma once
// A shape lying in the world that unlocks itself for the customisation screen when taken. The pickup
// is stored in the save at once, so that it cannot be lost to a closed game.

#include "platform/core/Behaviour.h"

#include <string>

namespace Game {
class PlayerSave;
}

class ShapePickup : public platform::Behaviour {
public:
    /// Pop-up template for the message.
    std::string scoreFx;

protected:
    /// The save flag the pickup sets.
    virtual bool& Flag(Game::PlayerSave& state) const = 0;
    /// Whether a collider entering the trigger takes the shape.
    virtual bool TakenBy(const platform::Collider& other) const = 0;

    void onTriggerEnter(platform::Collider& other) override;
};
