// Skyfling's entry point: reads the command line, then plays, or runs a save or renderer command.

#include "ads/HouseAdService.h"
#include "game/AutoPlayer.h"
#include "game/MomentShot.h"
#include "game/RunReport.h"
#include "game/SampleScene.h"
#include "game/Version.h"
#include "platform/ads/NoAdService.h"
#include "platform/app/FixedDeltaBackend.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/MainLoop.h"
#include "platform/app/RecordingBackend.h"
#include "platform/app/RenderTestScene.h"
#include "platform/app/ReplayReader.h"
#include "platform/app/SdlBackend.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipCache.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/MixRecorder.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRasterizer.h"
#include "platform/storage/CacheFile.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/system/MemoryUse.h"
#include "platform/system/UrlOpener.h"
#include "platform/text/Language.h"
#include "save/SaveCommands.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// What a bad flag exits with, and so does input the game cannot use (a moment, a world layout, a
// replay); 1 is left for what goes wrong on the machine (no display, no disk).
constexpr int kBadInput = 2;

std::atomic<bool> stopRequested{false};

void requestStop(int) {
    stopRequested = true;
}

std::atomic<bool> screenshotRequested{false};

void requestScreenshot(int) {
    screenshotRequested = true;
}

platform::SdlBackendOptions windowOptions(const platform::LaunchOptions& options) {
    platform::SdlBackendOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.fullscreen;
    window.renderDriver = options.renderDriver;
    window.showFps = options.showFps;
    window.postProcessing = !options.noPostProcessing;
    window.frameTimesPath = options.frameTimes.value_or(std::filesystem::path{});
    window.logInput = options.logInput;
    if (options.screenshot) {
        window.screenshotPath = *options.screenshot;
        if (options.screenshotOnSignal) {
            window.screenshotRequest = &screenshotRequested;
            window.screenshotSettles = true;
            std::signal(SIGUSR1, requestScreenshot);
        } else if (!options.screenshotMoment.empty()) {
            window.screenshotRequest = &screenshotRequested;
        } else {
            window.screenshotFrame = options.frames.value_or(1);
        }
    }
    return window;
}

// Touches are window pixels: a replay opens at the size it was recorded at unless --size says
// otherwise, and then it says that the run may take another course.
void fitWindowToReplay(platform::LaunchOptions& options, const platform::ReplayHeader& replay) {
    if (replay.width == 0) {
        return;
    }
    if (!options.sizeGiven) {
        options.width = replay.width;
        options.height = replay.height;
    } else if (options.width != replay.width || options.height != replay.height) {
        std::cerr << "The replay was recorded in a " << replay.width << "x" << replay.height << " window; at "
                  << options.width << "x" << options.height
                  << " its touches land elsewhere and the run may take another course\n";
    }
}

// What a run is given besides its flags: the moment to photograph, and the replay to play back.
struct RunInputs {
    std::optional<Game::MomentShot::Moment> moment;
    std::optional<platform::ReplayFileReader> replay;
};

// Reads the moment's name and the replay file before anything opens; false (said why) when the game
// cannot use them.
bool readRunInputs(platform::LaunchOptions& options, RunInputs& inputs) {
    if (!options.screenshotMoment.empty()) {
        inputs.moment = Game::MomentShot::Parse(options.screenshotMoment);
        if (!inputs.moment) {
            std::cerr << "--screenshot-moment must be lobby, aim, flight, hit, death, summary, "
                         "summary-rest or recharge, not \""
                      << options.screenshotMoment << "\"\n";
            return false;
        }
    }
    if (options.replay) {
        inputs.replay.emplace(*options.replay);
        if (!inputs.replay->ok()) {
            std::cerr << inputs.replay->error() << "\n";
            return false;
        }
        if (!inputs.replay->warning().empty()) {
            std::cerr << inputs.replay->warning() << "\n";
        }
        fitWindowToReplay(options, inputs.replay->header());
    }
    return true;
}

