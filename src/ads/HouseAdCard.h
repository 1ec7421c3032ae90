#pragma once
// The house advert on screen: a card about Skyfling itself (a tip, a feature, or how far the kill
// event has come) over a dark veil, with its countdown and its close button. While it shows, game
// time stands still behind it, the music steps back, and only its own button takes the pointer; it
// runs on real time.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/text/Words.h"

#include <string>

namespace platform {
class TextLabel;
class Button;
} // namespace platform

class HouseAdService;

class HouseAdCard : public platform::Behaviour {
public:
    platform::ObjectHandle root;
    platform::TextLabel* title = nullptr;
    platform::TextLabel* body = nullptr;
    platform::TextLabel* countdown = nullptr;
    platform::Button* closeButton = nullptr;
    platform::TextLabel* closeCaption = nullptr;

    /// The player's close button.
    void Close();
    /// The message a show with this index carries (they take turns).
    static void Message(int index, int eventKills, int eventTarget, platform::Words& heading,
                        platform::Words& text);

protected:
    void onUpdate() override;

private:
    void Open();
    void Shut();
    void Refresh();

    HouseAdService* service_ = nullptr;
    bool open_ = false;
    int shows_ = 0;
    float heldTimeScale_ = 1.0f;
};
