#pragma once
// In the lobby the player's figure wears the saved look as it changes (a colour or shape chosen, a
// shape bought); during a run the player's own restart has applied it and nothing here interferes.

#include "platform/core/Behaviour.h"

namespace Game {

class LobbyLook : public platform::Behaviour {
protected:
    void onUpdate() override;
};

} // namespace Game
