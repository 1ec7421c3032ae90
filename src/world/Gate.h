#pragma once
// A shape gate: a wall with a zone in front of it. Entering the zone turns the gate translucent green
// and lets the player through when the player's shape is the gate's, and translucent red and solid
// otherwise; the decision is taken anew at every entry.

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

#include <string>

namespace platform {
class BoxCollider;
class SpriteRenderer;
} // namespace platform

class Gate : public platform::Behaviour {
public:
    /// The shape name (as the save record stores the current shape) that may pass.
    std::string gateKey;
    platform::Color openColor;
    platform::Color closedColor;
    /// The gate's own sprite and solid wall; the entry zone is a trigger collider beside them.
    platform::SpriteRenderer* sprite = nullptr;
    platform::BoxCollider* boxCollider = nullptr;

protected:
    void onStart() override;
    void onTriggerEnter(platform::Collider& other) override;
};
