#pragma once
// The bubble behind a boss's lines: it eases in when a line appears and out when the line is cleared,
// everything drawn on it together (its plate, its shadow, the line). It starts hidden whenever it is
// shown, with the layer it lies on too, and eases in with the next line rather than showing the line
// it was hidden with fading out.

#include "platform/core/Behaviour.h"

namespace platform {
class Graphic;
class TextLabel;
} // namespace platform

class SpeechBubble : public platform::Behaviour {
public:
    /// The line the boss speaks.
    platform::TextLabel* text = nullptr;

protected:
    void onEnable() override;
    void onLateUpdate() override;

private:
    void fade(float alpha, float seconds);
    static void fade(platform::GameObject& part, float alpha, float seconds);
    bool shown_ = false;
};
