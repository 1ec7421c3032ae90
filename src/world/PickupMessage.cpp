/*
 * Shows a pickup's text and plays its sound; a missing pop-up, child or ScorePop drops only the
 * text, and the sound still plays.
 */
#include "world/PickupMessage.h"

#include "audio/AudioManager.h"
#include "platform/core/Scene.h"
#include "progression/ScorePop.h"

void announcePickup(platform::Scene& scene, const std::string& popUp, platform::Vec2 at,
                    const std::string& text) {
    if (platform::GameObject* pop = scene.instantiate(popUp, at)) {
        if (pop->childCount() > 0) {
            if (auto* shown = pop->child(0).getComponent<ScorePop>()) {
                shown->SetText(text);
            }
        }
    }
    Audio::AudioManager::PlayIfPresent("Cash");
}
