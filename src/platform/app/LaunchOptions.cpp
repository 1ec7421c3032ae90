#include "platform/app/LaunchOptions.h"

#include "platform/app/CommandLineValues.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>

namespace platform {
namespace {

constexpr int kBadUsage = 2;

// The values taken as text, read strictly once the whole line is parsed.
struct ValueText {
    std::string frames;
    std::string seconds;
    std::string seed;
    std::string dataDir;
    std::string size;
    std::string screenshot;
    std::string record;
    std::string replay;
    std::string fastForward;
    std::string frameTimes;
    std::string world;
    bool windowed = false;
};

void addPlayFlags(CLI::App& app, LaunchOptions& o, ValueText& text) {
    app.option_defaults()->group("Play");
    app.add_flag("--headless", o.headless, "Run without a window or audio device");
    app.add_option("--frames", text.frames, "Stop after N frames (1 to 1000000000)")->type_name("N");
    app.add_option("--seconds", text.seconds,
                   "Stop after S seconds of unscaled game time (0.001 to 10000000)")
        ->type_name("S");
    app.add_option("--seed", text.seed, "Seed of the random draws (a seeded headless run is reproducible)")
        ->type_name("N");
    app.add_option("--data-dir", text.dataDir, "Folder of the save, preferences and log")->type_name("DIR");
    app.add_flag("--mute", o.mute, "No sound");
    app.add_option("--ads", o.ads, "Adverts: house (our own, no network) or off")
        ->type_name("NAME")
        ->check(CLI::IsMember({"house", "off"}));
    app.add_flag("--autoplay", o.autoplay, "Let the bot play; prints one line per finished run");
    app.add_flag("--report-runs", o.reportRuns,
                 "Print the bot's line per finished run for a game played by hand");
    app.add_option("--world", text.world, "World layout file to build the scene from")->type_name("FILE");
}

void addWindowFlags(CLI::App& app, LaunchOptions& o, ValueText& text) {
    app.option_defaults()->group("Window");
    auto* windowedOpt = app.add_flag("--windowed", text.windowed, "Start in a window");
    auto* fullscreenOpt = app.add_flag("--fullscreen", o.fullscreen, "Start in desktop fullscreen");
    windowedOpt->excludes(fullscreenOpt);
    app.add_option("--size", text.size, "Window size in pixels, WxH (for example 720x1280)")
        ->type_name("WxH");
    app.add_flag("--fps", o.showFps, "Show the frame time");
    app.add_option("--render-driver", o.renderDriver, "SDL render driver (software, opengl, ...)")
        ->type_name("NAME");
}

void addRecordingFlags(CLI::App& app, ValueText& text) {
    app.option_defaults()->group("Recording");
    auto* recordOpt =
        app.add_option("--record", text.record, "Record the seed, every frame's input and delta to FILE")
            ->type_name("FILE");
    auto* replayOpt = app.add_option("--replay", text.replay, "Play back a recorded FILE to the same result")
                          ->type_name("FILE");
    replayOpt->excludes(recordOpt);
    app.add_option("--fast-forward", text.fastForward,
                   "With --replay: play its first N frames at once, unseen, then on")
        ->type_name("N")
        ->needs(replayOpt);
    app.add_option("--screenshot", text.screenshot, "Write frame --frames N to this PNG file, then exit")
        ->type_name("FILE")
        ->excludes(app.get_option("--headless"));
}

// For the scripts and end-to-end cases that drive or measure the game, not for play.
void addTestingFlags(CLI::App& app, LaunchOptions& o, ValueText& text) {
    app.option_defaults()->group("Testing");
    CLI::Option* screenshotOpt = app.get_option("--screenshot");
    CLI::Option* headless = app.get_option("--headless");
    auto* onSignalOpt = app.add_flag("--screenshot-on-signal", o.screenshotOnSignal,
                                     "Write the --screenshot PNG when sent SIGUSR1 (once the input before "
                                     "it has played out), then exit");
    onSignalOpt->needs(screenshotOpt);
    // The contact sheet (scripts/screens): the screenshot waits for a moment of play the game names.
    app.add_option("--screenshot-moment", o.screenshotMoment,
                   "Write the --screenshot PNG at a moment of play: lobby, aim, flight, hit, death, summary, "
                   "summary-rest or recharge")
        ->type_name("NAME")
        ->needs(screenshotOpt)
        ->excludes(onSignalOpt);
    app.add_flag("--log-input", o.logInput,
                 "Log every press, release and key press the window takes, with its frame number");
    app.add_flag("--fixed-delta", o.fixedDelta,
                 "Give each frame the headless run's fixed 1/120 s, whatever the real time, so a window "
                 "plays the same run as --headless");
    // Frame-cost measurement (scripts/frametime).
    app.add_flag("--no-post", o.noPostProcessing, "Draw without post-processing");
    app.add_option("--frame-times", text.frameTimes,
                   "Write each frame's busy milliseconds and sprites drawn to FILE, one line a frame")
        ->type_name("FILE")
        ->excludes(headless);
    // Checks of the renderer (tests/e2e/render_scene.sh).
    app.add_option("--test-scene", o.testScene,
                   "Show the renderer's check scene render or render-post instead of the game")
        ->type_name("NAME");
}

void addSaveCommand(CLI::App& app, LaunchOptions& o, ValueText& text) {
    app.option_defaults()->group("Options");
    auto* saveCommand = app.add_subcommand("save", "Inspect the save text");
    saveCommand->require_subcommand(1);
    auto* show = saveCommand->add_subcommand("show", "Print the stored save text exactly as stored");
    show->add_option("--data-dir", text.dataDir, "Folder of the save, preferences and log")->type_name("DIR");
    auto* check =
        saveCommand->add_subcommand("check", "Read a save text and print what the game would store");
    check->add_option("FILE", o.saveCheckFile, "Save text to read, or - for standard input")
        ->type_name("")
        ->required();
}

// Ends the start with the bad-usage status after a message naming the option and what it got.
bool refuse(LaunchOptions& o, const std::string& option, const std::string& expected,
            const std::string& got) {
    std::fprintf(stderr, "%s: expected %s, got \"%s\"\n", option.c_str(), expected.c_str(), got.c_str());
    o.mode = LaunchMode::Exit;
    o.exitCode = kBadUsage;
    return false;
}

// Reads the values given as text into the options; false (said why) at the first one out of range.
bool readValues(const CLI::App& app, const ValueText& text, LaunchOptions& o) {
    const CLI::App* show = app.get_subcommand("save")->get_subcommand("show");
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
        if (!o.seconds || *o.seconds < 0.001 || *o.seconds > 1.0e7) {
            return refuse(o, "--seconds", "a number of seconds from 0.001 to 10000000", text.seconds);
        }
    }
    if (app.count("--seed") > 0) {
        const std::optional<std::uint64_t> value = parseWhole(text.seed);
        if (!value) {
            return refuse(o, "--seed", "a whole number from 0 to 18446744073709551615", text.seed);
        }
        o.seed = *value;
    }
    if (app.count("--data-dir") > 0 || show->count("--data-dir") > 0) {
        if (text.dataDir.empty()) {
            return refuse(o, "--data-dir", "the path of a folder", text.dataDir);
        }
        o.dataDir = text.dataDir;
    }
    if (app.count("--screenshot") > 0) {
        if (app.count("--frames") == 0 && !o.screenshotOnSignal && o.screenshotMoment.empty()) {
            std::fprintf(stderr, "--screenshot needs --frames N or --screenshot-on-signal\n");
            o.mode = LaunchMode::Exit;
            o.exitCode = kBadUsage;
            return false;
        }
        o.screenshot = text.screenshot;
    }
    if (app.count("--record") > 0) {
        o.record = text.record;
    }
    if (app.count("--replay") > 0) {
        o.replay = text.replay;
    }
    if (app.count("--fast-forward") > 0) {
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
    if (app.count("--world") > 0) {
        o.world = text.world;
    }
    return true;
}

} // namespace

LaunchOptions parseCommandLine(int argc, char** argv, const char* versionText) {
    LaunchOptions o;
    CLI::App app{"Skyfling: fling the shape, bounce on enemies, keep the combo going.", "skyfling"};
    app.set_version_flag("--version", versionText);
    ValueText text;
    addPlayFlags(app, o, text);
    addWindowFlags(app, o, text);
    addRecordingFlags(app, text);
    addTestingFlags(app, o, text);
    addSaveCommand(app, o, text);

    try {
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
        app.exit(e);
        o.mode = LaunchMode::Exit;
        o.exitCode = kBadUsage;
        return o;
    }
    if (!readValues(app, text, o)) {
        return o;
    }
    if (app.count("--test-scene") > 0) {
        o.mode = LaunchMode::TestScene;
    }
    const CLI::App* save = app.get_subcommand("save");
    if (save->get_subcommand("show")->parsed()) {
        o.mode = LaunchMode::SaveShow;
    } else if (save->get_subcommand("check")->parsed()) {
        o.mode = LaunchMode::SaveCheck;
    }
    return o;
}

} // namespace platform
