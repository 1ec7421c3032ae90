#pragma once
// The statistics screen: the save record's long-term counters (kills, distance, high score, level and
// deaths), refreshed whenever the screen is shown, and the erase of every saved thing.

#include "platform/core/Behaviour.h"

namespace platform {
class TextLabel;
}

class Stats : public platform::Behaviour {
public:
    platform::TextLabel* kills = nullptr;
    platform::TextLabel* dist = nullptr;
    platform::TextLabel* highscore = nullptr;
    platform::TextLabel* level = nullptr;
    platform::TextLabel* death = nullptr;

    /// Stops the music, deletes every stored key and loads the scene again, which starts from a new
    /// record. The screen asks the player to confirm before it calls this.
    void DeleteStats();

protected:
    void onEnable() override;
};