// The store of the save and preferences in the data folder, made if missing, with the log beside it;
// nullptr (said why) when the folder cannot be used.
std::unique_ptr<platform::PreferencesStore> openDataFolder(const std::filesystem::path& dataDir,
                                                           const platform::DataFolderLock& lock) {
    auto store = std::make_unique<platform::PreferencesStore>(dataDir);
    if (!store->usable()) {
        std::cerr << "Cannot use the data folder " << dataDir << ": choose another with --data-dir DIR\n";
        return nullptr;
    }
    if (std::string why; !platform::openLogFile(dataDir / "skyfling.log", why)) {
        platform::log("The log file " + (dataDir / "skyfling.log").string() + " is not written: " + why);
    }
    if (lock.status() == platform::DataFolderLock::Status::Unavailable) {
        platform::log("The data folder is not locked against a second game: " + lock.reason());
    }
    // The folder is ours now, so a partial cache in it is no other game's write in progress.
    platform::removeStaleCacheParts(dataDir);
    return store;
}

// True (said why) when another game holds the data folder: this one then touches nothing in it.
bool anotherGameHolds(const platform::DataFolderLock& lock, const std::filesystem::path& dataDir) {
    if (lock.status() != platform::DataFolderLock::Status::Taken) {
        return false;
    }
    const std::string who = lock.holder() > 0 ? " (process " + std::to_string(lock.holder()) + ")" : "";
    std::cerr << "Another game" << who << " is playing from the data folder " << dataDir
              << ": close it first, or choose another folder with --data-dir DIR\n";
    return true;
}

// The sprites drawn on a thread of their own beside the opening of the window, which needs them for
// its first frame; none for a run without a window.
std::optional<platform::SpritesAhead> drawSpritesAhead(const platform::LaunchOptions& options,
                                                       const std::filesystem::path& cache,
                                                       std::uint64_t build) {
    if (options.headless || options.fullscreen) {
        // A full screen's side is only known once the window is open; the renderer makes those itself.
        return std::nullopt;
    }
    return std::optional<platform::SpritesAhead>(std::in_place, platform::spritePixelsFor(options.height),
                                                 cache, build);
}

// The machine's side of a run: sound, sprites, the renderer, the window (or nothing to show) and the
// services the game asks for. Made before the engine, so they outlive every component that uses them.
struct BackEnds {
    BackEnds(const platform::LaunchOptions& options, const std::filesystem::path& dataDir);

    platform::Mixer mixer;
    // Sounds and sprites are made at the first start of a build and read from the data folder after
    // it, both on threads of their own from here on. A window does not wait for the sounds: they are
    // synthesised once its first frame is on screen, and a sound asked for sooner is heard a little
    // late.
    const std::uint64_t build = platform::programFingerprint();
    const std::filesystem::path spriteCache;
    std::optional<platform::SpritesAhead> spritesAhead;
    // A replay that fast-forwards mixes the sounds of its unseen frames as they come, unheard: for it,
    // as for a headless run, the sound card is found before the first frame, and its sounds are made
    // then too, since they are heard from the end of the fast-forward on. A headless run plays the same
    // sounds, but nothing takes what the mixer puts out unless it records the mix: else it makes none.
    const bool soundBeforeFirstFrame;
    platform::ClipLibrary clips;
    platform::RenderSystem renderSystem;
    HouseAdService houseAds;
    platform::NoAdService noAds;
    platform::UrlOpener links;
    platform::KeyBindings keys;
    std::unique_ptr<platform::AudioDevice> audio;
    // Measuring the mix (--mix-out): a headless run keeps what the mixer puts out instead of dropping it.
    platform::MixRecorder* recorder = nullptr;
    std::unique_ptr<platform::FrameBackend> device;
    // The same back end when it is a window (for its size and its screenshot), else nullptr.
    const platform::SdlBackend* windowed = nullptr;
};

