#pragma once
// The keyboard keys the player may choose for the game's keyboard actions, and the names they are
// stored and shown by. The window maps each key event through the bindings; while a screen waits
// for a new key, the next key pressed is handed to it instead of acting.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// A key by the symbol it types on the player's layout (SDL's key code); 0 is no key.
using KeyCode = std::int32_t;

/// The key of a name as keyNameOf gives it ("Space", "P", "F11"), or 0 when no key has that name.
KeyCode keyFromName(std::string_view name);
/// The key's name, for storing and for showing on screen; empty for no key.
std::string keyNameOf(KeyCode key);
/// Keys that keep a fixed meaning and cannot be bound: Escape (back, pause, cancel), Enter and the
/// arrows (menus), K (the test shake).
bool isReservedKey(KeyCode key);

/// The bound keys (a service the window reads) and the wait for a new one.
struct KeyBindings {
    /// The game's own keys: Space, P and F11.
    KeyBindings();

    /// Starts an auto-bounce (reported as Key::Space).
    KeyCode autoBounce = 0;
    /// Pauses a run (reported as Key::P).
    KeyCode pause = 0;
    /// Toggles fullscreen (handled by the window itself, like Alt+Enter).
    KeyCode fullscreen = 0;

    /// Set by a screen to take the next key pressed; the window clears it and fills `captured`.
    bool capturing = false;
    /// The key taken while capturing, 0 until one is pressed; the screen resets it when read.
    KeyCode captured = 0;

    /// Hands a pressed key over when capturing; true when it was taken (and must not act).
    bool capture(KeyCode key) {
        if (!capturing) {
            return false;
        }
        capturing = false;
        captured = key;
        return true;
    }
};

} // namespace platform
