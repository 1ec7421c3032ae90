#pragma once
// The on-screen auto-bounce control: a press on it (touch or mouse) starts an auto-bounce, and its
// tint shows readiness, white when ready and grey while a bounce runs or cools down. The game
// controller shows it during runs when the upgrade is owned.

#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"

namespace platform {
class Graphic;
}

class AutoButton : public platform::Behaviour, public platform::UniqueInstance<AutoButton> {
public:
    /// The control's image, tinted by readiness.
    platform::Graphic* sr = nullptr;

    /// White when b, grey otherwise; the control's visibility is not touched.
    void SetActive(bool b);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
};
