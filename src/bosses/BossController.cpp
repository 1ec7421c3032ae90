#include "bosses/BossController.h"

#include "bosses/BossGates.h"
#include "bosses/StruckBoss.h"
#include "platform/ui/TextLabel.h"
#include "player/Neighbours.h"

// The player's rockets strike the bosses through the controller, which stands while any arena does.
void BossController::onStart() {
    registerInstance(this);
    Player::Neighbours::strikeBoss.fill(this, damageStruckBoss);
}

void BossController::onDestroy() {
    clearInstance(this);
    Player::Neighbours::strikeBoss.empty(this);
}

void BossController::SetDialogue(const platform::Words& s) {
    // Every arena shares the one speech bubble; the first arena the world has holds its label.
    for (BossGates* gates : bossGates) {
        if (gates != nullptr) {
            if (gates->bosstext != nullptr) {
                gates->bosstext->setText(s);
            }
            return;
        }
    }
}

void BossController::BossFinished(int i) {
    // Both bounds are tested before the cast, since a negative index would turn into a huge
    // unsigned one.
    if (i >= 0 && i < static_cast<int>(bossGates.size()) &&
        bossGates[static_cast<std::size_t>(i)] != nullptr) {
        bossGates[static_cast<std::size_t>(i)]->BossFinished();
    }
}

void BossController::ResetBosses() {
    for (BossGates* gates : bossGates) {
        if (gates != nullptr) {
            gates->ResetBoss();
        }
    }
}
