#pragma once
// Lays out the world pieces once, at random spacing on both sides of the start.

#include "platform/core/Behaviour.h"

#include <string>

namespace Entities {

class GenerateWorld : public platform::Behaviour {
public:
    /// Template of one world piece.
    std::string worldPiece;

protected:
    void onStart() override;

private:
    void Place();

    float distance = 0.0f;
};

} // namespace Entities
