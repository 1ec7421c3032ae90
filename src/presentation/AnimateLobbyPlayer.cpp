/*
 * Swings the object's scale between its starting size and a squashed one, swapping the target
 * whenever the smoothed height comes close to it.
 */
#include "presentation/AnimateLobbyPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SmoothDamp.h"

#include <cmath>

void AnimateLobbyPlayer::onStart() {
    const platform::Vec2 s = gameObject().localScale();
    defaultScale = s;
    squashScale = {s.x, s.y * 0.5f};
    desiredScale = squashScale;
}

void AnimateLobbyPlayer::onUpdate() {
    platform::GameObject& object = gameObject();
    // The turn is per frame, so the figure keeps turning while the game is paused.
    object.setLocalRotation(object.localRotation() - 0.06f);
    const platform::Vec2 scale = object.localScale();
    if (std::fabs(desiredScale.y - scale.y) < 0.01f) {
        // The 0.3 limit tells the two targets apart, so the starting y scale must be at least 0.3
        // and its half below 0.3.
        desiredScale = desiredScale.y < 0.3f ? defaultScale : squashScale;
    }
    object.setLocalScale(platform::smoothDamp(scale, desiredScale, scaleVel, speed, platform::kUnlimitedSpeed,
                                              engine().time().deltaTime));
}
