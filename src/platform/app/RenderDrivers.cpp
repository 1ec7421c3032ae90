/*
 * Asks SDL about each render driver by index and keeps the names it reports, leaving out a driver
 * whose query fails.
 */
#include "platform/app/RenderDrivers.h"

#include <SDL.h>

namespace platform {

std::vector<std::string> renderDriverNames() {
    std::vector<std::string> names;
    const int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name != nullptr) {
            names.emplace_back(info.name);
        }
    }
    return names;
}

} // namespace platform
