#pragma once
// The on-screen auto-bounce control: a press on it (touch or mouse) starts an auto-bounce, and its
// frame's tint shows readiness, white when ready and grey while a bounce runs or cools down. The
// game controller shows it during runs when the upgrade is owned.
//
// Round it, a ring of dots tells how much of a bounce is left (gold, draining) and how far a
// recharge has come (filling); while it recharges the seconds left take the icon's place. The key
// that starts a bounce is named on a small cap at its foot. The first recharge of a game, and any
// press while it recharges, bring a short line beside it saying why it is grey and when it is back.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"
#include "platform/text/Words.h"
#include "player/AutoCharge.h"

#include <string>
#include <vector>

namespace platform {
class Graphic;
class TextLabel;
} // namespace platform

class AutoButton : public platform::Behaviour, public platform::UniqueInstance<AutoButton> {
public:
    /// The control's image, tinted by readiness.
    platform::Graphic* sr = nullptr;
    /// The ring's dots, clockwise from the top.
    std::vector<platform::Graphic*> ring;
    /// The bounce's icon, shown unless a recharge counts down.
    platform::Graphic* icon = nullptr;
    /// The seconds left of a recharge.
    platform::TextLabel* seconds = nullptr;
    /// The key's cap and its name.
    platform::ObjectHandle keyCap;
    platform::TextLabel* keyName = nullptr;
    /// The explanation beside the control.
    platform::ObjectHandle hint;
    platform::TextLabel* hintText = nullptr;

    /// White when b, grey otherwise; the control's visibility is not touched.
    void SetActive(bool b);
    /// What the control tells now.
    const Player::AutoCharge& charge() const { return charge_; }
    /// The explanation's words for a recharge with this many seconds left.
    static platform::Words HintWords(int secondsLeft);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void Show();

    Player::AutoCharge charge_;
};
