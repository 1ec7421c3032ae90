/*
 * Moves files to names that are still free. One function tries numbered names until
 * renameNoReplace accepts one; the other feeds it a stem made from the path and the current time,
 * then logs the outcome.
 */
#include "platform/storage/MoveAside.h"

#include "platform/core/Log.h"
#include "platform/storage/NewFile.h"

#include <cerrno>
#include <ctime>

namespace platform {

std::optional<std::filesystem::path> renameToFreeName(const std::filesystem::path& from,
                                                      const std::string& stem, std::string_view extension) {
    // With stem "a" and extension ".txt" the names run "a.txt", "a-1.txt" up to "a-999.txt".
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string target = stem;
        if (attempt > 0) {
            target += '-';
            target += std::to_string(attempt);
        }
        target += extension;
        if (renameNoReplace(from, target)) {
            return std::filesystem::path(target);
        }
        // Only a taken name is worth another try; other errors would meet the next name too.
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void moveUnreadableAside(const std::filesystem::path& path, const std::string& reason) {
    const std::string aside = path.string() + ".unreadable-" + std::to_string(std::time(nullptr));
    const std::optional<std::filesystem::path> moved = renameToFreeName(path, aside);
    if (moved) {
        log("Could not read " + path.string() + " (" + reason + "); it was moved to " + moved->string());
    } else {
        log("Could not read " + path.string() + " (" + reason + ")");
    }
}

} // namespace platform
