#pragma once
// Dresses a picture of the player's shape on the interface as the player is dressed in the world
// (PlayerLook): a pale rim of its own colour just behind it and a small soft highlight near its
// upper left. The rim and the highlight are images of their own, children of the shape's object,
// and follow its sprite, colour and size every frame, so the lobby's figure and the customisation
// preview show the look the player has in play.

#include "platform/core/Behaviour.h"

namespace platform {
class Image;
}

class InterfaceLook : public platform::Behaviour {
public:
    /// The shape's picture; the rim and the highlight are made beside it when the look starts.
    platform::Image* shape = nullptr;

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    void Follow();

    platform::Image* outline_ = nullptr;
    platform::Image* highlight_ = nullptr;
};
