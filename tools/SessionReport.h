#pragma once
// The loudness report's second half: stretches of play recorded by the game (skyfling --headless
// --autoplay --mix-out DIR) measured as heard.

#include <string>
#include <vector>

/// Prints the figures of every recorded stretch, each under its folder's name, then the moments of all of
/// them together; false when a folder holds no recording.
bool printSessions(const std::vector<std::string>& folders);
