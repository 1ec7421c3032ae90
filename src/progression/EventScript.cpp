/*
 * Copies the event's count and target from the save record into a bar's width and a label. The
 * bar's authored scale is remembered once at the start, and each refresh scales from it, so
 * refreshes don't build on one another.
 */
#include "progression/EventScript.h"

#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"
#include "save/SaveManager.h"

#include <algorithm>
#include <string>

void EventScript::onStart() {
    registerInstance(this);
    if (platform::GameObject* bar = scene().get(progressBar)) {
        // The full scale must be read before the bar is set to zero, as UpdateProgress multiplies
        // by it.
        fullScale = bar->localScale();
        bar->setLocalScale({0.0f, 0.0f});
    }
    UpdateProgress();
}

void EventScript::onDestroy() {
    clearInstance(this);
}

void EventScript::UpdateProgress() {
    const Game::PlayerSave& save = SaveManager::Instance->state;
    currentKills = save.eventKills;
    desiredKills = save.desiredEventKills;
    if (platform::GameObject* bar = scene().get(progressBar)) {
        // A hand-edited record may hold a target of 0 or a count past it: the bar stays within its frame.
        const float fraction =
            desiredKills > 0
                ? std::clamp(static_cast<float>(currentKills) / static_cast<float>(desiredKills), 0.0f, 1.0f)
                : 1.0f;
        // Only the width changes: 30 of 120 gives 0.25, a quarter of the full width, while a
        // target of 0 gives a full bar.
        bar->setLocalScale({fraction * fullScale.x, fullScale.y});
    }
    const platform::Words kills = platform::Words::number(currentKills);
    const platform::Words target = platform::Words::number(desiredKills);
    platform::Words shown("{0}/{1}", {kills, target});
    if (currentKills == desiredKills) {
        shown = platform::Words("{0}/{1} (UNLOCKED)", {kills, target});
        scene().setActive(unlockText, false);
    }
    if (progress != nullptr) {
        progress->setText(std::move(shown));
    }
}
