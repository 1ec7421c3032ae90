#pragma once
// Picks the frame of a named moment of play for a screenshot (the contact sheet of
// ./scripts/screens): the lobby, mid-aim, mid-flight, a hit, a death, the run summary and the
// auto-bounce control recharging after its first bounce. It
// watches the game every frame while the bot plays and calls `take` once when the moment has come;
// the window then writes the picture it presents next.

#include "platform/core/Behaviour.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Game {

class MomentShot : public platform::Behaviour {
public:
    enum class Moment { Lobby, Aim, Flight, Hit, Death, Summary, SummaryRest, Recharge };

    /// The moment of a name ("lobby", "aim", "flight", "hit", "death", "summary", "summary-rest",
    /// "recharge"), if it is one.
    static std::optional<Moment> Parse(std::string_view name);

    Moment moment = Moment::Lobby;
    /// Called once, in the frame the moment shows.
    std::function<void()> take;

protected:
    void onUpdate() override;

private:
    /// Whether this frame shows the moment (after the frames some moments wait for).
    bool due(float realDelta);

    bool taken_ = false;
    bool wasPlaying_ = false;
    int kills_ = 0;
    float lobbyFor_ = 0.0f;
    float runFor_ = 0.0f;
    int aimFrames_ = 0;
    float sinceDeath_ = -1.0f;
    float recharging_ = 0.0f;
    int countdown_ = -1;
};

} // namespace Game
