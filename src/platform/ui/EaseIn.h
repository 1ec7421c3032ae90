#pragma once
// Eases a screen in when it is shown: its object grows from a little smaller to its full size while
// a graphic (the screen's veil) fades in, over a quarter of a second of real time, quick at first and
// settling at the end, so nothing snaps into place.

#include "platform/core/Behaviour.h"

namespace platform {

class Graphic;

class EaseIn : public Behaviour {
public:
    /// Seconds of real time from shown to settled.
    float duration = 0.25f;
    /// The scale it starts from.
    float fromScale = 0.96f;
    /// Faded in with it; may be none.
    Graphic* fade = nullptr;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void show(float t);
    float age_ = 0.0f;
};

} // namespace platform
