#pragma once
// The bubble behind a boss's lines: it eases in when a line appears and out when the line is cleared.

#include "platform/core/Behaviour.h"

namespace platform {
class Graphic;
class TextLabel;
} // namespace platform

class SpeechBubble : public platform::Behaviour {
public:
    /// The line the boss speaks.
    platform::TextLabel* text = nullptr;
    /// The bubble's panel.
    platform::Graphic* panel = nullptr;

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    void fade(float alpha, float seconds);
    bool shown_ = false;
};
