#pragma once
// The burst that answers a purchase: a ring that grows and fades over the interface, pinned to the
// world point where the pointer was, so that it shows above the shop's panels and follows the shake.

#include "platform/core/Behaviour.h"

class PurchaseBurst : public platform::Behaviour {
public:
    /// Seconds of real time from the click to gone.
    float lifetime = 0.45f;
    /// How much the ring grows over its life.
    float growth = 2.6f;

protected:
    void onUpdate() override;

private:
    float age_ = 0.0f;
};
