/*
 * Turns the links text into three addresses: load reads the whole file into memory and parse goes
 * through it line by line. Trouble is reported through error, while the links that could be read
 * are still returned.
 */
#include "menus/AboutLinks.h"

#include <fstream>
#include <sstream>

namespace Menus {

AboutLinks AboutLinks::parse(std::string_view text, const std::string& sourceName, std::string& error) {
    AboutLinks links;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Without a '#' the find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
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
        // Checked before anything is stored, so "twitter a b" is refused whole and twitter keeps
        // its earlier value. A later bad line replaces the message.
        if (slot == nullptr || !(words >> address) || (words >> extra)) {
            error = sourceName + ":" + std::to_string(number) +
                    ": expected youtube, twitter or discord and one address";
            continue;
        }
        *slot = address;
    }
    return links;
}

AboutLinks AboutLinks::load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path.string() + ": cannot be read";
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path.string(), error);
}

} // namespace Menus
