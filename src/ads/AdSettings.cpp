/*
 * Builds an AdSettings from lines of text, starting at the defaults and replacing a value only
 * when its line is well formed. Read loads a file and hands its contents to Parse, then puts the
 * file's name before each complaint.
 */
#include "ads/AdSettings.h"

#include "platform/storage/FileRead.h"
#include "platform/storage/GameDataLocation.h"

#include <sstream>

namespace {

constexpr std::size_t kMaxFileBytes = 4096;

} // namespace

AdSettings AdSettings::Parse(const std::string& text, std::string& error) {
    AdSettings settings;
    std::istringstream lines{std::string(platform::withoutByteOrderMark(text))};
    std::string line;
    // Blank and comment lines are counted too, so the number reported is the line's place in the
    // text.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string key, value, extra;
        if (!(words >> key) || key.starts_with('#')) {
            continue;
        }
        // Exactly one value must follow the key: "testMode true now" is reported and changes
        // nothing. When a key is repeated, its last good line wins.
        const bool oneValue = static_cast<bool>(words >> value) && !(words >> extra);
        if (oneValue && key == "gameId") {
            settings.gameId = value;
        } else if (oneValue && key == "testMode" && (value == "true" || value == "false")) {
            settings.testMode = value == "true";
        } else {
            error += (error.empty() ? "line " : "\nline ") + std::to_string(number) +
                     " is not \"gameId NAME\" or \"testMode true|false\": " + line;
        }
    }
    return settings;
}

AdSettings AdSettings::Read(const std::filesystem::path& file, std::string& error) {
    const platform::FileRead read =
        platform::readRegularFile(file, kMaxFileBytes, platform::FileOrigin::Named);
    if (!read.ok()) {
        error = file.string() + ": " + read.reason;
        return {};
    }
    std::string lineErrors;
    // Gathered apart from error, so that each complaint can be given the file's name below.
    AdSettings settings = Parse(read.contents, lineErrors);
    // Each bad line its own line of the message, each naming the file.
    std::istringstream lines(lineErrors);
    for (std::string line; std::getline(lines, line);) {
        error += (error.empty() ? "" : "\n") + file.string() + ": " + line;
    }
    return settings;
}

std::filesystem::path AdSettings::DefaultFile() {
    return platform::gameDataDirectory() / "ads.txt";
}
