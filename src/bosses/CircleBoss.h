#pragma once
// The first boss: a circle with a crown of spikes, fought in its arena. Its phases, hits and finale
// are the shared boss's; this names its health bar, its spell length and its reward.

#include "bosses/Boss.h"
#include "platform/core/UniqueInstance.h"

class CircleBoss : public Boss, public platform::UniqueInstance<CircleBoss> {
public:
    HpBar* hpBar = nullptr;

protected:
    HpBar* bar() const override { return hpBar; }
    void registerSelf() override { registerInstance(this); }
    void unregisterSelf() override { clearInstance(this); }
    int vulnerableLength() const override { return 150; }
    int killScore() const override { return bossNr * 1000000 + 1000000; }
    int popUpScore() const override { return killScore(); }
};
