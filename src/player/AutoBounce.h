#pragma once
// The auto-bounce's collector: a trigger area around the player that lists every enemy entering it
// while it is active. The auto-bounce flies at the nearest listed enemy that still exists. Entries are
// never removed, so the list also says whether anything was ever in reach.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"

#include <vector>

class AutoBounce : public platform::Behaviour, public platform::UniqueInstance<AutoBounce> {
public:
    /// Every "Enemy" object that entered while active, destroyed ones included, in order of entry.
    std::vector<platform::ObjectHandle> enemies;

    /// The nearest live entry to the parent's position (the first of equals), or nullptr.
    platform::GameObject* GetClosestTarget() const;
    /// Starts (true) or stops (false) collecting.
    void Activate(bool b);
    /// The number of entries, destroyed ones included.
    int GetTargets() const { return static_cast<int>(enemies.size()); }

protected:
    void onCreate() override;
    void onDestroy() override;
    void onTriggerEnter(platform::Collider& other) override;
};
