/*
 * Picks the boss by the struck object's tag and deals one hit through the shared Boss base, if
 * that instance exists.
 */
#include "bosses/StruckBoss.h"

#include "bosses/CircleBoss.h"
#include "bosses/FinalBoss.h"
#include "platform/core/GameObject.h"

void damageStruckBoss(const platform::GameObject& boss) {
    Boss* hit = boss.compareTag("Pentagon") ? static_cast<Boss*>(FinalBoss::Instance)
                                            : static_cast<Boss*>(CircleBoss::Instance);
    if (hit != nullptr) {
        hit->DamageBoss();
    }
}
