#pragma once
// Writes one line per finished run (run number, score, distance, kills, the run's XP, the level and
// money after it, cause of death), and a line for each thing found or opened in the world on the way
// ("frame 812 found key 1", "frame 903 opened key hole 1", "frame 960 entered a course", "frame 2210
// left the course"): the bot's output, what a replay is compared by, and where a test finds the
// frames worth a screenshot.

#include "platform/core/Behaviour.h"
#include "progression/LevelController.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace Game {

class RunReport : public platform::Behaviour {
public:
    explicit RunReport(std::ostream& out) : out_(out) {}

    /// Writes the state of the run in progress when the program stops ("stopped ...").
    void writeStop();

protected:
    void onLateUpdate() override;

private:
    /// Writes the heading and a run's figures, without ending the line.
    void writeFigures(const std::string& heading, const LevelController::RunFigures& figures);
    /// Writes what the run summary credited: the run's XP, then the save's level and money.
    void writeProgress();
    /// Writes a line for every key or shape found, key hole opened and course entered or left since
    /// the last frame.
    void writeWorldEvents();

    std::ostream& out_;
    bool wasPlaying_ = false;
    int runs_ = 0;
    long frame_ = 0;
    /// What the world looked like at the last frame: found keys and shapes, open key holes, the
    /// obstacle mode.
    std::array<bool, 5> found_{};
    std::vector<bool> open_;
    bool obstacle_ = false;
};

} // namespace Game
