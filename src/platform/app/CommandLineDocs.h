#pragma once
// The manual page and the bash completion of the command line, made from its flag table
// (CommandLineFlags) when the game is built, and installed beside it.

#include <string>
#include <string_view>

namespace platform {

/// skyfling(6) in the man macros: the flags the help shows, in its groups, and the commands.
std::string manualPage(std::string_view version);

/// A bash completion for skyfling: the flags the help shows, their fixed values, files and folders
/// for the flags that take them, and the commands.
std::string bashCompletion();

} // namespace platform
