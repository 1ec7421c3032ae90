#include "platform/app/SdlBackend.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace platform {

namespace {

// SDL's high-resolution counter; sleeps go to the system's nanosecond sleep, finer than SDL_Delay.
class SdlPacerClock : public PacerClock {
public:
    std::uint64_t now() override { return SDL_GetPerformanceCounter(); }
    std::uint64_t frequency() override { return SDL_GetPerformanceFrequency(); }
    void sleep(std::uint64_t ticks) override {
        const double seconds = static_cast<double>(ticks) / static_cast<double>(frequency());
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};

// With no display to open SDL falls back to a video driver that draws nowhere, and the game would
// play on unseen until killed. That is only wanted when SDL_VIDEODRIVER asks for such a driver.
bool showsWindows(const char* driver) {
    const std::string name = driver == nullptr ? "" : driver;
    if (name != "offscreen" && name != "dummy") {
        return true;
    }
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked != nullptr && std::string(asked).find(name) != std::string::npos;
}

} // namespace

DisplayAhead::DisplayAhead(bool wanted)
    : started_(wanted && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}

DisplayAhead::~DisplayAhead() {
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

std::unique_ptr<SdlBackend> SdlBackend::create(const SdlBackendOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log(std::string("No display: ") + SDL_GetError());
        return nullptr;
    }
    if (!showsWindows(SDL_GetCurrentVideoDriver())) {
        log(std::string("No display: SDL found only its ") + SDL_GetCurrentVideoDriver() + " video driver");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Touches arrive as finger events; the copies SDL makes of them as mouse events are skipped below.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!options.renderDriver.empty()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderDriver.c_str());
    }
    if (options.renderDriver == "software") {
        // The software renderer's frame goes to the window as it is (shared memory on X11). Left to
        // itself SDL may instead upload it each frame to an OpenGL texture and draw that, which on
        // a machine without a GPU costs far more than drawing the frame did.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // The window stays hidden while sounds, sprites and the scene are made, and shows with the first
    // frame, so it never opens black; a visible window means the game takes input.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow("Skyfling", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(options.width, 1), std::max(options.height, 1), flags);
    if (window == nullptr) {
        log(std::string("Could not open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | vsync);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, 0);
    }
    if (renderer == nullptr) {
        log(std::string("Could not create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<SdlBackend>(new SdlBackend(options, window, renderer));
}

SdlBackend::SdlBackend(const SdlBackendOptions& options, SDL_Window* window, SDL_Renderer* renderer)
    : options_(options), window_(window), renderer_(renderer),
      drawer_(std::make_unique<SdlRenderer>(renderer, options.spriteCache, options.cacheKey,
                                            options.spritesAhead)),
      clock_(std::make_unique<SdlPacerClock>()), pacer_(*clock_) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    vsyncActive_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    log(std::string("Renderer: ") + info.name + (vsyncActive_ ? " with vsync" : ""));
    lastCounter_ = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
    if (!options_.frameTimesPath.empty()) {
        writeFrameTimes();
    }
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlBackend::windowToPixels(float x, float y) const {
    int windowW = 1;
    int windowH = 1;
    int outputW = 1;
    int outputH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    const float sx = static_cast<float>(outputW) / static_cast<float>(std::max(windowW, 1));
    const float sy = static_cast<float>(outputH) / static_cast<float>(std::max(windowH, 1));
    return {x * sx, static_cast<float>(outputH) - y * sy};
}

void SdlBackend::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlBackend::pumpEvents() {
    if (quitAfterFrame_) {
        quit_ = true;
    }
    ++frame_;
    // A frame after one whose events ended with a release (or a key or pad button press) takes no
    // new press: that frame shows the game the release first. Otherwise a tap queued right behind
    // another during a slow frame would reach the game as one press that moved, and a key pressed
    // twice as one long hold, and both would be lost.
    const bool releaseToShow = pressEnded_;
    pressEnded_ = false;
    // Likewise a release waits a frame when the pointer moved while held in this one, so the game
    // sees where it was let go (the end of an aim) before it sees the release.
    bool movedWhileHeld = false;
    // And a press waits a frame when the window changed size in this one: the screens are laid out
    // anew as the frame is drawn, and the press must land where the player saw the buttons.
    bool resized = false;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        if (((releaseToShow || resized) && startsPress(event)) || (movedWhileHeld && endsTouch(event))) {
            break;
        }
        SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        handle(event);
        resized =
            resized || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
        movedWhileHeld = movedWhileHeld || event.type == SDL_FINGERMOTION ||
                         (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID &&
                          (event.motion.state & SDL_BUTTON_LMASK) != 0);
        if (startsPress(event) || endsPress(event)) {
            noteInput(event);
        }
        // One release (or key or pad button press) a frame: what comes after it waits in the queue
        // for the next frame, so that taps and keys made during a slow frame each count, in order,
        // and one never lands on a screen that the one before it has not opened yet.
        if (endsPress(event)) {
            pressEnded_ = true;
            break;
        }
    }
    return !quit_;
}

std::pair<int, int> SdlBackend::windowSize() const {
    // A fullscreen window covers its display, though until it is first shown it reports the size it
    // would have windowed.
    SDL_Rect display{};
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0 &&
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
        return {display.w, display.h};
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

bool SdlBackend::startsPress(const SDL_Event& event) {
    return (event.type == SDL_MOUSEBUTTONDOWN && event.button.which != SDL_TOUCH_MOUSEID &&
            event.button.button == SDL_BUTTON_LEFT) ||
           event.type == SDL_FINGERDOWN || (event.type == SDL_KEYDOWN && event.key.repeat == 0) ||
           event.type == SDL_CONTROLLERBUTTONDOWN;
}

bool SdlBackend::endsTouch(const SDL_Event& event) {
    return (event.type == SDL_MOUSEBUTTONUP && event.button.which != SDL_TOUCH_MOUSEID &&
            event.button.button == SDL_BUTTON_LEFT) ||
           event.type == SDL_FINGERUP;
}

bool SdlBackend::endsPress(const SDL_Event& event) {
    return endsTouch(event) || (event.type == SDL_KEYDOWN && event.key.repeat == 0) ||
           event.type == SDL_CONTROLLERBUTTONDOWN;
}

void SdlBackend::noteInput(const SDL_Event& event) {
    lastInputFrame_ = frame_;
    if (!options_.logInput) {
        return;
    }
    std::string what;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        what = std::string(event.type == SDL_MOUSEBUTTONDOWN ? "press" : "release") + " at " +
               std::to_string(event.button.x) + "," + std::to_string(event.button.y);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
        what = std::string(event.type == SDL_FINGERDOWN ? "touch" : "lift") + " of finger " +
               std::to_string(event.tfinger.fingerId);
        break;
    case SDL_KEYDOWN:
        what = std::string("key ") + SDL_GetKeyName(event.key.keysym.sym);
        break;
    default:
        what = "pad button " + std::to_string(event.cbutton.button);
        break;
    }
    logInput(what);
}

void SdlBackend::logInput(const std::string& what) {
    if (options_.logInput) {
        pendingInputLog_.push_back({frame_, "Input, frame " + std::to_string(frame_) + ": " + what});
    }
}

void SdlBackend::writeInputLog() {
    // A line waits for the end of the frame after the one that read its input: a tap's release
    // reaches the game in that frame, so once the line is out the game has acted on it.
    std::size_t written = 0;
    while (written < pendingInputLog_.size() && pendingInputLog_[written].first < frame_) {
        log(pendingInputLog_[written].second);
        ++written;
    }
    pendingInputLog_.erase(pendingInputLog_.begin(),
                           pendingInputLog_.begin() + static_cast<std::ptrdiff_t>(written));
}

void SdlBackend::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            focused_ = false;
            pointer_.releaseAll();
            gamepads_.releaseAll();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   event.window.event == SDL_WINDOWEVENT_RESTORED) {
            focused_ = true;
        } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
            pointer_.mouseLeft();
        }
        // A click that comes with the focus only focuses the window (SDL's rule), so gaining the
        // focus belongs in the input log too.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
            event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            logInput(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? "focus gained" : "focus lost");
        }
        // Presses after a new size land on the screens laid out for it; the line says when.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            logInput("size " + std::to_string(event.window.data1) + "x" + std::to_string(event.window.data2));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            pointer_.mouseButton(
                event.type == SDL_MOUSEBUTTONDOWN,
                windowToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            pointer_.mouseMoved(
                windowToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int outputW = 1;
        int outputH = 1;
        SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
        // Finger positions come normalised to the window, y down.
        const Vec2 pixels{event.tfinger.x * static_cast<float>(outputW),
                          (1.0f - event.tfinger.y) * static_cast<float>(outputH)};
        if (event.type == SDL_FINGERDOWN) {
            pointer_.fingerDown(event.tfinger.fingerId, pixels);
        } else if (event.type == SDL_FINGERMOTION) {
            pointer_.fingerMoved(event.tfinger.fingerId, pixels);
        } else {
            pointer_.fingerUp(event.tfinger.fingerId, pixels);
        }
        break;
    }
    case SDL_RENDER_DEVICE_RESET:
        drawer_->onDeviceReset();
        break;
    default:
        gamepads_.handle(event);
        break;
    }
}

