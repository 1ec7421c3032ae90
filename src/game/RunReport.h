#pragma once
// Writes one line per finished run (run number, score, distance, kills, cause of death): the bot's
// output, and what a replay is compared by.

#include "platform/core/Behaviour.h"

#include <ostream>

namespace Game {

class RunReport : public platform::Behaviour {
public:
    explicit RunReport(std::ostream& out) : out_(out) {}

protected:
    void onLateUpdate() override;

private:
    std::ostream& out_;
    bool wasPlaying_ = false;
    int runs_ = 0;
};

} // namespace Game
