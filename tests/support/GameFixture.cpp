/*
 * Builds the whole game around an engine without a window and drives it by scripted input, one
 * frame at a time. The constructor hands the engine its services and input, registers the scene
 * and loads it; after that nothing moves until frames are run. Actions such as a click or a
 * restart therefore queue their work and then run the frames that carry it out. Lookups go through
 * the scene or the game's static instances, so they reflect the state after the last frame run.
 */
#include "GameFixture.h"

#include "audio/AudioManager.h"
#include "game/GameController.h"
#include "game/SampleScene.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerMovement.h"
#include "run/EffectsContext.h"
#include "save/SaveManager.h"

#include <stdexcept>

namespace testsupport {

platform::ClipLibrary& GameFixture::clips() {
    // Synthesising every clip takes a while; all fixtures of a test program share one library.
    static platform::ClipLibrary library;
    return library;
}

GameFixture::GameFixture(std::uint64_t seed, const std::filesystem::path& layout) {
    platform::setLogToStderr(false);
    store = std::make_unique<platform::PreferencesStore>(data.path());
    engine = std::make_unique<platform::Engine>(seed);
    engine->services().provide(&renderSystem);
    engine->services().provide(&mixer);
    engine->services().provide(&clips());
    engine->services().provide(store.get());
    engine->services().provide(&keys);
    engine->setInputSource(&input);
    std::string error;
    // An empty path selects the default layout file. Registration has to succeed before the scene
    // can be loaded by name, and its error text becomes the exception's message.
    if (!Game::registerSampleScene(*engine, *store, layout.empty() ? Game::defaultLayoutFile() : layout,
                                   error)) {
        throw std::runtime_error(error);
    }
    engine->scene().loadSceneNow("SampleScene");
}

GameFixture::~GameFixture() {
    // The engine goes first, while everything it was given pointers to still exists. Left to the
    // members' reverse order, input, declared after engine, would be destroyed before it.
    engine.reset();
    store.reset();
    platform::setLogToStderr(true);
}

void GameFixture::runFrames(int count, float delta) {
    for (int i = 0; i < count; ++i) {
        engine->runFrame(delta);
    }
}

void GameFixture::startRun() {
    runFrames(1);
    Game::GameController::Instance->StartGame();
    runFrames(1);
}

void GameFixture::clickButton(const std::string& name) {
    const platform::GameObject* object = engine->scene().find(name);
    const platform::Button* button = object != nullptr ? object->getComponent<platform::Button>() : nullptr;
    if (button == nullptr || !button->isActiveAndEnabled()) {
        throw std::runtime_error("no button \"" + name + "\" on screen");
    }
    const platform::ScreenRect rect = object->getComponent<platform::UiRect>()->screenRect();
    // A rect from (100, 40) sized 60 by 20 gives (130, 50).
    const platform::Vec2 middle = rect.min + rect.size * 0.5f;
    input.idle();
    input.hold(middle);
    input.idle();
    // Idle, press, release (the click), and one frame more so that whatever follows the click's
    // state (the screens shown for the flags) has caught up, whichever runs first in a frame.
    runFrames(4);
}

void GameFixture::passFirstStart() {
    runFrames(1);
    clickButton("First Performance");
    clickButton("First Continue");
}

void GameFixture::restart() {
    store->flush();
    engine->scene().loadSceneNow("SampleScene");
    SaveManager::Instance->Load();
    runFrames(2);
}

platform::GameObject& GameFixture::object(const std::string& name) const {
    platform::GameObject* o = engine->scene().find(name);
    if (o == nullptr) {
        throw std::runtime_error("no object " + name);
    }
    return *o;
}

bool GameFixture::shown(const std::string& name) const {
    return object(name).activeInHierarchy();
}

bool GameFixture::soundPlaying(const std::string& sound) const {
    // The first sound of that name decides. An unknown name reads as not playing rather than
    // throwing, so a misspelt one can pass a test for silence.
    for (Audio::Sound& s : Audio::AudioManager::Instance->sounds) {
        if (s.name == sound) {
            return s.source.isPlaying();
        }
    }
    return false;
}

Game::PlayerSave& save() {
    return SaveManager::Instance->state;
}

Run::EffectsContext& effects() {
    if (Run::EffectsContext::Instance == nullptr) {
        throw std::runtime_error("the scene has no effects context");
    }
    return *Run::EffectsContext::Instance;
}

void GameFixture::landPlayer(int maxFrames) {
    // The default 600 frames of 1/120 s allow five seconds. Running out does not throw, so a test
    // that depends on the landing has to check readyToJump itself.
    for (int i = 0; i < maxFrames && !Player::PlayerMovement::Instance->launch.readyToJump; ++i) {
        runFrames(1);
    }
}

} // namespace testsupport