void SdlBackend::handleKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode key = event.key.keysym.sym;
    // A screen waiting for a new key takes the next one pressed, and nothing else sees it.
    KeyBindings* bindings = options_.keyBindings;
    if (down && event.key.repeat == 0 && bindings != nullptr && bindings->capture(key)) {
        return;
    }
    const KeyBindings bound = bindings != nullptr ? *bindings : KeyBindings{};
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    const bool altEnter = enter && (event.key.keysym.mod & KMOD_ALT) != 0;
    // The fullscreen keys belong to the window; the game never sees them.
    if (key == bound.fullscreen || altEnter) {
        if (down && event.key.repeat == 0) {
            toggleFullscreen();
        }
        return;
    }
    // The player's keys for the auto-bounce and pause, then the fixed ones. The game decides what
    // Escape means: pause a run, close a screen, ask before quitting.
    const std::pair<SDL_Keycode, Key> keys[] = {
        {bound.autoBounce, Key::Space}, {bound.pause, Key::P},    {SDLK_k, Key::K},
        {SDLK_ESCAPE, Key::Escape},     {SDLK_UP, Key::Up},       {SDLK_DOWN, Key::Down},
        {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right}, {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}};
    for (const auto& [sdlKey, ours] : keys) {
        if (key == sdlKey) {
            pointer_.key(ours, down);
            return;
        }
    }
}

