#pragma once
// A key floating in the world: the player takes it by flying through it, and it is kept in the save
// for good. Key 1, 2 or 3 opens the key holes of the same number.

#include "platform/core/Behaviour.h"

#include <string>

class Key : public platform::Behaviour {
public:
    /// Which key: 1, 2 or 3 (any other number is taken without opening anything).
    int keyNr = 1;
    /// Pop-up template for the message.
    std::string scoreFx;

protected:
    void onTriggerEnter(platform::Collider& other) override;
};
