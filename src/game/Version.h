#pragma once

namespace Game {

/// The game's version, as `skyfling --version` prints it.
const char* versionText();

} // namespace Game
