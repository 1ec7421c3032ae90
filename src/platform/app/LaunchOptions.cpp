#include "platform/app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

namespace platform {
namespace {

constexpr int kBadUsage = 2;

// "WxH" with both sides between 64 and 16384 pixels.
bool parseSize(const std::string& text, int& width, int& height) {
    static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) {
        return false;
    }
    width = std::stoi(m[1]);
    height = std::stoi(m[2]);
    return width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

} // namespace

LaunchOptions parseCommandLine(int argc, char** argv, const char* versionText) {
    LaunchOptions o;
    CLI::App app{"Skyfling: fling the shape, bounce on enemies, keep the combo going."};
    app.set_version_flag("--version", versionText);

    std::uint64_t frames = 0;
    double seconds = 0.0;
    std::string dataDir;
    std::string size;
    std::string screenshot;
    bool windowed = false;
    auto* headless = app.add_flag("--headless", o.headless, "Run without a window or audio device");
    auto* framesOpt = app.add_option("--frames", frames, "Stop after N frames")
                          ->check(CLI::Range(std::uint64_t{1}, std::uint64_t{1000000000}));
    auto* secondsOpt = app.add_option("--seconds", seconds, "Stop after S seconds of unscaled game time")
                           ->check(CLI::Range(0.001, 1.0e7));
    app.add_option("--seed", o.seed, "Seed of the random draws (a seeded headless run is reproducible)");
    app.add_option("--data-dir", dataDir, "Folder of the save, preferences and log");
    auto* windowedOpt = app.add_flag("--windowed", windowed, "Start in a window");
    auto* fullscreenOpt = app.add_flag("--fullscreen", o.fullscreen, "Start in desktop fullscreen");
    windowedOpt->excludes(fullscreenOpt);
    auto* sizeOpt = app.add_option("--size", size, "Window size in pixels, WxH (for example 720x1280)");
    app.add_flag("--mute", o.mute, "No sound");
    app.add_flag("--fps", o.showFps, "Show the frame time");
    app.add_option("--render-driver", o.renderDriver, "SDL render driver (software, opengl, ...)");
    auto* screenshotOpt =
        app.add_option("--screenshot", screenshot, "Write frame --frames N to this PNG file, then exit");
    screenshotOpt->excludes(headless);
    auto* onSignalOpt = app.add_flag("--screenshot-on-signal", o.screenshotOnSignal,
                                     "Write the --screenshot PNG when sent SIGUSR1, then exit");
    onSignalOpt->needs(screenshotOpt);

    app.add_flag("--autoplay", o.autoplay, "Let the bot play; prints one line per finished run");
    std::string record;
    std::string replay;
    std::string world;
    auto* recordOpt =
        app.add_option("--record", record, "Record the seed, every frame's input and delta to FILE");
    auto* replayOpt = app.add_option("--replay", replay, "Play back a recorded FILE to the same result");
    replayOpt->excludes(recordOpt);
    auto* worldOpt = app.add_option("--world", world, "World layout file to build the scene from");

    // Checks of the renderer used by the end-to-end tests; not for players, so not in --help.
    auto* testSceneOpt = app.add_option("--test-scene", o.testScene)->group("");
    // Frame-cost measurement (scripts/frametime).
    app.add_flag("--no-post", o.noPostProcessing)->group("");
    std::string frameTimes;
    auto* frameTimesOpt = app.add_option("--frame-times", frameTimes)->group("");
    frameTimesOpt->excludes(headless);
    std::vector<std::string> probe;
    auto* probeOpt = app.add_option("--probe-png", probe)->expected(3)->group("");

    auto* saveCommand = app.add_subcommand("save", "Inspect the save text");
    saveCommand->require_subcommand(1);
    auto* show = saveCommand->add_subcommand("show", "Print the stored save text exactly as stored");
    show->add_option("--data-dir", dataDir, "Folder of the save, preferences and log");
    auto* check =
        saveCommand->add_subcommand("check", "Read a save text and print what the game would store");
    check->add_option("FILE", o.saveCheckFile, "Save text to read, or - for standard input")->required();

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
    if (*sizeOpt && !parseSize(size, o.width, o.height)) {
        std::fprintf(stderr, "--size: expected WxH with sides from 64 to 16384 pixels, got \"%s\"\n",
                     size.c_str());
        o.mode = LaunchMode::Exit;
        o.exitCode = kBadUsage;
        return o;
    }
    if (*framesOpt) {
        o.frames = frames;
    }
    if (*secondsOpt) {
        o.seconds = seconds;
    }
    if (!dataDir.empty()) {
        o.dataDir = dataDir;
    }
    if (*screenshotOpt) {
        if (!*framesOpt && !o.screenshotOnSignal) {
            std::fprintf(stderr, "--screenshot needs --frames N or --screenshot-on-signal\n");
            o.mode = LaunchMode::Exit;
            o.exitCode = kBadUsage;
            return o;
        }
        o.screenshot = screenshot;
    }
    if (*recordOpt) {
        o.record = record;
    }
    if (*replayOpt) {
        o.replay = replay;
    }
    if (*frameTimesOpt) {
        o.frameTimes = frameTimes;
    }
    if (*worldOpt) {
        o.world = world;
    }
    if (*probeOpt) {
        o.mode = LaunchMode::ProbePng;
        o.probeFile = probe[0];
        try {
            o.probeX = std::stoi(probe[1]);
            o.probeY = std::stoi(probe[2]);
        } catch (const std::exception&) {
            std::fprintf(stderr, "--probe-png: expected FILE X Y with whole-number coordinates\n");
            o.mode = LaunchMode::Exit;
            o.exitCode = kBadUsage;
        }
        return o;
    }
    if (*testSceneOpt) {
        o.mode = LaunchMode::TestScene;
    }
    if (show->parsed()) {
        o.mode = LaunchMode::SaveShow;
    } else if (check->parsed()) {
        o.mode = LaunchMode::SaveCheck;
    }
    return o;
}

} // namespace platform
