#include "platform/app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>

namespace platform {
namespace {

constexpr int kBadUsage = 2;

// "WxH", a window size.
bool parseSize(const std::string& text, int& width, int& height) {
    static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) {
        return false;
    }
    width = std::stoi(m[1]);
    height = std::stoi(m[2]);
    return isWindowSize(width, height);
}

// A whole number in plain decimal digits and nothing else: no sign, no hexadecimal, not empty, and
// not past the largest 64-bit value (which would otherwise quietly become that value).
std::optional<std::uint64_t> parseWhole(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (text.empty() || status != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

// A finite decimal real and nothing else: "nan", "inf" and hexadecimal reals are refused.
std::optional<double> parseReal(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || status != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Ends the start with the bad-usage status after a message naming the option and what it got.
LaunchOptions& refuse(LaunchOptions& o, const std::string& option, const std::string& expected,
                      const std::string& got) {
    std::fprintf(stderr, "%s: expected %s, got \"%s\"\n", option.c_str(), expected.c_str(), got.c_str());
    o.mode = LaunchMode::Exit;
    o.exitCode = kBadUsage;
    return o;
}

} // namespace

LaunchOptions parseCommandLine(int argc, char** argv, const char* versionText) {
    LaunchOptions o;
    CLI::App app{"Skyfling: fling the shape, bounce on enemies, keep the combo going."};
    app.set_version_flag("--version", versionText);

    // Numbers are taken as text and read strictly below: the option parser would take "0x10", "nan",
    // "-1" or "" for numbers.
    std::string frames;
    std::string seconds;
    std::string seed;
    std::string dataDir;
    std::string size;
    std::string screenshot;
    bool windowed = false;
    auto* headless = app.add_flag("--headless", o.headless, "Run without a window or audio device");
    auto* framesOpt = app.add_option("--frames", frames, "Stop after N frames (1 to 1000000000)");
    auto* secondsOpt = app.add_option("--seconds", seconds,
                                      "Stop after S seconds of unscaled game time (0.001 to 10000000)");
    auto* seedOpt =
        app.add_option("--seed", seed, "Seed of the random draws (a seeded headless run is reproducible)");
    auto* dataDirOpt = app.add_option("--data-dir", dataDir, "Folder of the save, preferences and log");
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
                                     "Write the --screenshot PNG when sent SIGUSR1 (once the input before "
                                     "it has played out), then exit");
    onSignalOpt->needs(screenshotOpt);
    app.add_flag("--log-input", o.logInput,
                 "Log every press, release and key press the window takes, with its frame number");

    app.add_option("--ads", o.ads, "Adverts: house (our own, no network) or off")
        ->check(CLI::IsMember({"house", "off"}));
    app.add_flag("--autoplay", o.autoplay, "Let the bot play; prints one line per finished run");
    std::string record;
    std::string replay;
    std::string world;
    auto* recordOpt =
        app.add_option("--record", record, "Record the seed, every frame's input and delta to FILE");
    auto* replayOpt = app.add_option("--replay", replay, "Play back a recorded FILE to the same result");
    replayOpt->excludes(recordOpt);
    std::string fastForward;
    auto* fastForwardOpt = app.add_option("--fast-forward", fastForward,
                                          "With --replay: play its first N frames at once, unseen, then on");
    fastForwardOpt->needs(replayOpt);
    auto* worldOpt = app.add_option("--world", world, "World layout file to build the scene from");

    // Checks of the renderer used by the end-to-end tests; not for players, so not in --help.
    auto* testSceneOpt = app.add_option("--test-scene", o.testScene)->group("");
    // Frame-cost measurement (scripts/frametime).
    app.add_flag("--no-post", o.noPostProcessing)->group("");
    std::string frameTimes;
    auto* frameTimesOpt = app.add_option("--frame-times", frameTimes)->group("");
    frameTimesOpt->excludes(headless);
    // The mix as heard (scripts/loudness).
    std::string mixOut;
    app.add_option("--mix-out", mixOut)->group("")->needs(headless);
    // The contact sheet (scripts/screens): the screenshot waits for a moment of play the game names.
    auto* momentOpt = app.add_option("--screenshot-moment", o.screenshotMoment)->group("");
    momentOpt->needs(screenshotOpt);
    momentOpt->excludes(onSignalOpt);
    std::vector<std::string> probe;
    auto* probeOpt = app.add_option("--probe-png", probe)->expected(3)->group("");

    auto* saveCommand = app.add_subcommand("save", "Inspect the save text");
    saveCommand->require_subcommand(1);
    auto* show = saveCommand->add_subcommand("show", "Print the stored save text exactly as stored");
    auto* showDataDirOpt = show->add_option("--data-dir", dataDir, "Folder of the save, preferences and log");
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
        return refuse(o, "--size", "WxH with sides from 64 to 16384 pixels", size);
    }
    o.sizeGiven = static_cast<bool>(*sizeOpt);
    if (*framesOpt) {
        o.frames = parseWhole(frames);
        if (!o.frames || *o.frames < 1 || *o.frames > 1000000000) {
            return refuse(o, "--frames", "a whole number of frames from 1 to 1000000000", frames);
        }
    }
    if (*secondsOpt) {
        o.seconds = parseReal(seconds);
        if (!o.seconds || *o.seconds < 0.001 || *o.seconds > 1.0e7) {
            return refuse(o, "--seconds", "a number of seconds from 0.001 to 10000000", seconds);
        }
    }
    if (*seedOpt) {
        const std::optional<std::uint64_t> value = parseWhole(seed);
        if (!value) {
            return refuse(o, "--seed", "a whole number from 0 to 18446744073709551615", seed);
        }
        o.seed = *value;
    }
    if (*dataDirOpt || *showDataDirOpt) {
        if (dataDir.empty()) {
            return refuse(o, "--data-dir", "the path of a folder", dataDir);
        }
        o.dataDir = dataDir;
    }
    if (*screenshotOpt) {
        if (!*framesOpt && !o.screenshotOnSignal && o.screenshotMoment.empty()) {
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
    if (*fastForwardOpt) {
        const std::optional<std::uint64_t> value = parseWhole(fastForward);
        if (!value || *value > 1000000000) {
            return refuse(o, "--fast-forward", "a whole number of frames from 0 to 1000000000", fastForward);
        }
        // At least the last frame is drawn, so there is a picture to see (or to write).
        if (o.frames && *value >= *o.frames) {
            return refuse(o, "--fast-forward", "fewer frames than --frames " + std::to_string(*o.frames),
                          fastForward);
        }
        o.fastForward = *value;
    }
    if (*frameTimesOpt) {
        o.frameTimes = frameTimes;
    }
    if (!mixOut.empty()) {
        o.mixOut = mixOut;
    }
    if (*worldOpt) {
        o.world = world;
    }
    if (*probeOpt) {
        o.mode = LaunchMode::ProbePng;
        o.probeFile = probe[0];
        const std::optional<std::uint64_t> x = parseWhole(probe[1]);
        const std::optional<std::uint64_t> y = parseWhole(probe[2]);
        if (!x || !y || *x > 16384 || *y > 16384) {
            return refuse(o, "--probe-png", "FILE X Y with whole-number pixel coordinates",
                          probe[0] + " " + probe[1] + " " + probe[2]);
        }
        o.probeX = static_cast<int>(*x);
        o.probeY = static_cast<int>(*y);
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
