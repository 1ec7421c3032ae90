#pragma once
// The notices play sends up to the look of a run: the text of a pop-up (a hit's points, a payout),
// slow motion's look while the player aims, the auto-bounce's look, the camera framed on a boss.
// The floors that show them (the score, the post-processing, the camera) fill in a slot as they are
// created and empty it as they go; a notice with its slot empty shows nothing. One object of the
// scene holds the slots, so a scene built afresh starts with none.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"
#include "platform/text/Words.h"

#include <functional>
#include <string>

namespace platform {
class GameObject;
}

namespace Run {

class Feedback : public platform::Behaviour, public platform::UniqueInstance<Feedback> {
public:
    /// Writes the text on a pop-up made from its template.
    std::function<void(platform::GameObject& popUp, const platform::Words& text)> popUpText;
    /// Slow motion's look comes in (true) or goes (false).
    std::function<void(bool on)> slowMotion;
    /// The auto-bounce's look starts.
    std::function<void()> autoBounce;
    /// The camera frames the object at this zoom; no object gives the camera back to the player.
    std::function<void(platform::ObjectHandle at, float zoom)> frame;

    static void PopUpText(platform::GameObject& popUp, const platform::Words& text) {
        if (Instance != nullptr && Instance->popUpText) {
            Instance->popUpText(popUp, text);
        }
    }
    static void SlowMotion(bool on) {
        if (Instance != nullptr && Instance->slowMotion) {
            Instance->slowMotion(on);
        }
    }
    static void AutoBounce() {
        if (Instance != nullptr && Instance->autoBounce) {
            Instance->autoBounce();
        }
    }
    static void Frame(platform::ObjectHandle at, float zoom) {
        if (Instance != nullptr && Instance->frame) {
            Instance->frame(at, zoom);
        }
    }

protected:
    void onCreate() override { registerInstance(this); }
    void onDestroy() override { clearInstance(this); }
};

} // namespace Run
