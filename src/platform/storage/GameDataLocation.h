#pragma once
// Where the game's own read-only data (the world layout) lives. An installed game looks beside its
// executable, at the same relative place the install put it, so it runs from any prefix; a game run
// from its build folder falls back to the data folder of the source tree it was built from.

#include <filesystem>

namespace platform {

/// The folder holding world.txt and the rest of the game's shipped data.
std::filesystem::path gameDataDirectory();

} // namespace platform
