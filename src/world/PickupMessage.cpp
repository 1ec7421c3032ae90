/*
 * Puts the pop-up at the given position and then plays the sound, which comes even when no pop-up
 * could be instantiated.
 */
#include "world/PickupMessage.h"

#include "audio/AudioManager.h"
#include "platform/core/Scene.h"
#include "run/Feedback.h"

void announcePickup(platform::Scene& scene, const std::string& popUp, platform::Vec2 at,
                    const platform::Words& text) {
    if (platform::GameObject* pop = scene.instantiate(popUp, at)) {
        Run::Feedback::PopUpText(*pop, text);
    }
    Audio::AudioManager::PlayIfPresent("Cash");
}
