#pragma once
// The floating number of a hit or a payout: it rises, shrinks and fades, then removes its pop-up.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"
#include "platform/text/Words.h"

#include <string>

namespace platform {
class GameObject;
class TextLabel;
} // namespace platform

class ScorePop : public platform::Behaviour {
public:
    /// The object that rises and shrinks.
    platform::ObjectHandle score;
    platform::TextLabel* textMesh = nullptr;
    /// The pop-up's root, removed at the end.
    platform::ObjectHandle parent;
    platform::Vec2 desiredPosition, velPos;
    platform::Vec2 desiredScale, velScale;
    float moveSpeed = 1.0f;
    float scaleSpeed = 1.0f;
    /// How far the number rises: world units in the world, reference pixels on the interface.
    float rise = 2.0f;

    /// Sets the shown text.
    void SetText(platform::Words s);
    /// Sets the text of the pop-up made from a pop-up template, the number on its first child.
    static void ShowOn(platform::GameObject& popUp, const platform::Words& text);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void DestroySelf();
};
