/*
 * Holds the flag and command tables and hands out views of them and lookups by name. The rows are
 * built once at start-up and never change, so the spans and references given out stay valid while
 * the program runs. They must not be used from another source file's static initialisers, which
 * may run before the tables exist. Lookups go through rowNamed, which expects the name to be
 * present, so text typed by a player has to be searched for in the span instead.
 */
#include "platform/app/CommandLineFlags.h"

#include <algorithm>
#include <cassert>

namespace platform {
namespace {

// Columns are name, value, group, help and choices. Order matters within a group, as the manual
// prints the rows as they stand. Help is written without a final full stop, because the manual
// adds one. The value word also steers the completion: FILE offers files, DIR offers folders, and
// a NAME without choices, as in --render-driver, offers nothing.
const std::vector<CommandLineFlag> kFlags{
    {"--headless", "", FlagGroup::Play, "Run without a window or audio device"},
    {"--frames", "N", FlagGroup::Play, "Stop after N frames (1 to 1000000000)"},
    {"--seconds", "S", FlagGroup::Play, "Stop after S seconds of unscaled game time (0.001 to 10000000)"},
    {"--seed", "N", FlagGroup::Play, "Seed of the random draws (a seeded headless run is reproducible)"},
    {"--data-dir", "DIR", FlagGroup::Play, "Folder of the save, preferences and log"},
    {"--mute", "", FlagGroup::Play, "No sound"},
    {"--ads", "NAME", FlagGroup::Play, "Adverts: house (our own, no network) or off", {"house", "off"}},
    {"--autoplay", "", FlagGroup::Play, "Let the bot play; prints one line per finished run"},
    {"--report-runs", "", FlagGroup::Play, "Print the bot's line per finished run for a game played by hand"},
    {"--world", "FILE", FlagGroup::Play, "World layout file to build the scene from"},

    {"--windowed", "", FlagGroup::Window, "Start in a window"},
    {"--fullscreen", "", FlagGroup::Window, "Start in desktop fullscreen"},
    {"--size", "WxH", FlagGroup::Window, "Window size in pixels (for example 720x1280)"},
    {"--fps", "", FlagGroup::Window, "Show the frame time"},
    {"--render-driver", "NAME", FlagGroup::Window,
     "SDL render driver this machine has (software, opengl, ...)"},

    {"--record", "FILE", FlagGroup::Recording, "Record the seed, every frame's input and delta to FILE"},
    {"--replay", "FILE", FlagGroup::Recording, "Play back a recorded FILE to the same result"},
    {"--fast-forward", "N", FlagGroup::Recording,
     "With --replay: play its first N frames at once, unseen, then on"},
    {"--screenshot", "FILE", FlagGroup::Recording, "Write frame --frames N to this PNG file, then exit"},

    {"--log-input", "", FlagGroup::Tests,
     "Log every press, release and key press the window takes, with its frame number"},
    {"--fixed-delta", "", FlagGroup::Tests,
     "Give each frame the headless run's fixed 1/120 s, whatever the real time, so a window plays the "
     "same run as --headless"},
    {"--no-post", "", FlagGroup::Tests, "Draw without post-processing"},
    {"--frame-times", "FILE", FlagGroup::Tests,
     "Write each frame's busy milliseconds and sprites drawn to FILE, one line a frame"},
    {"--mix-out", "DIR", FlagGroup::Tests,
     "With --headless: keep what the mixer puts out and write it into DIR at the end (the mix, the "
     "limiter's gains, what played when)"},
    {"--test-scene",
     "NAME",
     FlagGroup::Tests,
     "Show the renderer's check scene instead of the game",
     {"render", "render-post"}},

    {"--screenshot-on-signal", "", FlagGroup::Hidden,
     "Write the --screenshot PNG when sent SIGUSR1 (once the input before it has played out), then exit"},
    {"--screenshot-moment", "NAME", FlagGroup::Hidden,
     "Write the --screenshot PNG at a moment of play: lobby, aim, flight, hit, death, summary, "
     "summary-rest or recharge"},
};

// Columns are words, help, argument and argumentHelp. "save show" takes a flag, named exactly as
// in the table above because the manual looks it up there, and its argumentHelp is empty since
// that row has the help. "save check" takes a positional value, so it explains the value here.
const std::vector<CommandLineCommand> kCommands{
    {"save show", "Print the stored save text exactly as stored", "--data-dir", ""},
    {"save check", "Read a save text and print what the game would store", "FILE",
     "Save text to read, or - for standard input"},
};

// The row of a table whose key is `key`; the callers name only rows the table has.
template <typename Row>
const Row& rowNamed(const std::vector<Row>& table, std::string_view Row::*field, std::string_view key) {
    // The member pointer picks the key column, so one search serves both tables: name for flags,
    // words for commands. It goes row by row, and the first match wins.
    const auto row = std::find_if(table.begin(), table.end(), [&](const Row& r) { return r.*field == key; });
    // Where asserts are compiled out nothing stops a missing key, and reading the end iterator is
    // undefined, so callers must keep to names in the table.
    assert(row != table.end());
    return *row;
}

} // namespace

std::string_view flagGroupTitle(FlagGroup group) {
    switch (group) {
    case FlagGroup::Play:
        return "Play";
    case FlagGroup::Window:
        return "Window";
    case FlagGroup::Recording:
        return "Recording";
    case FlagGroup::Tests:
        return "Tests";
    case FlagGroup::Hidden:
        break;
    }
    return "";
}

std::span<const CommandLineFlag> commandLineFlags() {
    // The span refers to the table itself and copies no rows.
    return kFlags;
}

const CommandLineFlag& commandLineFlag(std::string_view name) {
    return rowNamed(kFlags, &CommandLineFlag::name, name);
}

std::span<const CommandLineCommand> commandLineCommands() {
    return kCommands;
}

const CommandLineCommand& commandLineCommand(std::string_view words) {
    return rowNamed(kCommands, &CommandLineCommand::words, words);
}

} // namespace platform
