#pragma once
// The "save" subcommands of the command line; both run without a display or an audio device.

#include <filesystem>
#include <iosfwd>
#include <string>

// `save show`: prints to `out` the record the game would load from `dataDir` at its next start (the
// default record when none is stored), and to `err` what it found: no save, or a damaged one and what
// the game will do with it. It only reads: no file or folder is written, moved or created, and the
// recovery stays with the game's start. 0 for a healthy save or none, 1 for a damaged one.
int runSaveShow(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);

// `save check FILE|-`: reads a save text from `file` (or `stdinStream` for "-") and prints the text the
// game would store for it. Each problem goes to `err` with its line and field; then the result is 1.
// Values that are valid but outside what the game writes (a level of -1, a sensitivity of 99) are
// warnings naming the field; they alone leave the result 0, since the game stores them unchanged.
int runSaveCheck(const std::string& file, std::istream& stdinStream, std::ostream& out, std::ostream& err);
