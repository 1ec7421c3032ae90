#pragma once
// The "save" subcommands of the command line; both run without a display or an audio device.

#include <filesystem>
#include <iosfwd>
#include <string>

// `save show`: loads the save in `dataDir` as the game's start would (creating the default record when
// there is none) and prints the stored text exactly. 0 on success, 1 when the store is unusable.
int runSaveShow(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);

// `save check FILE|-`: reads a save text from `file` (or `stdinStream` for "-") and prints the text the
// game would store for it. Each problem goes to `err` with its line and field; then the result is 1.
// Values that are valid but outside what the game writes (a level of -1, a sensitivity of 99) are
// warnings naming the field; they alone leave the result 0, since the game stores them unchanged.
int runSaveCheck(const std::string& file, std::istream& stdinStream, std::ostream& out, std::ostream& err);
