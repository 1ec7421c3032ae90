#pragma once
// The browser's command line: the page's address takes the options for play and tests as its query
// ("?autoplay&seed=3&seconds=60&frames=900&mute&ads=off&delta=fixed", also "fps", "log-input" and
// "report-runs"),
// turned here into the arguments the command line takes for them. Nothing else is taken, so no
// address can name a file or a folder.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The arguments (after the program's name) a query stands for, with or without its leading "?";
/// nothing, with `error` saying why, for a key it does not take or a value that key cannot have.
/// Values may be percent-encoded; a key given twice counts with its last value.
std::optional<std::vector<std::string>> argumentsFromQuery(std::string_view query, std::string& error);

/// The page's query in the browser; nothing anywhere else.
std::optional<std::string> pageQuery();

} // namespace platform