InputFrame SdlBackend::poll() {
    InputFrame frame = pointer_.poll();
    gamepads_.poll(frame);
    return frame;
}

float SdlBackend::nextFrameDelta() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    if (frame_ == lastInputFrame_ + 1) {
        settlingSince_ = now;
    }
    updateFpsText(static_cast<float>(seconds));
    return static_cast<float>(seconds);
}

void SdlBackend::updateFpsText(float delta) {
    fpsAccumulated_ += delta;
    ++fpsFrames_;
    // Refreshed twice a second, so the text (and its texture) changes rarely.
    if (fpsAccumulated_ >= 0.5f) {
        const float average = fpsAccumulated_ / static_cast<float>(fpsFrames_);
        std::snprintf(fpsText_, sizeof fpsText_, "%.2f ms  %.0f fps", static_cast<double>(average * 1000.0f),
                      static_cast<double>(1.0f / std::max(average, 1e-6f)));
        fpsAccumulated_ = 0.0f;
        fpsFrames_ = 0;
    }
}

void SdlBackend::skip(Engine& engine) {
    if (RenderSystem* system = RenderSystem::of(engine)) {
        drawer_->layOut(*system);
    }
    ++presented_;
    writeInputLog();
}

void SdlBackend::present(Engine& engine) {
    if (!shown_) {
        SDL_ShowWindow(window_);
        shown_ = true;
    }
    if (RenderSystem* system = RenderSystem::of(engine)) {
        drawer_->draw(engine, *system, options_.postProcessing);
    } else {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (options_.showFps) {
        drawer_->drawOverlayText(fpsText_);
    }
    ++presented_;
    const bool requested = options_.screenshotRequest != nullptr && options_.screenshotRequest->load() &&
                           (!options_.screenshotSettles || inputSettled());
    if (requested || (options_.screenshotFrame != 0 && presented_ == options_.screenshotFrame)) {
        screenshotWritten_ = drawer_->readPixels(capture_) && writePng(options_.screenshotPath, capture_);
        log(screenshotWritten_ ? "Screenshot written to " + options_.screenshotPath.string()
                               : "Could not write the screenshot " + options_.screenshotPath.string());
        quitAfterFrame_ = true;
    }
    SDL_RenderPresent(renderer_);
    writeInputLog();
}

bool SdlBackend::inputSettled() const {
    // After the frame that showed the game the last release, long enough for a screen it opened to
    // ease in (a quarter of a second); a frame's delta is capped at a third of a second, so one slow
    // frame is enough.
    constexpr double kSettleSeconds = 0.35;
    const double settling = static_cast<double>(lastCounter_ - settlingSince_) /
                            static_cast<double>(SDL_GetPerformanceFrequency());
    if (frame_ < lastInputFrame_ + 2 || settling < kSettleSeconds) {
        return false;
    }
    // Presses and releases still waiting in the queue are input too.
    const std::pair<SDL_EventType, SDL_EventType> pressTypes[] = {
        {SDL_KEYDOWN, SDL_KEYUP},
        {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP},
        {SDL_FINGERDOWN, SDL_FINGERUP},
        {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}};
    for (const auto& [first, last] : pressTypes) {
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, first, last) > 0) {
            return false;
        }
    }
    return true;
}

void SdlBackend::pace(int targetFrameRate) {
    if (!options_.frameTimesPath.empty()) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        if (busySince_ != 0) {
            const double ms = static_cast<double>(now - busySince_) * 1000.0 /
                              static_cast<double>(SDL_GetPerformanceFrequency());
            frameTimes_.emplace_back(static_cast<float>(ms), drawer_->spritesDrawn());
        }
    }
    const bool pacedByClock = pacer_.presentSeenNotToWait();
    pacer_.pace(targetFrameRate, vsyncActive_);
    if (!pacedByClock && pacer_.presentSeenNotToWait()) {
        log("Presenting does not wait for the display; the clock paces the frames");
    }
    busySince_ = SDL_GetPerformanceCounter();
}

void SdlBackend::writeFrameTimes() const {
    std::FILE* file = std::fopen(options_.frameTimesPath.c_str(), "w");
    if (file == nullptr) {
        log("Could not write the frame times to " + options_.frameTimesPath.string());
        return;
    }
    for (const auto& [ms, sprites] : frameTimes_) {
        std::fprintf(file, "%.3f %d\n", static_cast<double>(ms), sprites);
    }
    std::fclose(file);
}

} // namespace platform