BackEnds::BackEnds(const platform::LaunchOptions& options, const std::filesystem::path& dataDir)
    : spriteCache(dataDir / "sprites-cache.bin"), spritesAhead(drawSpritesAhead(options, spriteCache, build)),
      soundBeforeFirstFrame(options.headless || options.fastForward > 0),
      clips(dataDir / "sounds-cache.bin", build,
            options.headless && !options.mixOut ? platform::ClipLibrary::Handout::Unheard
            : soundBeforeFirstFrame             ? platform::ClipLibrary::Handout::WhenMade
                                                : platform::ClipLibrary::Handout::AtOnce) {}

// Opens the sound card (when it is wanted before the first frame) and the window, or the headless
// stand-in; false (said why) when no display could be opened.
bool openDevices(const platform::LaunchOptions& options, BackEnds& ends) {
    // Finding a sound card can take a tenth of a second (more with none to find), so a window opens it
    // once its first frame is on screen; until then the mixer's voices wait at their start.
    if (options.mixOut) {
        auto kept = std::make_unique<platform::MixRecorder>(ends.mixer);
        ends.recorder = kept.get();
        ends.audio = std::move(kept);
    } else if (options.mute || ends.soundBeforeFirstFrame) {
        ends.audio = platform::AudioDevice::open(ends.mixer, options.mute || options.headless);
    }
    if (options.headless) {
        ends.device = std::make_unique<platform::HeadlessBackend>();
        // Nothing is drawn, but the interface is laid out (and the bot aims and clicks) for --size.
        ends.renderSystem.setScreenSize(
            {static_cast<float>(options.width), static_cast<float>(options.height)});
        return true;
    }
    platform::SdlBackendOptions window = windowOptions(options);
    window.keyBindings = &ends.keys;
    window.spriteCache = ends.spriteCache;
    window.cacheKey = ends.build;
    window.spritesAhead = ends.spritesAhead ? &*ends.spritesAhead : nullptr;
    std::unique_ptr<platform::SdlBackend> opened = platform::SdlBackend::create(window);
    ends.windowed = opened.get();
    ends.device = std::move(opened);
    if (ends.device == nullptr) {
        std::cerr << "No display could be opened; run with --headless to play without a window\n";
        return false;
    }
    if (options.fixedDelta) {
        ends.device = std::make_unique<platform::FixedDeltaBackend>(std::move(ends.device));
    }
    return true;
}

void provideServices(platform::Engine& engine, BackEnds& ends, platform::PreferencesStore& store,
                     const platform::LaunchOptions& options) {
    engine.services().provide(&ends.renderSystem);
    engine.services().provide(&ends.mixer);
    engine.services().provide(&ends.clips);
    if (ends.recorder != nullptr) {
        engine.services().provide(ends.recorder);
    }
    engine.services().provide(&store);
    if (options.ads == "house") {
        engine.services().provide<platform::AdService>(&ends.houseAds);
        engine.services().provide(&ends.houseAds);
    } else {
        engine.services().provide<platform::AdService>(&ends.noAds);
    }
    engine.services().provide(&ends.links);
    engine.services().provide(&ends.keys);
}

// Builds the game's scene from the world layout; false (said why) when the layout has a mistake.
bool loadWorld(platform::Engine& engine, platform::PreferencesStore& store,
               const platform::LaunchOptions& options) {
    std::string error;
    if (!Game::registerSampleScene(engine, store, options.world.value_or(Game::defaultLayoutFile()), error)) {
        std::cerr << error << "\n";
        return false;
    }
    engine.scene().loadSceneNow("SampleScene");
    return true;
}

// Asks for the screenshot when play reaches the moment.
void watchForMoment(platform::Engine& engine, Game::MomentShot::Moment moment) {
    platform::GameObject& watcher = engine.scene().createObject("Moment Shot");
    watcher.setSurvivesSceneLoad(true);
    auto& shot = watcher.addComponent<Game::MomentShot>();
    shot.moment = moment;
    shot.take = [] { screenshotRequested = true; };
    engine.scene().awaken(watcher);
}

