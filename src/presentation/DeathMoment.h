#pragma once
// The moment a run ends, made unmistakable: a white flash over the whole screen that fades at once,
// and bursts at the place of death (a shock ring, a flare, shards in the player's colour) on top of
// the death's own effect and shake. It only shows: nothing waits for it and it draws none of the
// game's random numbers, so the bot, replays and a player's next press are exactly as without it.

#include "platform/core/Behaviour.h"

#include <string>

namespace platform {
class Image;
}

class DeathMoment : public platform::Behaviour {
public:
    /// The full-screen veil that flashes (kept faded out between deaths).
    platform::Image* flash = nullptr;
    /// Templates of the bursts instantiated where the player died; the shards take its colour.
    std::string ring;
    std::string flare;
    std::string shards;

    /// Peak opacity of the flash, and the real seconds it takes to fade.
    static constexpr float kFlashAlpha = 0.55f;
    static constexpr float kFlashSeconds = 0.3f;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void show();

    bool wasPlaying_ = false;
};
