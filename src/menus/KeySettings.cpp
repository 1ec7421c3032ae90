/*
 * Runs a small state machine: Listen picks an action and turns on capturing in the shared
 * KeyBindings, onUpdate polls for a captured key, and TakeKey ends the wait and either refuses the
 * key or writes its name into the options. Names are put in capitals only for display.
 */
#include "menus/KeySettings.h"

#include "menus/MenuKit.h"
#include "menus/OptionsManager.h"
#include "platform/core/Engine.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/TextLabel.h"

#include <algorithm>
#include <cctype>

namespace Menus {
namespace {

using Game::MenuKit::say;

const char* const kHint = "Click an action, then press its new key.";

// Points into the options, so callers can both read and replace the name. Null for a value that is
// no action, which the callers rule out by their own ranges.
std::string* keyOf(Game::Options& options, int action) {
    switch (action) {
    case KeySettings::AutoBounce:
        return &options.keyAutoBounce;
    case KeySettings::Pause:
        return &options.keyPause;
    case KeySettings::Fullscreen:
        return &options.keyFullscreen;
    default:
        return nullptr;
    }
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

platform::KeyBindings* KeySettings::bindings() const {
    return engine().services().find<platform::KeyBindings>();
}

void KeySettings::onEnable() {
    listening_ = -1;
    ShowKeys();
    say(notice, kHint);
}

void KeySettings::onDisable() {
    stopListening();
}

void KeySettings::onUpdate() {
    platform::KeyBindings* keys = bindings();
    if (listening_ < 0 || keys == nullptr || keys->captured == 0) {
        return;
    }
    const platform::KeyCode key = keys->captured;
    keys->captured = 0;
    TakeKey(key);
}

void KeySettings::Listen(int action) {
    if (action < 0 || action >= kActions || OptionsManager::Instance == nullptr) {
        return;
    }
    listening_ = action;
    if (platform::KeyBindings* keys = bindings()) {
        // A key left over from before must go, or the next update would take it as the answer.
        keys->captured = 0;
        keys->capturing = true;
    }
    // Puts back the caption of an action whose wait is given up, before the prompt overwrites this
    // one's.
    ShowKeys();
    say(keyCaptions[static_cast<std::size_t>(action)], "PRESS A KEY");
    say(notice, "Press the new key, or Escape to keep the old one.");
}

void KeySettings::stopListening() {
    listening_ = -1;
    if (platform::KeyBindings* keys = bindings()) {
        keys->capturing = false;
        keys->captured = 0;
    }
}

void KeySettings::TakeKey(std::int32_t key) {
    // Copied first, because stopListening resets listening_ to -1.
    const int action = listening_;
    stopListening();
    OptionsManager* manager = OptionsManager::Instance;
    if (action < 0 || manager == nullptr) {
        return;
    }
    const std::string name = platform::keyNameOf(key);
    if (key == platform::keyFromName("Escape")) {
        // The last test is a round trip: the options hold only the name, so it must lead back to
        // the same key.
        say(notice, kHint);
    } else if (name.empty() || platform::isReservedKey(key) || platform::keyFromName(name) != key) {
        say(notice,
            name.empty()
                ? platform::Words("That key cannot be chosen: Escape, Enter, the arrows and K are fixed.")
                : platform::Words("{0} cannot be chosen: Escape, Enter, the arrows and K are fixed.",
                                  {platform::Words::key(upper(name))}));
    } else {
        Game::Options& options = manager->options;
        std::string& mine = *keyOf(options, action);
        // The action that had this key takes this one's old key, so no key stands for two.
        for (int other = 0; other < kActions; ++other) {
            std::string& theirs = *keyOf(options, other);
            if (other != action && theirs == name) {
                theirs = mine;
            }
        }
        // Written after the loop, because mine refers to the option itself and the loop hands on
        // its old value: with A for pause and B for fullscreen, choosing B for pause leaves
        // fullscreen with A.
        mine = name;
        manager->Apply();
        manager->Save();
        say(notice, kHint);
    }
    // Needed after a refusal or Escape too, to replace the prompt with the unchanged key.
    ShowKeys();
}

void KeySettings::ShowKeys() {
    OptionsManager* manager = OptionsManager::Instance;
    if (manager == nullptr) {
        return;
    }
    for (int action = 0; action < kActions; ++action) {
        say(keyCaptions[static_cast<std::size_t>(action)],
            platform::Words::key(upper(*keyOf(manager->options, action))));
    }
}

} // namespace Menus
