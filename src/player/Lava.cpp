#include "player/Lava.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collision.h"
#include "player/PlayerMovement.h"

void Lava::burn(const platform::Collision& collision) {
    platform::GameObject* other = collision.other;
    if (other == nullptr) {
        return;
    }
    const platform::Layers& layers = engine().layers();
    if (other->layer() == layers.index("Player")) {
        if (Player::PlayerMovement::Instance != nullptr) {
            Player::PlayerMovement::Instance->KillPlayer("lava");
        }
    } else if (other->layer() == layers.index("Enemy")) {
        scene().destroy(*other);
    }
}
