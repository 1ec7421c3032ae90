/*
 * Finds the data folder by testing for world.txt at a compiled-in path relative to the executable,
 * and otherwise answers with the compiled-in source folder, which is not checked.
 */
#include "platform/storage/GameDataLocation.h"
#include <SDL.h>
#include <system_error>

namespace platform {

namespace {

std::filesystem::path executableDirectory() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return {};
    }
    std::filesystem::path dir(base);
    // SDL hands over ownership of the string, so it is freed once copied.
    SDL_free(base);
    return dir;
}

} // namespace

std::filesystem::path gameDataDirectory() {
    const std::filesystem::path exeDir = executableDirectory();
    if (!exeDir.empty()) {
        const std::filesystem::path installed = (exeDir / SKYFLING_DATA_FROM_BINDIR).lexically_normal();
        std::error_code ignored;
        if (std::filesystem::is_regular_file(installed / "world.txt", ignored)) {
            return installed;
        }
    }
    return SKYFLING_SOURCE_DATA_DIR;
}

} // namespace platform
