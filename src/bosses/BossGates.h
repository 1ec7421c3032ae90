#pragma once
// One boss arena, on its entrance trigger: the player flying in closes the two gates and calls up the
// boss in a cut-scene with the camera on the arena; the boss's death opens the gates and, a moment
// of slow motion later, gives the camera back. Every restart puts the arena back as it was.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

#include <string>

namespace platform {
class TextLabel;
}

class BossGates : public platform::Behaviour {
public:
    /// The two gates; inactive (open) until the fight starts.
    platform::ObjectHandle gate1;
    platform::ObjectHandle gate2;
    /// This run's fight has been started.
    bool triggered = false;
    /// Where the boss's lines are shown.
    platform::TextLabel* bosstext = nullptr;
    /// The boss's template.
    std::string boss;
    /// The boss of this run, if one was called up.
    platform::ObjectHandle currentBoss;
    /// Where the boss appears; the camera frames it for the fight.
    platform::ObjectHandle spawnPos;

    /// Opens the gates and schedules the end of the finale.
    void BossFinished();
    /// The arena as at the start of a run.
    void ResetBoss();

protected:
    void onTriggerEnter(platform::Collider& other) override;

private:
    void SpawnBoss();
    void ResetTime();
    void setGates(bool closed);
};
