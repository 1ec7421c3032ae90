/*
 * Turns the text of a links file into three addresses, starting from the built-in ones and
 * replacing one for each good line. load() reads the file within a size limit and passes its text
 * to parse(), which cuts comments, splits each line into words and reports the lines it rejects. A
 * rejected line does not stop the ones after it.
 */
#include "menus/AboutLinks.h"

#include "platform/storage/FileRead.h"

#include <cctype>
#include <sstream>

namespace Menus {
namespace {

// Three short lines and their comments; a larger file is no settings file of ours.
constexpr std::size_t kMaxFileBytes = 4096;

std::string_view withoutComment(std::string_view line) {
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '#' && (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1])) != 0)) {
            return line.substr(0, at);
        }
    }
    return line;
}

} // namespace

AboutLinks AboutLinks::parse(std::string_view text, const std::string& sourceName, std::string& error) {
    AboutLinks links;
    std::istringstream in{std::string(platform::withoutByteOrderMark(text))};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words{std::string(withoutComment(line))};
        std::string name;
        std::string address;
        std::string extra;
        if (!(words >> name)) {
            continue;
        }
        std::string* slot = name == "youtube"   ? &links.youtube
                            : name == "twitter" ? &links.twitter
                            : name == "discord" ? &links.discord
                                                : nullptr;
        // The link is written only after the whole line has passed, so a rejected line changes
        // nothing; of two good lines with one name, the later wins.
        if (slot == nullptr || !(words >> address) || (words >> extra)) {
            error += (error.empty() ? "" : "\n") + sourceName + ":" + std::to_string(number) +
                     ": expected youtube, twitter or discord and one address";
            continue;
        }
        *slot = address;
    }
    return links;
}

AboutLinks AboutLinks::load(const std::filesystem::path& path, std::string& error) {
    const platform::FileRead read =
        platform::readRegularFile(path, kMaxFileBytes, platform::FileOrigin::Named);
    if (!read.ok()) {
        error = path.string() + ": " + read.reason + "; the about screen keeps the game's own links";
        return {};
    }
    return parse(read.contents, path.string(), error);
}

} // namespace Menus
