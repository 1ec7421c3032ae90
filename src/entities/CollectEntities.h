#pragma once
// A clean-up trigger: whatever enters it is removed, unless it is tagged "NoCollect".

#include "platform/core/Behaviour.h"

namespace Entities {

class CollectEntities : public platform::Behaviour {
protected:
    void onTriggerEnter(platform::Collider& other) override;
};

} // namespace Entities
