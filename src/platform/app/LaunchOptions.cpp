/*
 * Turns argv into a filled LaunchOptions in two passes. The add functions first register the flags
 * with CLI11, which writes plain switches and a few names straight into the options and the other
 * values into a ValueText as raw text. After a successful parse, readValues converts that text and
 * checks ranges and combinations that CLI11 was not told about. Help, version and bad input all
 * end in LaunchMode::Exit with a status, so the caller needs no exception handling for them. The
 * mode is settled last, once the values have been accepted.
 */
#include "platform/app/LaunchOptions.h"

#include "platform/app/CommandLineFlags.h"
#include "platform/app/CommandLineValues.h"
#include "platform/app/RenderDrivers.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace platform {
namespace {

// CLI11 has its own exit code for each kind of parse error; they are all replaced by this one,
// which parseLaunch also returns for a bad page address.
constexpr int kBadUsage = 2;

// The values taken as text, read strictly once the whole line is parsed.
struct ValueText {
    std::string frames;
    std::string seconds;
    std::string seed;
    // Shared by the top-level --data-dir and the one of `save show`, so a single check in
    // readValues serves both.
    std::string dataDir;
    std::string size;
    std::string screenshot;
    std::string record;
    std::string replay;
    std::string fastForward;
    std::string frameTimes;
    std::string mixOut;
    std::string world;
    // A window is already the default, so this is just a target for the flag: what --windowed adds
    // is its conflict with --fullscreen.
    bool windowed = false;
};

// Sets an option's help, value kind, group and fixed values from its row of the flag table.
CLI::Option* described(CLI::Option* option, const CommandLineFlag& row) {
    option->description(std::string(row.help))->group(std::string(flagGroupTitle(row.group)));
    if (!row.value.empty()) {
        option->type_name(std::string(row.value));
    }
    if (!row.choices.empty()) {
        // Checked while CLI11 parses, so a value outside the row's choices surfaces as a
        // ParseError in parseCommandLine and never reaches readValues.
        option->check(CLI::IsMember(std::vector<std::string>(row.choices.begin(), row.choices.end())));
    }
    return option;
}

// A flag of the table that takes no value, or one that takes its value as text.
CLI::Option* add(CLI::App& app, std::string_view name, bool& target) {
    const CommandLineFlag& row = commandLineFlag(name);
    return described(app.add_flag(std::string(row.name), target), row);
}
// The type of the target picks the overload: a bool field makes a switch, a std::string field
// makes an option that consumes a value. Changing a field's type therefore changes the command
// line's syntax.
CLI::Option* add(CLI::App& app, std::string_view name, std::string& target) {
    const CommandLineFlag& row = commandLineFlag(name);
    return described(app.add_option(std::string(row.name), target), row);
}

void addPlayFlags(CLI::App& app, LaunchOptions& o, ValueText& text) {
    // Has to be registered before the recording and test flags, which look it up by name to tie
    // their own options to it.
    add(app, "--headless", o.headless);
    add(app, "--frames", text.frames);
    add(app, "--seconds", text.seconds);
    add(app, "--seed", text.seed);
    add(app, "--data-dir", text.dataDir);
    add(app, "--mute", o.mute);
    add(app, "--ads", o.ads);
    add(app, "--autoplay", o.autoplay);
    add(app, "--report-runs", o.reportRuns);
    add(app, "--world", text.world);
}

void addWindowFlags(CLI::App& app, LaunchOptions& o, ValueText& text) {
    // CLI11 makes an exclusion mutual, so stating it on one of the two flags refuses the pair in
    // either order.
    add(app, "--windowed", text.windowed)->excludes(add(app, "--fullscreen", o.fullscreen));
    add(app, "--size", text.size);
    add(app, "--fps", o.showFps);
    add(app, "--render-driver", o.renderDriver);
}

void addRecordingFlags(CLI::App& app, ValueText& text) {
    CLI::Option* record = add(app, "--record", text.record);
    CLI::Option* replay = add(app, "--replay", text.replay)->excludes(record);
    // A dependency works one way: --replay alone is fine, while --fast-forward without it fails in
    // the parse.
    add(app, "--fast-forward", text.fastForward)->needs(replay);
    // The headless back end draws nothing, so there would be no picture to save.
    add(app, "--screenshot", text.screenshot)->excludes(app.get_option("--headless"));
}

// For the scripts and end-to-end cases that drive or measure the game, not for play.
void addTestFlags(CLI::App& app, LaunchOptions& o, ValueText& text) {
    // get_option throws when the name is not registered, so addRecordingFlags must have run by
    // now.
    CLI::Option* screenshot = app.get_option("--screenshot");
    CLI::Option* onSignal = add(app, "--screenshot-on-signal", o.screenshotOnSignal)->needs(screenshot);
    // The contact sheet (scripts/screens): the screenshot waits for a moment of play the game names.
    add(app, "--screenshot-moment", o.screenshotMoment)->needs(screenshot)->excludes(onSignal);
    add(app, "--log-input", o.logInput);
    add(app, "--fixed-delta", o.fixedDelta);
    // Frame-cost measurement (scripts/frametime).
    add(app, "--no-post", o.noPostProcessing);
    add(app, "--frame-times", text.frameTimes)->excludes(app.get_option("--headless"));
    // The mix as heard (scripts/loudness).
    add(app, "--mix-out", text.mixOut)->needs(app.get_option("--headless"));
    // Checks of the renderer (tests/e2e/render_scene.sh).
    add(app, "--test-scene", o.testScene);
}

void addSaveCommand(CLI::App& app, LaunchOptions& o, ValueText& text) {
    auto* saveCommand = app.add_subcommand("save", "Inspect the save text");
    // A bare `save` is a parse error: exactly one of show and check has to follow.
    saveCommand->require_subcommand(1);
    const CommandLineCommand& showRow = commandLineCommand("save show");
    const CommandLineCommand& checkRow = commandLineCommand("save check");
    auto* show = saveCommand->add_subcommand("show", std::string(showRow.help));
    // The row's argument is looked up in the flag table like a top-level flag. readValues later
    // counts it on this subcommand as --data-dir, so the two names must agree, or that count
    // throws. The group set here replaces the one from the flag table.
    add(*show, showRow.argument, text.dataDir)->group("Options");
    auto* check = saveCommand->add_subcommand("check", std::string(checkRow.help));
    check->add_option(std::string(checkRow.argument), o.saveCheckFile, std::string(checkRow.argumentHelp))
        ->type_name("")
        ->required();
}

// Ends the start with the bad-usage status after a message naming the option and what it got.
bool refuse(LaunchOptions& o, const std::string& option, const std::string& expected,
            const std::string& got) {
    // Returns false so that readValues can report the problem, set the exit status and stop in one
    // return statement.
    std::fprintf(stderr, "%s: expected %s, got \"%s\"\n", option.c_str(), expected.c_str(), got.c_str());
    o.mode = LaunchMode::Exit;
    o.exitCode = kBadUsage;
    return false;
}

// Reads the values given as text into the options; false (said why) at the first one out of range.
bool readValues(const CLI::App& app, const ValueText& text, LaunchOptions& o) {
    const CLI::App* show = app.get_subcommand("save")->get_subcommand("show");
    // parseSize runs only when the flag was given, which leaves the default 1280 by 720 in place
    // otherwise. It writes straight into the options.
    if (app.count("--size") > 0 && !parseSize(text.size, o.width, o.height)) {
        return refuse(o, "--size", "WxH with sides from 64 to 16384 pixels", text.size);
    }
    o.sizeGiven = app.count("--size") > 0;
    if (app.count("--frames") > 0) {
        o.frames = parseWhole(text.frames);
        if (!o.frames || *o.frames < 1 || *o.frames > 1000000000) {
            return refuse(o, "--frames", "a whole number of frames from 1 to 1000000000", text.frames);
        }
    }
    if (app.count("--seconds") > 0) {
        o.seconds = parseReal(text.seconds);
        // parseReal has already refused "nan", which matters here: both comparisons would be false
        // for it and let it through.
        if (!o.seconds || *o.seconds < 0.001 || *o.seconds > 1.0e7) {
            return refuse(o, "--seconds", "a number of seconds from 0.001 to 10000000", text.seconds);
        }
    }
    if (app.count("--seed") > 0) {
        // The full 64-bit range is valid, including 0, so there is no range check after the parse.
        // Without the flag the seed stays 1.
        const std::optional<std::uint64_t> value = parseWhole(text.seed);
        if (!value) {
            return refuse(o, "--seed", "a whole number from 0 to 18446744073709551615", text.seed);
        }
        o.seed = *value;
    }
    // Either place may give the folder. An empty path is refused rather than stored, since a set
    // dataDir counts as one that was asked for.
    if (app.count("--data-dir") > 0 || show->count("--data-dir") > 0) {
        if (text.dataDir.empty()) {
            return refuse(o, "--data-dir", "the path of a folder", text.dataDir);
        }
        o.dataDir = text.dataDir;
    }
    if (app.count("--screenshot") > 0) {
        // A screenshot needs something that decides when it is taken: a frame limit, the signal or
        // a named moment. CLI11's needs() would demand all of the listed options, so this
        // either-or rule is checked by hand.
        if (app.count("--frames") == 0 && !o.screenshotOnSignal && o.screenshotMoment.empty()) {
            std::fprintf(stderr, "--screenshot needs --frames N or --screenshot-on-signal\n");
            o.mode = LaunchMode::Exit;
            o.exitCode = kBadUsage;
            return false;
        }
        o.screenshot = text.screenshot;
    }
    // Whether the flag was counted decides, not whether the text is empty, so an unset optional
    // keeps meaning that the flag was not given. The path itself is copied as written.
    if (app.count("--record") > 0) {
        o.record = text.record;
    }
    if (app.count("--replay") > 0) {
        o.replay = text.replay;
    }
    if (app.count("--fast-forward") > 0) {
        // Must come after --frames has been read, because the two are compared. With --frames 100,
        // a value of 99 is taken and leaves one frame to draw, while 100 is refused. Without
        // --frames just the upper bound applies, and 0 skips nothing.
        const std::optional<std::uint64_t> value = parseWhole(text.fastForward);
        if (!value || *value > 1000000000) {
            return refuse(o, "--fast-forward", "a whole number of frames from 0 to 1000000000",
                          text.fastForward);
        }
        // At least the last frame is drawn, so there is a picture to see (or to write).
        if (o.frames && *value >= *o.frames) {
            return refuse(o, "--fast-forward", "fewer frames than --frames " + std::to_string(*o.frames),
                          text.fastForward);
        }
        o.fastForward = *value;
    }
    if (app.count("--frame-times") > 0) {
        o.frameTimes = text.frameTimes;
    }
    if (app.count("--mix-out") > 0) {
        o.mixOut = text.mixOut;
    }
    if (app.count("--world") > 0) {
        o.world = text.world;
    }
    if (app.count("--render-driver") > 0) {
        // SDL would quietly pick another driver for a name it lacks.
        const std::vector<std::string> drivers = renderDriverNames();
        if (std::find(drivers.begin(), drivers.end(), o.renderDriver) == drivers.end()) {
            // Joined for the message: drivers "a" and "b" give "a, b", the separator being left
            // out before the first name.
            std::string names;
            for (const std::string& name : drivers) {
                names += (names.empty() ? "" : ", ") + name;
            }
            return refuse(o, "--render-driver", "a render driver of this machine (" + names + ")",
                          o.renderDriver);
        }
    }
    return true;
}

} // namespace