// Prints one line per finished run, and where the last one stopped.
Game::RunReport& addRunReport(platform::Engine& engine) {
    platform::GameObject& reporter = engine.scene().createObject("Run Report");
    reporter.setSurvivesSceneLoad(true);
    Game::RunReport& report = reporter.addComponent<Game::RunReport>(std::cout);
    engine.scene().awaken(reporter);
    return report;
}

// The back end the engine plays through when its input is recorded as it goes, or taken from a
// replay instead, and the file a recording writes to.
struct RecordOrReplay {
    std::optional<platform::ReplayWriter> writer;
    std::unique_ptr<platform::FrameBackend> wrapper;
};

// Wraps the device for --replay or --record; false (said why) when the recording cannot be written.
bool wrapForReplay(const platform::LaunchOptions& options, std::optional<platform::ReplayFileReader>& replay,
                   const BackEnds& ends, platform::InputSource& liveInput, std::uint64_t seed,
                   RecordOrReplay& wrapped) {
    if (replay) {
        wrapped.wrapper = std::make_unique<platform::ReplayBackend>(
            *ends.device, [&replay](platform::ReplayFrame& frame) { return replay->next(frame); });
    } else if (options.record) {
        // The window's own size: a fullscreen one has the desktop's, not the size asked for.
        const auto [width, height] =
            ends.windowed != nullptr ? ends.windowed->windowSize() : std::pair{options.width, options.height};
        wrapped.writer.emplace(*options.record, seed, width, height);
        if (!wrapped.writer->ok()) {
            std::cerr << "Cannot write the replay file " << *options.record << ": "
                      << wrapped.writer->failure() << "\n";
            return false;
        }
        wrapped.wrapper =
            std::make_unique<platform::RecordingBackend>(*ends.device, liveInput, *wrapped.writer);
    }
    return true;
}

// Plays frames until --frames, --seconds or a signal stops them, feeding the sound card as they go,
// then gives what finish returns: the exit status (in the browser the page's loop calls finish).
int runFrames(platform::Engine& engine, platform::FrameBackend& backend, BackEnds& ends,
              const platform::LaunchOptions& options, const std::function<int()>& finish) {
    // The sounds of fast-forwarded frames would all start within a moment: they are mixed unheard.
    const float volume = ends.mixer.masterVolume();
    if (options.fastForward > 0) {
        ends.mixer.setMasterVolume(0.0f);
    }
    // Called before each frame, `frame` counting them from 0.
    std::uint64_t frame = 0;
    const auto keepRunning = [&] {
        if (frame == options.fastForward) {
            ends.mixer.setMasterVolume(volume);
        }
        if (frame == options.fastForward + 1) {
            // The first frame is on screen: the sounds may be made now, and the sound card found. From
            // here on large blocks go back to the system once freed (the synthesis's among them);
            // mapping each one afresh made the start itself a few per cent slower.
            platform::returnLargeBlocksWhenFreed();
            ends.clips.makeNow();
            if (ends.audio == nullptr) {
                ends.audio = platform::AudioDevice::open(ends.mixer, false);
            }
        }
        ++frame;
        if (ends.audio != nullptr) {
            ends.audio->advance(engine.time().unscaledDeltaTime);
        }
        return !stopRequested;
    };
    return platform::runProgramLoop(engine, backend, {options.frames, options.seconds, options.fastForward},
                                    keepRunning, finish);
}

// Ends the report, saves what is left, closes the recording, writes the recorded mix and says whether
// the screenshot asked for was written: the exit status of the run.
int finishRun(Game::RunReport* report, platform::PreferencesStore& store,
              const platform::LaunchOptions& options, const BackEnds& ends,
              std::optional<platform::ReplayWriter>& writer) {
    if (report != nullptr) {
        report->writeStop();
    }
    const bool saved = store.flush();
    // Nothing is left to save: a stop request from here on ends the game at once, however long taking
    // its world down would take.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    int status = 0;
    if (!saved) {
        // The save was tried again just now; what is still only in memory is lost when we exit.
        for (const std::string& file : store.unwrittenFiles()) {
            platform::log("The latest progress never reached the disk: " + file + " could not be written");
        }
        status = 1;
    }
    // A recording that stopped said so when it did; the file holds every frame before.
    if (writer && !writer->close()) {
        status = 1;
    }
    if (ends.recorder != nullptr && !platform::writeRecordedMix(ends.recorder->mix(), *options.mixOut)) {
        std::cerr << "The mix could not be written to " << *options.mixOut << "\n";
        status = 1;
    }
    if (options.screenshot && (ends.windowed == nullptr || !ends.windowed->screenshotWritten())) {
        std::cerr << "The screenshot " << *options.screenshot << " was not written\n";
        status = 1;
    }
    return status;
}

