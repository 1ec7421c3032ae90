#pragma once
// The whole game scene, headless, on a scratch data folder: what the game's tests drive with
// scripted input, frame by frame.

#include "TestSupport.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PreferencesStore.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Game {
class PlayerSave;
}
namespace Run {
class EffectsContext;
}

namespace testsupport {

class GameFixture {
public:
    /// Builds "SampleScene" from the shipped world layout, or from another layout file.
    explicit GameFixture(std::uint64_t seed = 1, const std::filesystem::path& layout = {});
    ~GameFixture();

    /// Runs frames of the given real length (1/120 s unless told).
    void runFrames(int count, float delta = 1.0f / 120.0f);
    /// Presses the start button the way the controller's button does.
    void startRun();
    /// Presses and releases the pointer on the middle of the named button, as a player would, and
    /// runs the frames that deliver the click and one more. Throws when no such button is on screen.
    void clickButton(const std::string& name);
    /// Answers the first-start screen of a new save as a player would (performance, pull, continue).
    void passFirstStart();
    /// Runs frames until the player has touched the ground (input is accepted from then on).
    void landPlayer(int maxFrames = 600);
    /// Starts the game again on the same store, as a player would: writes the store out, builds the
    /// scene afresh and reads the save record back (its holder survives a scene load), then runs the
    /// two frames that bring the first screen up.
    void restart();

    /// The scene's object of that name. Throws when there is none.
    platform::GameObject& object(const std::string& name) const;
    /// Whether the scene's object of that name is active in its hierarchy. Throws when there is none,
    /// so that a misspelt name never reads as a hidden screen.
    bool shown(const std::string& name) const;
    /// Whether the game's sound of that name is playing now.
    bool soundPlaying(const std::string& sound) const;

    ScratchDir data{"game"};
    platform::Mixer mixer;
    platform::RenderSystem renderSystem;
    /// The keys the window would map key events through.
    platform::KeyBindings keys;
    std::unique_ptr<platform::PreferencesStore> store;
    std::unique_ptr<platform::Engine> engine;
    platform::ScriptedInput input;

private:
    static platform::ClipLibrary& clips();
};

/// The live save record of the game being driven.
Game::PlayerSave& save();
/// The effects context of the scene being driven (the shake running, the comfort in force).
Run::EffectsContext& effects();

} // namespace testsupport