LaunchOptions parseCommandLine(int argc, char** argv, const char* versionText) {
    LaunchOptions o;
    CLI::App app{"Skyfling: fling the shape, bounce on enemies, keep the combo going.", "skyfling"};
    app.set_version_flag("--version", versionText);
    ValueText text;
    // The options keep references to o and text, so both must stay alive and in place until the
    // parse is done. The order of these calls matters as well: the recording flags look up
    // --headless, and the test flags look up --headless and --screenshot.
    addPlayFlags(app, o, text);
    addWindowFlags(app, o, text);
    addRecordingFlags(app, text);
    addTestFlags(app, o, text);
    addSaveCommand(app, o, text);

    try {
        // CLI11 reports help and version as exceptions too. Both types derive from ParseError, so
        // their handlers must stand before the general one, or asking for help would end with the
        // bad-usage status.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        o.mode = LaunchMode::Exit;
        o.exitCode = app.exit(e);
        return o;
    } catch (const CLI::CallForVersion& e) {
        o.mode = LaunchMode::Exit;
        o.exitCode = app.exit(e);
        return o;
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; its return value is dropped in favour of kBadUsage.
        app.exit(e);
        o.mode = LaunchMode::Exit;
        o.exitCode = kBadUsage;
        return o;
    }
    // readValues has already printed the reason and set the mode and exit status.
    if (!readValues(app, text, o)) {
        return o;
    }
    if (app.count("--test-scene") > 0) {
        o.mode = LaunchMode::TestScene;
    }
    // Decided after the test scene, so a save subcommand wins when both are on the command line.
    const CLI::App* save = app.get_subcommand("save");
    if (save->get_subcommand("show")->parsed()) {
        o.mode = LaunchMode::SaveShow;
    } else if (save->get_subcommand("check")->parsed()) {
        o.mode = LaunchMode::SaveCheck;
    }
    return o;
}

} // namespace platform
