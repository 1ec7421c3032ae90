// Skyfling's entry point: reads the command line, then plays, or runs a save or renderer command.

#include "ads/HouseAdService.h"
#include "game/AutoPlayer.h"
#include "game/MomentShot.h"
#include "game/RunReport.h"
#include "game/SampleScene.h"
#include "game/Version.h"
#include "platform/ads/NoAdService.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/MainLoop.h"
#include "platform/app/RecordingBackend.h"
#include "platform/app/RenderTestScene.h"
#include "platform/app/ReplayFile.h"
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
#include "platform/storage/PreferencesStore.h"
#include "platform/system/MemoryUse.h"
#include "platform/system/UrlOpener.h"
#include "save/SaveCommands.h"

#include <atomic>
#include <csignal>
#include <iostream>
#include <optional>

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
void fitWindowToReplay(platform::LaunchOptions& options, const platform::Replay& replay) {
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

int play(platform::LaunchOptions options, const std::filesystem::path& dataDir) {
    std::optional<Game::MomentShot::Moment> moment;
    if (!options.screenshotMoment.empty()) {
        moment = Game::MomentShot::Parse(options.screenshotMoment);
        if (!moment) {
            std::cerr << "--screenshot-moment must be lobby, aim, flight, hit, death or summary, not \""
                      << options.screenshotMoment << "\"\n";
            return kBadInput;
        }
    }
    std::optional<platform::Replay> replay;
    if (options.replay) {
        std::string error;
        replay = platform::readReplay(*options.replay, error);
        if (!replay) {
            std::cerr << error << "\n";
            return kBadInput;
        }
        fitWindowToReplay(options, *replay);
    }
    std::error_code ignored;
    std::filesystem::create_directories(dataDir, ignored);
    platform::PreferencesStore store(dataDir);
    if (!store.usable()) {
        std::cerr << "Cannot use the data folder " << dataDir << ": choose another with --data-dir DIR\n";
        return 1;
    }
    if (std::string why; !platform::openLogFile(dataDir / "skyfling.log", why)) {
        platform::log("The log file " + (dataDir / "skyfling.log").string() + " is not written: " + why);
    }

    // Declared before the engine so they outlive every component that uses them.
    platform::Mixer mixer;
    // Sounds and sprites are made at the first start of a build and read from the data folder after it,
    // both on threads of their own from here on. The sprites are drawn beside the opening of the window,
    // which needs them for its first frame. A window does not wait for the sounds: they are synthesised
    // once its first frame is on screen, and a sound asked for sooner is heard a little late. A headless
    // run, which has nothing to show, waits for them.
    const std::uint64_t build = platform::programFingerprint();
    const auto spriteCache = dataDir / "sprites-cache.bin";
    std::optional<platform::SpritesAhead> spritesAhead;
    if (!options.headless && !options.fullscreen) {
        // A full screen's side is only known once the window is open; the renderer makes those itself.
        spritesAhead.emplace(platform::spritePixelsFor(options.height), spriteCache, build);
    }
    // A replay that fast-forwards mixes the sounds of its unseen frames as they come, unheard: for it,
    // as for a headless run, the sounds are made and the sound card found before the first frame.
    const bool soundBeforeFirstFrame = options.headless || options.fastForward > 0;
    platform::ClipLibrary clips(dataDir / "sounds-cache.bin", build,
                                soundBeforeFirstFrame ? platform::ClipLibrary::Handout::WhenMade
                                                      : platform::ClipLibrary::Handout::AtOnce);
    platform::RenderSystem renderSystem;
    HouseAdService houseAds;
    platform::NoAdService noAds;
    platform::UrlOpener links;
    platform::KeyBindings keys;
    // Finding a sound card can take a tenth of a second (more with none to find), so a window opens it
    // once its first frame is on screen; until then the mixer's voices wait at their start.
    std::unique_ptr<platform::AudioDevice> audio;
    // Measuring the mix: a headless run keeps what the mixer puts out instead of dropping it.
    platform::MixRecorder* recorder = nullptr;
    if (options.mixOut) {
        auto kept = std::make_unique<platform::MixRecorder>(mixer);
        recorder = kept.get();
        audio = std::move(kept);
    } else if (options.mute || soundBeforeFirstFrame) {
        audio = platform::AudioDevice::open(mixer, options.mute || options.headless);
    }
    std::unique_ptr<platform::FrameBackend> device;
    // The same back end when it is a window (for its size and its screenshot), else nullptr.
    const platform::SdlBackend* windowed = nullptr;
    if (options.headless) {
        device = std::make_unique<platform::HeadlessBackend>();
        // Nothing is drawn, but the interface is laid out (and the bot aims and clicks) for --size.
        renderSystem.setScreenSize({static_cast<float>(options.width), static_cast<float>(options.height)});
    } else {
        platform::SdlBackendOptions window = windowOptions(options);
        window.keyBindings = &keys;
        window.spriteCache = spriteCache;
        window.cacheKey = build;
        window.spritesAhead = spritesAhead ? &*spritesAhead : nullptr;
        std::unique_ptr<platform::SdlBackend> opened = platform::SdlBackend::create(window);
        windowed = opened.get();
        device = std::move(opened);
        if (device == nullptr) {
            std::cerr << "No display could be opened; run with --headless to play without a window\n";
            return 1;
        }
    }

    const std::uint64_t seed = replay ? replay->seed : options.seed;
    platform::Engine engine(seed);
    engine.services().provide(&renderSystem);
    engine.services().provide(&mixer);
    engine.services().provide(&clips);
    if (recorder != nullptr) {
        engine.services().provide(recorder);
    }
    engine.services().provide(&store);
    if (options.ads == "house") {
        engine.services().provide<platform::AdService>(&houseAds);
        engine.services().provide(&houseAds);
    } else {
        engine.services().provide<platform::AdService>(&noAds);
    }
    engine.services().provide(&links);
    engine.services().provide(&keys);
    std::string error;
    if (!Game::registerSampleScene(engine, store, options.world.value_or(Game::defaultLayoutFile()), error)) {
        std::cerr << error << "\n";
        return kBadInput;
    }
    engine.scene().loadSceneNow("SampleScene");
    if (moment) {
        platform::GameObject& watcher = engine.scene().createObject("Moment Shot");
        watcher.setSurvivesSceneLoad(true);
        auto& shot = watcher.addComponent<Game::MomentShot>();
        shot.moment = *moment;
        shot.take = [] { screenshotRequested = true; };
        engine.scene().awaken(watcher);
    }
    Game::RunReport* report = nullptr;
    if (options.autoplay || options.record || options.replay) {
        platform::GameObject& reporter = engine.scene().createObject("Run Report");
        reporter.setSurvivesSceneLoad(true);
        report = &reporter.addComponent<Game::RunReport>(std::cout);
        engine.scene().awaken(reporter);
    }

    // Input: the devices, or the bot; recorded as it goes, or taken from a replay instead.
    Game::AutoPlayer bot(engine, seed ^ 0x5EEDB07ull);
    platform::InputSource& liveInput =
        options.autoplay ? static_cast<platform::InputSource&>(bot) : device->inputSource();
    std::optional<platform::ReplayWriter> writer;
    std::unique_ptr<platform::FrameBackend> wrapper;
    if (replay) {
        wrapper = std::make_unique<platform::ReplayBackend>(*device, *replay);
    } else if (options.record) {
        // The window's own size: a fullscreen one has the desktop's, not the size asked for.
        const auto [width, height] =
            windowed != nullptr ? windowed->windowSize() : std::pair{options.width, options.height};
        writer.emplace(*options.record, seed, width, height);
        if (!writer->ok()) {
            std::cerr << "Cannot write the replay file " << *options.record << "\n";
            return 1;
        }
        wrapper = std::make_unique<platform::RecordingBackend>(*device, liveInput, *writer);
    }
    platform::FrameBackend& backend = wrapper ? *wrapper : *device;
    engine.setInputSource(wrapper ? &wrapper->inputSource() : &liveInput);

    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    // The sounds of fast-forwarded frames would all start within a moment: they are mixed unheard.
    const float volume = mixer.masterVolume();
    if (options.fastForward > 0) {
        mixer.setMasterVolume(0.0f);
    }
    // Called before each frame, `frame` counting them from 0.
    std::uint64_t frame = 0;
    platform::runMainLoop(engine, backend, {options.frames, options.seconds, options.fastForward}, [&] {
        if (frame == options.fastForward) {
            mixer.setMasterVolume(volume);
        }
        if (frame == options.fastForward + 1) {
            // The first frame is on screen: the sounds may be made now, and the sound card found. From
            // here on large blocks go back to the system once freed (the synthesis's among them);
            // mapping each one afresh made the start itself a few per cent slower.
            platform::returnLargeBlocksWhenFreed();
            clips.makeNow();
            if (audio == nullptr) {
                audio = platform::AudioDevice::open(mixer, false);
            }
        }
        ++frame;
        if (audio != nullptr) {
            audio->advance(engine.time().unscaledDeltaTime);
        }
        return !stopRequested;
    });
    if (report != nullptr) {
        report->writeStop();
    }
    if (recorder != nullptr && !platform::writeRecordedMix(recorder->mix(), *options.mixOut)) {
        std::cerr << "The mix could not be written to " << *options.mixOut << "\n";
        return 1;
    }
    if (!store.flush()) {
        // The save was tried again just now; what is still only in memory is lost when we exit.
        for (const std::string& file : store.unwrittenFiles()) {
            platform::log("The latest progress never reached the disk: " + file + " could not be written");
        }
        return 1;
    }
    if (options.screenshot && (windowed == nullptr || !windowed->screenshotWritten())) {
        std::cerr << "The screenshot " << *options.screenshot << " was not written\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Past a file size limit a write fails like on a full disk, instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    const platform::LaunchOptions options = platform::parseCommandLine(argc, argv, Game::versionText());
    const std::filesystem::path dataDir = options.dataDir.value_or(platform::defaultDataDirectory());
    switch (options.mode) {
    case platform::LaunchMode::Exit:
        return options.exitCode;
    case platform::LaunchMode::SaveShow:
        return runSaveShow(dataDir, std::cout, std::cerr);
    case platform::LaunchMode::SaveCheck:
        return runSaveCheck(options.saveCheckFile, std::cin, std::cout, std::cerr);
    case platform::LaunchMode::ProbePng:
        return platform::probePngPixel(options.probeFile, options.probeX, options.probeY);
    case platform::LaunchMode::TestScene:
        return platform::runRenderTestScene(options.testScene, windowOptions(options),
                                            options.frames.value_or(30));
    case platform::LaunchMode::Play:
        break;
    }
    return play(options, dataDir);
}
