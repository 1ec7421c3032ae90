/*
 * Fades a speech bubble in while its label holds text and out when the text is empty, checking
 * once a frame after the updates.
 */
#include "bosses/SpeechBubble.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

namespace {

constexpr float kEaseIn = 0.25f;
constexpr float kEaseOut = 0.15f;

} // namespace

void SpeechBubble::onEnable() {
    shown_ = false;
    fade(0.0f, 0.0f);
}

void SpeechBubble::onLateUpdate() {
    const bool speaking = text != nullptr && !text->text().empty();
    // Only a change starts a fade; otherwise each frame would restart it.
    if (speaking != shown_) {
        shown_ = speaking;
        fade(speaking ? 1.0f : 0.0f, speaking ? kEaseIn : kEaseOut);
    }
}

void SpeechBubble::fade(float alpha, float seconds) {
    fade(gameObject(), alpha, seconds);
}

void SpeechBubble::fade(platform::GameObject& part, float alpha, float seconds) {
    for (platform::Graphic* g : part.getComponents<platform::Graphic>()) {
        if (seconds > 0.0f) {
            g->crossFadeAlpha(alpha, seconds);
        } else {
            g->setFadeAlpha(alpha);
        }
    }
    // Recursion carries the fade to graphics at every depth below the bubble.
    for (std::size_t i = 0; i < part.childCount(); ++i) {
        fade(part.child(i), alpha, seconds);
    }
}
