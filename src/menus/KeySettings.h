#pragma once
// The keys screen, reached from the settings screen: the key of each keyboard action (auto-bounce,
// pause, fullscreen) on a button. Clicking one waits for the next key pressed, which becomes the
// action's key; Escape cancels the wait. A key another action has is swapped with it, so no key
// ever stands for two actions; Escape, Enter, the arrows and K keep their fixed meanings and are
// refused with a word on the notice line. Every change is put into effect and stored at once.

#include "platform/core/Behaviour.h"

#include <array>
#include <string>

namespace platform {
class TextLabel;
struct KeyBindings;
} // namespace platform

namespace Menus {

class KeySettings : public platform::Behaviour {
public:
    /// The actions in the order of their buttons.
    enum Action { AutoBounce, Pause, Fullscreen, kActions };

    /// Each action's button caption, showing its key (or the wait for one).
    std::array<platform::TextLabel*, kActions> keyCaptions{};
    /// A line under the buttons: what to do, or why a key was refused.
    platform::TextLabel* notice = nullptr;

    /// Waits for the next key pressed, for this action (another wait is given up).
    void Listen(int action);
    /// Takes a key for the action waited for, as the keyboard handed it over.
    void TakeKey(std::int32_t key);
    /// Shows every action's key.
    void ShowKeys();

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    platform::KeyBindings* bindings() const;
    void stopListening();

    int listening_ = -1;
};

} // namespace Menus
