/*
 * Builds two texts from the flag and command tables: a roff manual page and a bash completion
 * script. Both walk the tables in order and append to one string, so the table's order is the
 * order readers see. The manual passes table text through roff() and wraps it in font changes
 * afterwards, since escaping last would break the font codes. The completion first collects its
 * case branches and word lists, then sets them into a fixed script. Hidden flags are left out of
 * both.
 */
#include "platform/app/CommandLineDocs.h"

#include "platform/app/CommandLineFlags.h"

#include <algorithm>
#include <map>
#include <vector>

namespace platform {
namespace {

// The manual's sections, in this order. Hidden is left out on purpose, and a group added to the
// enum gets no section until it is listed here.
constexpr FlagGroup kShownGroups[] = {FlagGroup::Play, FlagGroup::Window, FlagGroup::Recording,
                                      FlagGroup::Tests};

// Text as roff prints it: dashes and backslashes escaped, never a control line.
std::string roff(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // A bare dash may be typeset as a hyphen, which can't be pasted back into a shell, and a
        // backslash would start an escape: "--frames" becomes "\-\-frames".
        if (c == '-' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    // A line that begins with a dot or an apostrophe is a request to roff and would not print. The
    // zero-width "\&" in front makes it plain text. Only the start of the text is guarded, so each
    // piece that begins a line needs its own call.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

std::string joined(const std::vector<std::string_view>& words, std::string_view between) {
    std::string out;
    for (const std::string_view word : words) {
        // The separator goes before each word but the first: "house" and "off" with ", " between
        // give "house, off".
        out += out.empty() ? "" : between;
        out += word;
    }
    return out;
}

// "\fB\-\-frames\fR \fIN\fR": a flag and the kind of value it takes, as a synopsis writes it.
std::string flagUsage(const CommandLineFlag& flag) {
    std::string usage = "\\fB" + roff(flag.name) + "\\fR";
    if (!flag.value.empty()) {
        usage += " \\fI" + roff(flag.value) + "\\fR";
    }
    return usage;
}

std::string commandUsage(const CommandLineCommand& command) {
    std::string usage = "\\fB" + roff(command.words) + "\\fR ";
    // An argument that starts with "--" names a row of the flag table and is optional, hence the
    // brackets; any other is a required value. So "save show" ends in [--data-dir DIR] and "save
    // check" in FILE. The flag must be in the table, as the lookup asserts it.
    if (command.argument.starts_with("--")) {
        usage += "[" + flagUsage(commandLineFlag(command.argument)) + "]";
    } else {
        usage += "\\fI" + roff(command.argument) + "\\fR";
    }
    return usage;
}

} // namespace

std::string manualPage(std::string_view version) {
    std::string page = ".TH SKYFLING 6 \"\" \"Skyfling " + roff(version) + "\" \"Games\"\n";
    page += ".SH NAME\nskyfling \\- fling a small shape through the sky with a slingshot\n";
    page += ".SH SYNOPSIS\n.B skyfling\n[\\fIOPTIONS\\fR]\n";
    for (const CommandLineCommand& command : commandLineCommands()) {
        // The break request starts a new line; without it roff would fill the usages into one
        // paragraph.
        page += ".br\n.B skyfling\n" + commandUsage(command) + "\n";
    }
    page +=
        ".SH DESCRIPTION\n"
        "Press, drag and release to launch a small shape, bounce off enemies, collect coins, buy upgrades "
        "and dress the shape in new colours and faces. Without options the game opens its window.\n"
        ".PP\n"
        "A headless run has no window and no audio device and runs as fast as the machine allows with a "
        "fixed frame delta of 1/120 s, so a seeded run is reproducible.\n";
    page += ".SH OPTIONS\n";
    for (const FlagGroup group : kShownGroups) {
        page += ".SS " + roff(flagGroupTitle(group)) + "\n";
        for (const CommandLineFlag& flag : commandLineFlags()) {
            if (flag.group != group) {
                continue;
            }
            // Under .TP the first line is the tag and the next its text. The help in the table has
            // no full stop, because the choices may still follow; the stop is added after them.
            // For --ads the text ends "; NAME is one of house, off."
            page += ".TP\n" + flagUsage(flag) + "\n" + roff(flag.help);
            if (!flag.choices.empty()) {
                page += "; " + roff(flag.value) + " is one of " + roff(joined(flag.choices, ", "));
            }
            page += ".\n";
        }
    }
    // These flags have no row in the table, so they are written out by hand, already escaped.
    page += ".SS General\n.TP\n\\fB\\-\\-version\\fR\nPrint the version and exit.\n"
            ".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\nPrint the flags in these groups and exit.\n";
    page += ".SH COMMANDS\n";
    for (const CommandLineCommand& command : commandLineCommands()) {
        page += ".TP\n" + commandUsage(command) + "\n" + roff(command.help) + ".\n";
    }
    page += ".SH FILES\n.TP\n\\fI$XDG_DATA_HOME/skyfling\\fR (else \\fI~/.local/share/skyfling\\fR)\n"
            "The save, the preferences, the log and the caches of what the first start synthesised and drew; "
            "\\fB\\-\\-data\\-dir\\fR names another folder. One game plays from a folder at a time.\n";
    page +=
        ".SH EXIT STATUS\n0 when the game ends normally; 1 when something on the machine fails (no display, "
        "a full disk, a data folder another game is playing from); 2 for a bad flag, or a world or replay "
        "file the game cannot use.\n";
    return page;
}

std::string bashCompletion() {
    // Holds views into the flag table, which lasts as long as the program, so no copies are
    // needed.
    std::vector<std::string_view> shown;
    std::string valueCases;
    for (const CommandLineFlag& flag : commandLineFlags()) {
        if (flag.group == FlagGroup::Hidden) {
            continue;
        }
        shown.push_back(flag.name);
        if (flag.value.empty()) {
            continue;
        }
        // A value that can't be guessed, such as the N of --frames, gets a bare return: nothing is
        // offered, rather than the flag list, which would be wrong in that place.
        std::string answer = "return";
        if (!flag.choices.empty()) {
            // Fixed choices come before the FILE and DIR tests, so a flag with choices offers just
            // those.
            answer = "COMPREPLY=($(compgen -W \"" + joined(flag.choices, " ") + "\" -- \"$cur\")); return";
        } else if (flag.value == "FILE") {
            answer = "compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- \"$cur\")); return";
        } else if (flag.value == "DIR") {
            answer = "compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -d -- \"$cur\")); return";
        }
        // One branch of the case on the previous word, for example "--frames) return ;;".
        valueCases += "    " + std::string(flag.name) + ") " + answer + " ;;\n";
    }
    // The commands by their first word ("save"), then what each takes after its second ("show").
    std::map<std::string_view, std::vector<std::string_view>> secondWords;
    std::string commandCases;
    for (const CommandLineCommand& command : commandLineCommands()) {
        const std::size_t space = command.words.find(' ');
        // Splits at the first space, so "save show" and "save check" put "show" and "check" under
        // "save". A command's words must therefore hold two words.
        secondWords[command.words.substr(0, space)].push_back(command.words.substr(space + 1));
        const std::string takes =
            command.argument.starts_with("--")
                ? "COMPREPLY=($(compgen -W \"" + std::string(command.argument) + "\" -- \"$cur\"))"
                : "compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- \"$cur\"))";
        commandCases += "        \"" + std::string(command.words) + "\") " + takes + " ;;\n";
    }
    std::vector<std::string_view> commands;
    std::string secondCases;
    // The map has each first word once, so "save" gets a single branch that offers both of its
    // second words.
    for (const auto& [first, seconds] : secondWords) {
        commands.push_back(first);
        secondCases += "        " + std::string(first) + ") COMPREPLY=($(compgen -W \"" +
                       joined(seconds, " ") + "\" -- \"$cur\")); return ;;\n";
    }
    // COMP_CWORD is the index of the word being typed, with 0 for the program's name. The value
    // branches are tried first and return; then index 2 completes a command's second word, and
    // higher indexes its argument.
    std::string script =
        "# bash completion for skyfling, made from its flag table when the game was built\n"
        "_skyfling() {\n"
        "    local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"${COMP_WORDS[COMP_CWORD - 1]}\"\n"
        "    case \"$prev\" in\n";
    script += valueCases;
    script += "    esac\n"
              "    if [ \"$COMP_CWORD\" -eq 2 ]; then\n"
              "        case \"${COMP_WORDS[1]}\" in\n";
    script += secondCases;
    script += "        esac\n"
              "    elif [ \"$COMP_CWORD\" -gt 2 ]; then\n"
              "        case \"${COMP_WORDS[1]} ${COMP_WORDS[2]}\" in\n";
    script += commandCases;
    // Returns only if the command's argument gave a match; otherwise the flags and first words are
    // offered below, as for a word that belongs to no command.
    script += "        esac\n"
              "        [ ${#COMPREPLY[@]} -gt 0 ] && return\n"
              "    fi\n"
              "    COMPREPLY=($(compgen -W \"" +
              joined(shown, " ") + " --help --version " + joined(commands, " ") +
              "\" -- \"$cur\"))\n"
              "}\n"
              "complete -F _skyfling skyfling\n";
    return script;
}

} // namespace platform
