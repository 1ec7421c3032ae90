#pragma once
// Holds every boss arena: the bosses report their lines and their death through it, and every
// restart resets all arenas through it.

#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"
#include "platform/text/Words.h"

#include <string>
#include <vector>

class BossGates;

class BossController : public platform::Behaviour, public platform::UniqueInstance<BossController> {
public:
    /// One slot per boss, indexed by the bosses' bossNr; a world without that arena leaves it empty.
    std::vector<BossGates*> bossGates;

    /// Shows a boss's line on the first arena's label ("" clears it).
    void SetDialogue(const platform::Words& s);
    /// The boss of arena i has died; an index without an arena is ignored.
    void BossFinished(int i);
    /// Every arena back to its state at the start of a run, in order.
    void ResetBosses();

protected:
    void onStart() override;
    void onDestroy() override;
};
