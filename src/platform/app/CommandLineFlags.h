#pragma once
// The command line's flags and commands as one table: the parser (LaunchOptions), --help, the manual
// page and the shell completion are all made from it, so none of them can name a flag the others lack.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

/// The help's groups, in the order it shows them. Hidden flags are for the scripts that drive the
/// game (a screenshot on a signal, at a named moment): taken, but shown nowhere.
enum class FlagGroup : std::uint8_t { Play, Window, Recording, Tests, Hidden };

struct CommandLineFlag {
    std::string_view name;
    /// The kind of value it takes (N, S, DIR, WxH, FILE or NAME); empty for a flag that takes none.
    std::string_view value;
    FlagGroup group;
    std::string_view help;
    /// The values a NAME may be, where they are a fixed few (the parser takes no other).
    std::vector<std::string_view> choices = {};
};

/// The program's subcommands ("save show"), each with its one argument: a flag of the table or a
/// positional value.
struct CommandLineCommand {
    std::string_view words;
    std::string_view help;
    std::string_view argument;
    std::string_view argumentHelp;
};

/// The group's title as the help shows it; empty for hidden flags.
std::string_view flagGroupTitle(FlagGroup group);

std::span<const CommandLineFlag> commandLineFlags();
/// The row of a flag the table has (asserts that it has it).
const CommandLineFlag& commandLineFlag(std::string_view name);

std::span<const CommandLineCommand> commandLineCommands();
/// The row of a subcommand the table has (asserts that it has it).
const CommandLineCommand& commandLineCommand(std::string_view words);

} // namespace platform
