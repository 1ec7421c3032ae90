#pragma once
// Everything the command line can ask of one start of the program, and the parser that reads it.
// The game's entry point decides what to do with it; nothing here knows the game.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// Window sizes the program takes, from --size and from replay files: sides of 64 to 16384 pixels.
constexpr bool isWindowSize(int width, int height) {
    return width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

/// What a start of the program should do.
enum class LaunchMode { Play, SaveShow, SaveCheck, TestScene, Exit };

struct LaunchOptions {
    LaunchMode mode = LaunchMode::Play;
    /// Exit status when mode is Exit (help, version or a bad flag).
    int exitCode = 0;

    bool headless = false;
    std::optional<std::uint64_t> frames;
    std::optional<double> seconds;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> dataDir;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    /// --size was given (a replay otherwise opens at the size it was recorded at).
    bool sizeGiven = false;
    bool mute = false;
    bool showFps = false;
    /// Measuring: draw without post-processing, and write each frame's busy time to a file.
    bool noPostProcessing = false;
    std::optional<std::filesystem::path> frameTimes;
    /// Measuring the mix (headless only): keep everything the mixer puts out, and what played when, and
    /// write it into this folder at the end.
    std::optional<std::filesystem::path> mixOut;
    std::string renderDriver;
    std::optional<std::filesystem::path> screenshot;
    /// The screenshot is taken when the process receives SIGUSR1 rather than at a frame number, so a
    /// test driving the window from outside can take it right after its last click: it waits until
    /// the input received before it has played out (the screens it opened have eased in).
    bool screenshotOnSignal = false;
    /// Every frame lasts the headless run's fixed delta, whatever the real time.
    bool fixedDelta = false;
    /// Log every press, release and key press the window reads, with its frame number.
    bool logInput = false;
    /// The screenshot is taken at a moment of play the game recognises by this name (and --frames,
    /// if given, only bounds the run); empty for a screenshot by frame number or signal.
    std::string screenshotMoment;
    /// The advert service: "house" (our own adverts, no network) or "off" (adverts unsupported).
    std::string ads = "house";
    /// The bot plays, printing one line per finished run.
    bool autoplay = false;
    /// The same lines for a game played by hand.
    bool reportRuns = false;
    /// Write every frame's delta and input to a replay file; or play one back.
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> replay;
    /// A replay's first this many frames are played at once and unseen (and unheard): the window
    /// opens on the frame after them, and plays on at real time from there.
    std::uint64_t fastForward = 0;
    /// World layout to build the scene from (the shipped one unless given).
    std::optional<std::filesystem::path> world;
    /// File for `save check` ("-" reads standard input).
    std::string saveCheckFile;
    /// Renderer checks: a fixed test scene.
    std::string testScene;
};

/// Parses the arguments; prints help, the version text or a clear error itself (errors exit with
/// status 2).
LaunchOptions parseCommandLine(int argc, char** argv, const char* versionText);

/// The options of a start: the command line's, or in the browser those of the page's address (see
/// PageQuery.h).
LaunchOptions parseLaunch(int argc, char** argv, const char* versionText);

} // namespace platform
