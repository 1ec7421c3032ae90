#pragma once
// What the auto-bounce control tells the player, followed from the player's own flags frame by
// frame: ready, flying (and how much of the flight is left), or recharging (how far it has come and
// the seconds still to wait). It also decides when the control explains itself: the first time it
// recharges in a game, and again whenever it is pressed while it cannot start a bounce.

#include <cstdint>

namespace Player {

class AutoCharge {
public:
    enum class Phase : std::uint8_t { Ready, Bouncing, Recharging };
    /// How long the explanation stays, in real seconds.
    static constexpr float kHintSeconds = 4.0f;

    /// Follows the player over one frame: its flags now, the lengths of a bounce and of the
    /// cool-down and the frame's game time (both run in game time), and the frame's real time.
    void Update(bool ready, bool bouncing, float bounceSeconds, float cooldownSeconds, float delta,
                float realDelta);
    /// A press on the control that could not start a bounce: the explanation shows again.
    void Refused();

    Phase phase() const { return phase_; }
    /// The lit share of the ring, 0 to 1: whole when ready, what is left of a bounce, how far a
    /// recharge has come.
    float ring() const;
    /// Whole seconds until a recharge ends, rounded up; 0 unless recharging.
    int secondsLeft() const;
    /// Whether the explanation shows now.
    bool hintShowing() const { return hintLeft_ > 0.0f; }

private:
    Phase phase_ = Phase::Ready;
    float elapsed_ = 0.0f;
    float length_ = 0.0f;
    float hintLeft_ = 0.0f;
    bool explained_ = false;
};

} // namespace Player
