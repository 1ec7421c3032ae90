#include "presentation/AnimateLobbyPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <cmath>

void AnimateLobbyPlayer::onStart() {
    defaultScale = gameObject().localScale();
    restPosition = gameObject().localPosition();
}

void AnimateLobbyPlayer::onUpdate() {
    constexpr float kTurn = 6.2831853f;
    // Real time, so the figure idles on while the game is paused.
    time = std::fmod(time + engine().time().unscaledDeltaTime, period);
    const float phase = kTurn * time / period;
    const float squash = breath * std::sin(phase);
    platform::GameObject& object = gameObject();
    object.setLocalScale({defaultScale.x * (1.0f + squash), defaultScale.y * (1.0f - squash)});
    // It bobs on the same breath: lowest as it begins to widen, highest as it begins to draw up.
    object.setLocalPosition({restPosition.x, restPosition.y - bob * std::cos(phase)});
}
