#pragma once
// Writes one line per finished run (run number, score, distance, kills, the run's XP, the level and
// money after it, cause of death): the bot's output, and what a replay is compared by.

#include "platform/core/Behaviour.h"

#include <ostream>
#include <string>

namespace Game {

class RunReport : public platform::Behaviour {
public:
    explicit RunReport(std::ostream& out) : out_(out) {}

    /// Writes the state of the run in progress when the program stops ("stopped ...").
    void writeStop();

protected:
    void onLateUpdate() override;

private:
    /// Writes the heading and the run's figures, without ending the line.
    void writeFigures(const std::string& heading);
    /// Writes what the run summary credited: the run's XP, then the save's level and money.
    void writeProgress();

    std::ostream& out_;
    bool wasPlaying_ = false;
    int runs_ = 0;
};

} // namespace Game
