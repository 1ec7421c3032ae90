#pragma once
// The house advert on screen: a card about Skyfling itself (a tip, a feature, or how far the kill
// event has come) over a dark veil, with a little film of the game and one control to leave it. The
// full-screen card's control counts down to its skip ("SKIP IN 3", then "SKIP"); the rewarded card
// counts down to its reward and may be closed at any time for nothing. While it shows, game time
// stands still behind it, the music steps back, and only its own control takes the pointer; it runs
// on real time.

#include "ads/HouseAdScene.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/text/Words.h"

#include <string>

namespace platform {
class Graphic;
class TextLabel;
} // namespace platform

class HouseAdService;

class HouseAdCard : public platform::Behaviour {
public:
    platform::ObjectHandle root;
    platform::TextLabel* title = nullptr;
    platform::TextLabel* body = nullptr;
    platform::TextLabel* countdown = nullptr;
    platform::TextLabel* closeCaption = nullptr;
    /// The control's plate, drawn at half strength until it may be used.
    platform::Graphic* closePlate = nullptr;
    HouseAdScene* film = nullptr;

    /// The player's close button: the card closes if it may, or says no.
    void Close();
    /// The message a show with this index carries (they take turns), and the film it plays.
    static HouseAdScene::Kind Message(int index, int eventKills, int eventTarget, platform::Words& heading,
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
