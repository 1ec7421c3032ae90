#include "platform/input/KeyBindings.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <string>

namespace platform {

KeyBindings::KeyBindings() : autoBounce(SDLK_SPACE), pause(SDLK_p), fullscreen(SDLK_F11) {}

KeyCode keyFromName(std::string_view name) {
    if (name.empty()) {
        return 0;
    }
    const std::string text(name);
    const SDL_Keycode key = SDL_GetKeyFromName(text.c_str());
    // SDL also reads names it would never give back (lower case, aliases); only its own spelling
    // counts, so the stored text is always what the screen shows.
    return key != SDLK_UNKNOWN && keyNameOf(key) == text ? key : 0;
}

std::string keyNameOf(KeyCode key) {
    if (key == 0) {
        return {};
    }
    return SDL_GetKeyName(static_cast<SDL_Keycode>(key));
}

bool isReservedKey(KeyCode key) {
    constexpr SDL_Keycode kReserved[] = {SDLK_ESCAPE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_UP,
                                         SDLK_DOWN,   SDLK_LEFT,   SDLK_RIGHT,    SDLK_k};
    return std::find(std::begin(kReserved), std::end(kReserved), key) != std::end(kReserved);
}

} // namespace platform
