#pragma once
// The last boss: it fights like the circle boss with a shorter spell and a spinning charge, and its
// death drops a key and the pentagon and opens the home portal where it died.

#include "bosses/Boss.h"
#include "platform/core/UniqueInstance.h"

#include <string>

class FinalBoss : public Boss, public platform::UniqueInstance<FinalBoss> {
public:
    FinalBoss() { health = 50.0f; }

    HpBar* healthBar = nullptr;
    /// Templates of the dropped key and pentagon collectibles.
    std::string key;
    std::string pentagon;

    /// Writes the list the next phase is drawn from, one phase a line.
    void PrintPhases() const;

protected:
    HpBar* bar() const override { return healthBar; }
    void registerSelf() override { registerInstance(this); }
    void unregisterSelf() override { clearInstance(this); }
    void onHealthScaled() override;
    int vulnerableLength() const override { return 130; }
    std::vector<int> freshPhases() const override { return {kCharge, kVulnerable, kMissiles}; }
    void onNewList(int previous) override;
    float chargeTorque() const override { return 50.0f; }
    int killScore() const override { return bossNr * 1000000; }
    int popUpScore() const override { return 1000000; }
    void dropLoot(platform::Vec2 at) override;
    void afterKill(platform::Vec2 at) override;
};