int play(platform::LaunchOptions options, const std::filesystem::path& dataDir) {
    RunInputs inputs;
    if (!readRunInputs(options, inputs)) {
        return kBadInput;
    }
    // Before the store's writer, the sprites' reader or any other thread starts (see DisplayAhead).
    const platform::DisplayAhead display(!options.headless);
    // From here on a stop request ends the game at the next frame, its progress saved; the scene is
    // built within a moment, the layout bounding what it holds.
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::error_code ignored;
    std::filesystem::create_directories(dataDir, ignored);
    // Taken before anything in the folder is touched, and let go after everything else (declared first).
    const platform::DataFolderLock lock(dataDir);
    if (anotherGameHolds(lock, dataDir)) {
        return 1;
    }
    const std::unique_ptr<platform::PreferencesStore> store = openDataFolder(dataDir, lock);
    if (store == nullptr) {
        return 1;
    }
    BackEnds ends(options, dataDir);
    if (!openDevices(options, ends)) {
        return 1;
    }

    const std::uint64_t seed = inputs.replay ? inputs.replay->header().seed : options.seed;
    platform::Engine engine(seed);
    provideServices(engine, ends, *store, options);
    if (!loadWorld(engine, *store, options)) {
        return kBadInput;
    }
    if (inputs.moment) {
        watchForMoment(engine, *inputs.moment);
    }
    Game::RunReport* report = nullptr;
    if (options.autoplay || options.reportRuns || options.record || options.replay) {
        report = &addRunReport(engine);
    }

    // Input: the devices, or the bot; recorded as it goes, or taken from a replay instead.
    Game::AutoPlayer bot(engine, seed ^ 0x5EEDB07ull);
    platform::InputSource& liveInput =
        options.autoplay ? static_cast<platform::InputSource&>(bot) : ends.device->inputSource();
    RecordOrReplay wrapped;
    if (!wrapForReplay(options, inputs.replay, ends, liveInput, seed, wrapped)) {
        return 1;
    }
    platform::FrameBackend& backend = wrapped.wrapper ? *wrapped.wrapper : *ends.device;
    engine.setInputSource(wrapped.wrapper ? &wrapped.wrapper->inputSource() : &liveInput);

    return runFrames(engine, backend, ends, options,
                     [&] { return finishRun(report, *store, options, ends, wrapped.writer); });
}

} // namespace

int main(int argc, char** argv) {
    // Past a file size limit a write fails like on a full disk, instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // The language of the locale shows unless the player chose one. The browser build's runtime
    // gives LANG from the browser's language.
    platform::setSystemLanguage(platform::languageOfLocale(platform::localeOfEnvironment(std::getenv)));
    const platform::LaunchOptions options = platform::parseLaunch(argc, argv, Game::versionText());
    const std::filesystem::path dataDir = options.dataDir.value_or(platform::defaultDataDirectory());
    switch (options.mode) {
    case platform::LaunchMode::Exit:
        return options.exitCode;
    case platform::LaunchMode::SaveShow:
        return runSaveShow(dataDir, std::cout, std::cerr);
    case platform::LaunchMode::SaveCheck:
        return runSaveCheck(options.saveCheckFile, std::cin, std::cout, std::cerr);
    case platform::LaunchMode::TestScene:
        return platform::runRenderTestScene(options.testScene, windowOptions(options),
                                            options.frames.value_or(30));
    case platform::LaunchMode::Play:
        break;
    }
    return play(options, dataDir);
}
