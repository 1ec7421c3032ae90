#pragma once
// The window back end: an SDL window and renderer, its events as input, drawing the render system
// with post-processing, frame pacing, the frame-time display and screenshots.
//
// The view: the renderer draws at its full output size (high-DPI screens get every pixel); the
// camera's orthographic size fixes the world's visible height and the width follows the window's
// aspect, so there are no letterbox bars. Pointer positions are reported in output pixels, y up.
// Gamepads are picked up as they are plugged in (see SdlGamepads).

#include "platform/app/FrameBackend.h"
#include "platform/app/FramePacer.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/PointerTracker.h"
#include "platform/input/SdlGamepads.h"
#include "platform/render/Pixmap.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform {

class SdlRenderer;
class SpritesAhead;

struct SdlBackendOptions {
    /// Window size in screen points while windowed.
    int width = 1280;
    int height = 720;
    /// Starts in desktop fullscreen (F11 or Alt+Enter toggles).
    bool fullscreen = false;
    /// Waits for the display's refresh when presenting, where the driver allows.
    bool vsync = true;
    /// SDL render driver name ("software", "opengl", "opengles2"...); empty lets SDL choose.
    std::string renderDriver;
    /// Shows the frame time in the top-left corner.
    bool showFps = false;
    /// The keys of the keyboard actions, and the wait for a new one (none: the game's own keys).
    KeyBindings* keyBindings = nullptr;
    /// Draws the screen effects the render system's profile asks for (off only to measure their cost).
    bool postProcessing = true;
    /// When set, each frame's busy time (everything but the pacer's wait) in milliseconds and the
    /// number of sprites it drew are written here, a line a frame, as the window closes.
    std::filesystem::path frameTimesPath;
    /// When set (with a non-zero key, see CacheFile.h), the generated sprites are read from this file,
    /// or drawn and written there when it holds none for this key.
    std::filesystem::path spriteCache;
    std::uint64_t cacheKey = 0;
    /// Sprites already being made (not owned), taken when the window's side is theirs.
    SpritesAhead* spritesAhead = nullptr;
    /// Writes frame screenshotFrame (counted from 1) to this PNG file, then asks to quit.
    std::filesystem::path screenshotPath;
    std::uint64_t screenshotFrame = 0;
    /// When set, the screenshot is taken at the first frame presented after this flag turns true
    /// (a signal handler sets it) instead of at screenshotFrame.
    const std::atomic<bool>* screenshotRequest = nullptr;
    /// With screenshotRequest: the requested screenshot waits until the input the window has
    /// received has played out (see inputSettled), so a script that clicks and then asks for the
    /// picture gets the screen its clicks led to, whatever the machine's speed.
    bool screenshotSettles = false;
    /// Writes a log line for every press, release and key press the window reads, with the number
    /// of the frame that read it ("Input, frame 12: release at 535,268", window pixels from the top
    /// left), and the window's gaining and losing the focus (a click that comes with the focus only
    /// focuses the window): what the game took, and when, for tracing a lost tap or key. The line is written
    /// once the frame after that one has been drawn, when the game has acted on the input, so a script
    /// driving the window can wait for it before its next step.
    bool logInput = false;
};

/// SDL's display side, started for a window before the game starts any thread of its own, and let go
/// after the window. Opening the display reads X's table of compose sequences a character at a time
/// (half a million reads), and once a process has a second thread the C library locks its file for
/// every one of them: started first, a window's first start is several milliseconds sooner.
class DisplayAhead {
public:
    /// Starts it when `wanted` (a run with a window); failing here, the window says why as it opens.
    explicit DisplayAhead(bool wanted);
    ~DisplayAhead();
    DisplayAhead(const DisplayAhead&) = delete;
    DisplayAhead& operator=(const DisplayAhead&) = delete;

private:
    bool started_ = false;
};

class SdlBackend : public FrameBackend, private InputSource {
public:
    /// Opens the window, or returns nullptr (with a log line) when there is no display.
    static std::unique_ptr<SdlBackend> create(const SdlBackendOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool pumpEvents() override;
    /// The mouse, touches, keys and the gamepad in use.
    InputSource& inputSource() override { return *this; }
    float nextFrameDelta() override;
    bool focused() const override { return focused_; }
    void present(Engine& engine) override;
    /// Counts the frame toward the screenshot's number and keeps the interface laid out for the
    /// window; the window stays hidden until the first frame drawn.
    void skip(Engine& engine) override;
    void pace(int targetFrameRate) override;

    /// Whether the requested screenshot was written.
    bool screenshotWritten() const { return screenshotWritten_; }
    /// The window's size in window units, as --size gives it: a fullscreen window's is the desktop's.
    std::pair<int, int> windowSize() const;

private:
    SdlBackend(const SdlBackendOptions& options, SDL_Window* window, SDL_Renderer* renderer);
    void handle(const SDL_Event& event);
    static bool startsPress(const SDL_Event& event);
    static bool endsPress(const SDL_Event& event);
    /// The release of the mouse's left button or of a finger.
    static bool endsTouch(const SDL_Event& event);
    /// Remembers the frame of a press or release, and logs it when asked to.
    void noteInput(const SDL_Event& event);
    /// Whether the input read so far has played out: no press or release waits in the queue, the
    /// frame after the last one read has run, and a third of a second of frames has followed it.
    bool inputSettled() const;
    /// Queues an input log line (when the log is asked for) about the frame being run.
    void logInput(const std::string& what);
    /// Logs the input lines whose frame has been followed by another.
    void writeInputLog();
    void handleKey(const SDL_Event& event);
    InputFrame poll() override;
    std::optional<Vec2> hover() const override { return pointer_.hover(); }
    Vec2 windowToPixels(float x, float y) const;
    void toggleFullscreen();
    void updateFpsText(float delta);
    void writeFrameTimes() const;

    SdlBackendOptions options_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRenderer> drawer_;
    PointerTracker pointer_;
    SdlGamepads gamepads_;
    bool focused_ = true;
    bool quit_ = false;
    bool quitAfterFrame_ = false;
    // The frame being run (counted from 1), the latest frame that read a press or release, and the
    // start of the frame after that one.
    std::uint64_t frame_ = 0;
    std::uint64_t lastInputFrame_ = 0;
    std::uint64_t settlingSince_ = 0;
    // The latest frame's events ended with a release or key press; the next frame takes no press.
    bool pressEnded_ = false;
    // Input log lines with the frame that read them, waiting to be written.
    std::vector<std::pair<std::uint64_t, std::string>> pendingInputLog_;
    bool vsyncActive_ = false;
    std::uint64_t lastCounter_ = 0;
    std::unique_ptr<PacerClock> clock_;
    FramePacer pacer_;
    std::uint64_t busySince_ = 0;
    // Busy milliseconds and sprites drawn, frame by frame.
    std::vector<std::pair<float, int>> frameTimes_;
    /// Frames presented or skipped, which is how the screenshot's frame is counted.
    std::uint64_t presented_ = 0;
    bool shown_ = false;
    bool screenshotWritten_ = false;
    Pixmap capture_;
    float fpsAccumulated_ = 0.0f;
    int fpsFrames_ = 0;
    char fpsText_[48] = "";
};

} // namespace platform
